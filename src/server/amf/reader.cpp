/*
 * Turns AMF bytes of version 0 and version 3 into a tree of `Value`s, moving one position forward
 * through the data. Each version has its own entry method, which counts the value and its depth,
 * and a content method that branches on the marker byte; a marker in version 0 hands a single
 * value over to version 3. Values, texts and classes can be referred to by number, so the tables
 * must grow in exactly the order in which the data introduces them. Malformed data ends in an
 * `Error`, not in a partial result.
 */
#include "server/amf/reader.h"

#include <array>

namespace tessellor::amf {

namespace {

/// Classes whose whole content is the one value they wrap.
constexpr std::array WRAPPER_CLASSES{"flex.messaging.io.ArrayCollection", "flex.messaging.io.ArrayList",
                                     "flex.messaging.io.ObjectProxy"};

// A short message ("DSK") is written class by class, from the base down: flag bytes, then the fields they announce.
constexpr std::array MESSAGE_FIELDS{"body",      "clientId",   "destination",   "headers",       "messageId",
                                    "timestamp", "timeToLive", "clientIdBytes", "messageIdBytes"};
constexpr std::array ASYNC_MESSAGE_FIELDS{"correlationId", "correlationIdBytes"};
// Serves both as the continuation bit of a `readU29` byte and as that of a flag byte; either way
// seven bits of content remain.
constexpr std::uint8_t MORE_FOLLOWS = 0x80;
constexpr int BITS_PER_BYTE = 7;

} // namespace

QByteArrayView Reader::take(qsizetype count) {
    // Compared with what is left, not added to the position, so a huge count cannot overflow. At
    // position 6 of 10 bytes, 4 may be taken and 5 throws.
    if (count > _bytes.size() - _position)
        throw Error("the data ends too early");
    _position += count;
    return QByteArrayView(_bytes).sliced(_position - count, count);
}

// The length counts UTF-8 bytes, not characters.
QString Reader::readShortText() {
    return QString::fromUtf8(take(readBigEndian<quint16>()));
}

// The position and the value count are left alone, so `MAX_VALUES` goes on counting across this
// call.
void Reader::forgetReferences() {
    _amf0Objects.clear();
    _amf3Objects.clear();
    _texts.clear();
    _traits.clear();
}

// Called before a value is read, so that nesting is stopped before it exhausts the stack and the
// number of values before it exhausts memory.
void Reader::count(int depth) {
    if (depth > MAX_DEPTH)
        throw Error("the values are nested too deeply");
    if (++_valueCount > MAX_VALUES)
        throw Error("there are too many values");
}

// A reference takes a few bytes but stands for a whole tree. Counting that tree again keeps
// repeated references within `MAX_VALUES`: each one to a list of 1000 numbers adds 1001 here.
void Reader::countCopy(const Value& value, int depth) {
    count(depth);
    for (const Value& item : value.items())
        countCopy(item, depth + 1);
    for (const auto& [name, member] : value.members())
        countCopy(member, depth + 1);
}

Value Reader::resolve(const References& table, std::uint32_t index) {
    if (index >= table.size())
        throw Error("a reference points at nothing");
    const std::optional<Value>& value = table[index];
    // The slot is reserved when a value begins and filled when it ends. An empty slot therefore
    // means that the reference lies inside the very value it names, which a tree cannot express.
    if (!value)
        throw Error("a value contains itself");
    countCopy(*value, _depth);
    return *value;
}

Value Reader::readAmf0() {
    count(++_depth);
    Value value = readAmf0Content(static_cast<Marker0>(readBigEndian<quint8>()));
    --_depth;
    return value;
}

Value Reader::readAmf0Content(Marker0 marker) {
    switch (marker) {
    case Marker0::Null:
    case Marker0::Undefined:
    case Marker0::Unsupported: return {};
    case Marker0::Number: return readBigEndian<double>();
    case Marker0::Boolean: return readBigEndian<quint8>() != 0;
    case Marker0::String: return readShortText();
    case Marker0::LongString:
    case Marker0::XmlDocument: return QString::fromUtf8(take(readBigEndian<quint32>()));
    case Marker0::Date: {
        const Date date{readBigEndian<double>()};
        readBigEndian<qint16>(); // A time zone, which the format reserves and nobody uses.
        return date;
    }
    case Marker0::Reference: return resolve(_amf0Objects, readBigEndian<quint16>());
    case Marker0::Object:
    case Marker0::TypedObject:
    case Marker0::EcmaArray:
    case Marker0::StrictArray: {
        // The slot is taken before the content is read, because numbering follows the order in
        // which containers begin: an outer object gets 0 and the one inside it 1, though the inner
        // one ends first. Nested containers add to the table meanwhile, so the slot is reached by
        // its index.
        const std::size_t index = _amf0Objects.size();
        _amf0Objects.emplace_back();
        Value container = readAmf0Container(marker);
        _amf0Objects[index] = container;
        return container;
    }
    // Goes straight to the content method, as `readAmf0` has already counted this value and its
    // depth.
    case Marker0::SwitchToVersion3: return readAmf3Content(static_cast<Marker3>(readBigEndian<quint8>()));
    case Marker0::ObjectEnd: break;
    }
    // Reached by a byte without an enumerator, and by an end marker where a value should begin.
    throw Error("unknown type marker");
}

Value Reader::readAmf0Container(Marker0 marker) {
    if (marker == Marker0::StrictArray) {
        Array items;
        // No memory is reserved from the stated length, so a false one costs nothing up front.
        for (auto left = readBigEndian<quint32>(); left > 0; --left)
            items.push_back(readAmf0());
        return items;
    }
    if (marker == Marker0::EcmaArray)
        readBigEndian<quint32>(); // Only a hint: the end marker decides.
    QString className = marker == Marker0::TypedObject ? readShortText() : QString();
    return Object{std::move(className), readAmf0Members()};
}

Members Reader::readAmf0Members() {
    Members members;
    for (;;) {
        QString name = readShortText();
        // An empty name ends the object only when the end marker follows. With another marker
        // behind it, it is a member whose name is empty. The marker is only peeked at, so that
        // `readAmf0` can still read it.
        if (name.isEmpty() && !atEnd() && static_cast<Marker0>(_bytes.at(_position)) == Marker0::ObjectEnd) {
            ++_position;
            return members;
        }
        members.emplace_back(std::move(name), readAmf0());
    }
}

Value Reader::readAmf3() {
    count(++_depth);
    Value value = readAmf3Content(static_cast<Marker3>(readBigEndian<quint8>()));
    --_depth;
    return value;
}

Value Reader::readAmf3Content(Marker3 marker) {
    switch (marker) {
    case Marker3::Undefined:
    case Marker3::Null: return {};
    case Marker3::False: return false;
    case Marker3::True: return true;
    case Marker3::Integer: {
        const std::uint32_t bits = readU29();
        // The 29 bits are a two's complement number, so the upper half of the range is negative:
        // 536870911 gives -1, and 268435456 gives -268435456.
        return static_cast<int>(bits) - static_cast<int>(bits >= U29_RANGE / 2 ? U29_RANGE : 0);
    }
    case Marker3::Double: return readBigEndian<double>();
    case Marker3::String: return readAmf3Text();
    default: break;
    }
    // Must come before the header is read. It also ensures that only the vector markers reach the
    // default case of `readAmf3Referable`.
    if (marker > Marker3::Dictionary)
        throw Error("unknown type marker");

    // A header of 5 (binary 101) means that content of length 2 follows; a header of 4 refers to
    // entry 2.
    const std::uint32_t header = readU29();
    if ((header & INLINE_VALUE) == 0)
        return resolve(_amf3Objects, header >> 1U);
    // Dates, XML and byte arrays take a slot here too, whereas in version 0 only containers do.
    const std::size_t index = _amf3Objects.size();
    _amf3Objects.emplace_back();
    Value value = readAmf3Referable(marker, header);
    _amf3Objects[index] = value;
    return value;
}

// An object gets the whole header because its further bits are flags; for the other kinds the rest
// is a length.
Value Reader::readAmf3Referable(Marker3 marker, std::uint32_t header) {
    const std::uint32_t length = header >> 1U;
    switch (marker) {
    case Marker3::Xml:
    case Marker3::XmlDocument: return QString::fromUtf8(take(length));
    case Marker3::ByteArray: return take(length).toByteArray();
    case Marker3::Date: return Date{readBigEndian<double>()};
    case Marker3::List: return readAmf3Array(length);
    case Marker3::Object: return readAmf3Object(header);
    case Marker3::Dictionary: return readDictionary(length);
    default: return readVector(marker, length);
    }
}

// The high bits come first. The bytes 0x81 0x00 give 1, then 1 * 128 + 0 = 128. Three bytes of
// seven bits and a fourth of eight make up the 29.
std::uint32_t Reader::readU29() {
    std::uint32_t value = 0;
    for (int i = 0; i < 3; ++i) {
        const auto byte = readBigEndian<quint8>();
        value = value << BITS_PER_BYTE | (byte & (MORE_FOLLOWS - 1U));
        if ((byte & MORE_FOLLOWS) == 0)
            return value;
    }
    return value << 8U | readBigEndian<quint8>(); // The fourth byte needs no flag.
}

QString Reader::readAmf3Text() {
    const std::uint32_t header = readU29();
    const std::uint32_t number = header >> 1U;
    // An empty text is not entered in the table. It has no number in the format, and an entry for
    // it would shift all later references.
    if ((header & INLINE_VALUE) != 0)
        return number == 0 ? QString() : _texts.emplace_back(QString::fromUtf8(take(number)));
    if (number >= _texts.size())
        throw Error("a reference points at no text");
    return _texts[number];
}

// An empty name is the end mark here, with no marker byte behind it.
Members Reader::readAmf3Members() {
    Members members;
    for (QString name = readAmf3Text(); !name.isEmpty(); name = readAmf3Text())
        members.emplace_back(name, readAmf3());
    return members;
}

Array Reader::readAmf3Items(std::uint32_t length) {
    Array items;
    while (items.size() < length)
        items.push_back(readAmf3());
    return items;
}

/// An array that also has named members becomes an object, with its items under their indexes.
Value Reader::readAmf3Array(std::uint32_t length) {
    // Named members precede the items, and their closing empty name is there even for a plain
    // list, so this has to be read first in either case.
    Members members = readAmf3Members();
    Array items = readAmf3Items(length);
    if (members.empty())
        return items;
    for (std::size_t i = 0; i < items.size(); ++i)
        members.emplace_back(QString::number(i), items[i]);
    return Object{{}, std::move(members)};
}

Value Reader::readVector(Marker3 marker, std::uint32_t length) {
    readBigEndian<quint8>(); // Whether the length is fixed.
    if (marker == Marker3::ObjectVector) {
        readAmf3Text(); // The class of the items.
        return readAmf3Items(length);
    }
    Array numbers;
    while (numbers.size() < length) {
        // The numbers carry no markers and do not pass through `readAmf3`, so they are counted
        // here, at the depth an item would have.
        count(_depth + 1);
        if (marker == Marker3::IntVector)
            numbers.emplace_back(readBigEndian<qint32>());
        else if (marker == Marker3::UintVector)
            numbers.emplace_back(static_cast<double>(readBigEndian<quint32>()));
        else
            numbers.emplace_back(readBigEndian<double>());
    }
    return numbers;
}

// Keys can be values of any kind, not just texts, so the result is a list of two-item lists, key
// first.
Value Reader::readDictionary(std::uint32_t length) {
    readBigEndian<quint8>(); // Whether the keys are weak.
    Array pairs;
    while (pairs.size() < length)
        pairs.emplace_back(readAmf3Items(2));
    return pairs;
}

Reader::Traits Reader::readTraits(std::uint32_t header) {
    if ((header & INLINE_TRAITS) == 0) {
        // Two bits are spent on the inline flags, so a header of 5 (binary 0101) refers to class
        // 1.
        const std::uint32_t index = header >> 2U;
        if (index >= _traits.size())
            throw Error("a reference points at no class");
        return _traits[index];
    }
    Traits traits{.className = readAmf3Text(),
                  .sealedNames = {},
                  .isDynamic = (header & DYNAMIC) != 0,
                  .isExternalizable = (header & EXTERNALIZABLE) != 0};
    // Header 43 (binary 101011) announces a new class that is dynamic, not externalizable, and has
    // 43 >> 4 = 2 sealed names.
    const std::uint32_t sealedCount = traits.isExternalizable ? 0 : header >> 4U;
    while (traits.sealedNames.size() < sealedCount) {
        // A name can be as short as one byte and yields no value of its own, so it is counted to
        // keep a large `sealedCount` within the limit.
        count(_depth);
        traits.sealedNames.push_back(readAmf3Text());
    }
    return _traits.emplace_back(std::move(traits));
}

Value Reader::readAmf3Object(std::uint32_t header) {
    // A copy, since reading the members may add further classes to the table.
    const Traits traits = readTraits(header);
    if (traits.isExternalizable)
        return readExternalizable(traits.className);

    Object object{traits.className, {}};
    // Sealed members come as bare values in the order of the class's names; only the dynamic ones
    // after them bring their names along.
    for (const QString& name : traits.sealedNames)
        object.members.emplace_back(name, readAmf3());
    if (traits.isDynamic) {
        const Members dynamicMembers = readAmf3Members();
        object.members.insert(object.members.end(), dynamicMembers.begin(), dynamicMembers.end());
    }
    return object;
}

/// Such a class has a layout of its own and no length, so an unknown one cannot even be skipped.
Value Reader::readExternalizable(const QString& className) {
    // The wrapper disappears: a collection around a list comes out as the list. Both still take a
    // slot in the object table, the wrapper's first.
    for (const char* wrapper : WRAPPER_CLASSES) {
        if (className == wrapper)
            return readAmf3();
    }
    if (className != "DSK")
        throw Error("an externalizable object is of an unknown class");

    Object message{className, {}};
    readFlaggedMembers(MESSAGE_FIELDS, message.members);
    readFlaggedMembers(ASYNC_MESSAGE_FIELDS, message.members);
    // The last class level has no fields that are known here, but its flag bytes are in the data
    // and must be read to reach the next value.
    readFlaggedMembers({}, message.members);
    return message;
}

// All flag bytes of a level come before its first field, hence the two passes.
void Reader::readFlaggedMembers(std::span<const char* const> names, Members& members) {
    std::vector<bool> isPresent;
    for (bool more = true; more;) {
        // Counting each flag byte limits a run in which every byte announces another.
        count(_depth);
        const auto flags = readBigEndian<quint8>();
        // Bits are numbered on across the bytes, lowest first. With `MESSAGE_FIELDS`, the flags
        // 0x81 0x02 announce field 0, `body`, and field 7 + 1 = 8, `messageIdBytes`.
        for (int bit = 0; bit < BITS_PER_BYTE; ++bit)
            isPresent.push_back((flags >> bit & 1) != 0);
        more = (flags & MORE_FOLLOWS) != 0;
    }
    for (std::size_t field = 0; field < isPresent.size(); ++field) {
        if (!isPresent[field])
            continue;
        Value value = readAmf3(); // A field of a later protocol version is read and dropped.
        if (field < names.size())
            members.emplace_back(names[field], std::move(value));
    }
}

} // namespace tessellor::amf
