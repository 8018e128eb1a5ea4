/*
 * Gives typed access to a value without a check of its kind beforehand. Each accessor looks for
 * its alternative in the variant and otherwise returns an empty result, which is a static object
 * where a reference is returned. Lists and objects are shared, constant data, so a reference into
 * them lasts as long as some copy of the value holds them.
 */
#include "server/amf/value.h"

#include <QLocale>

#include <algorithm>
#include <limits>

namespace tessellor::amf {

bool Object::operator==(const Object& other) const {
    return className == other.className && members == other.members;
}

Value::Value(Array items) : _data(std::make_shared<const Array>(std::move(items))) {}

Value::Value(Object object) : _data(std::make_shared<const Object>(std::move(object))) {}

bool Value::toBool() const {
    return kind() == Kind::Boolean && std::get<bool>(_data);
}

double Value::toNumber() const {
    if (const auto* number = std::get_if<double>(&_data))
        return *number;
    if (const auto* date = std::get_if<Date>(&_data))
        return date->millisecondsSinceEpoch;
    bool isNumber = false;
    const double parsed = toText().toDouble(&isNumber);
    return isNumber ? parsed : std::numeric_limits<double>::quiet_NaN();
}

// NaN fails both comparisons and gives the fallback. The range is tested before the cast, which is
// undefined for a double that an int cannot hold. The text "-3.9" gives -3.
int Value::toInt(int fallback) const {
    const double number = toNumber();
    const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(number) : fallback;
}

QString Value::toText() const {
    // Writes the shortest digits that read back as the same double, without an exponent: 5.0 gives
    // "5" and 1e6 gives "1000000".
    if (const auto* number = std::get_if<double>(&_data))
        return QString::number(*number, 'f', QLocale::FloatingPointShortest);
    const auto* text = std::get_if<QString>(&_data);
    return text ? *text : QString();
}

QByteArray Value::toBytes() const {
    const auto* bytes = std::get_if<QByteArray>(&_data);
    return bytes ? *bytes : QByteArray();
}

const Array& Value::items() const {
    static const Array NONE;
    const auto* array = std::get_if<std::shared_ptr<const Array>>(&_data);
    return array ? **array : NONE;
}

const Members& Value::members() const {
    static const Members NONE;
    const auto* object = std::get_if<std::shared_ptr<const Object>>(&_data);
    return object ? (*object)->members : NONE;
}

QString Value::className() const {
    const auto* object = std::get_if<std::shared_ptr<const Object>>(&_data);
    return object ? (*object)->className : QString();
}

// The first match in wire order wins over later duplicates. Since a value without members gives
// null, lookups can be chained.
const Value& Value::operator[](const QString& name) const {
    static const Value NONE;
    const auto member = std::ranges::find(members(), name, &Members::value_type::first);
    return member != members().end() ? member->second : NONE;
}

bool Value::operator==(const Value& other) const {
    if (kind() != other.kind())
        return false;
    // Lists and objects are compared by content, because comparing the variants would compare
    // pointer addresses. The order of members counts.
    if (kind() == Kind::List)
        return items() == other.items();
    if (kind() == Kind::Object)
        return className() == other.className() && members() == other.members();
    return _data == other._data;
}

} // namespace tessellor::amf
