/*
 * Parses, writes and navigates JSON for both the sorted and the ordered value type, with one
 * template behind each pair of public overloads. Parsing checks the nesting depth before the
 * library sees the text and turns its exceptions into an empty result with a position. The
 * accessors return references, falling back to a shared empty value where something is missing or
 * of another type.
 */
#include "platform/json.h"

namespace tessellor {
namespace {

/// Copying and writing a value recurse, so outside data must not choose the depth.
constexpr int MAX_DEPTH = 100;

/// The position of the first bracket that is nested too deep.
std::optional<qsizetype> findExcessDepth(const QByteArray& text) {
    const char* bytes = text.constData();
    int depth = 0;
    bool inString = false;
    for (qsizetype i = 0, size = text.size(); i < size; ++i) {
        const char c = bytes[i];
        // Brackets inside strings do not count. After a backslash the next byte is skipped, so an
        // escaped quote does not end the string.
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\' ? 1 : 0;
        else if (c == ']' || c == '}')
            --depth;
        else if ((c == '[' || c == '{') && ++depth > MAX_DEPTH)
            return i + 1;
    }
    return std::nullopt;
}

template <class J>
std::optional<J> parse(const QByteArray& text, JsonError* error) {
    // The scan only limits depth: 101 opening brackets in a row give position 101. Unbalanced or
    // otherwise malformed text passes it and is left to the parser.
    std::optional<qsizetype> position = findExcessDepth(text);
    try {
        if (!position)
            return std::optional<J>(std::in_place, J::parse(text.begin(), text.end()));
    } catch (const typename J::parse_error& failure) {
        position = static_cast<qsizetype>(failure.byte);
    } catch (const typename J::out_of_range&) {
        // A number too large for a double; the parser does not say where.
        position = 0;
    }
    // `position` has a value on every path that gets here, since a successful parse has returned
    // already.
    if (error)
        error->position = *position;
    return std::nullopt;
}

template <class J>
QByteArray write(const J& value) {
    // Invalid UTF-8 inside a string is written as the replacement character; the library's default
    // would throw.
    return QByteArray::fromStdString(value.dump(-1, ' ', false, J::error_handler_t::replace));
}

template <class T>
const T& nothing() {
    // One constant per type, alive until the program ends, so the accessors can return it by
    // reference.
    static const T value;
    return value;
}

template <class J>
const J& memberOf(const J& object, std::string_view key) {
    // On a value that is no object, find() returns end(), so nested calls need no type check.
    const auto found = object.find(key);
    return found == object.end() ? nothing<J>() : *found;
}

template <class J>
const J& elementOf(const J& array, qsizetype index) {
    // The checks must come first: the library's const operator[] does not check the range and
    // throws for a value that is no array.
    return array.is_array() && index >= 0 && index < std::ssize(array) ? array[index] : nothing<J>();
}

template <class Content, class J>
const Content& contentOf(const J& value) {
    // get_ptr gives null when the value holds another type, where get_ref would throw.
    const auto* content = value.template get_ptr<const Content*>();
    return content ? *content : nothing<Content>();
}

} // namespace

std::optional<Json> parseJson(const QByteArray& text, JsonError* error) {
    return parse<Json>(text, error);
}

std::optional<OrderedJson> parseOrderedJson(const QByteArray& text, JsonError* error) {
    return parse<OrderedJson>(text, error);
}

QByteArray writeJson(const Json& value) {
    return write(value);
}

QByteArray writeJson(const OrderedJson& value) {
    return write(value);
}

const Json& member(const Json& object, std::string_view key) {
    return memberOf(object, key);
}

const OrderedJson& member(const OrderedJson& object, std::string_view key) {
    return memberOf(object, key);
}

const Json& element(const Json& array, qsizetype index) {
    return elementOf(array, index);
}

const OrderedJson& element(const OrderedJson& array, qsizetype index) {
    return elementOf(array, index);
}

const Json::array_t& elements(const Json& array) {
    return contentOf<Json::array_t>(array);
}

const OrderedJson::array_t& elements(const OrderedJson& array) {
    return contentOf<OrderedJson::array_t>(array);
}

const Json::object_t& members(const Json& object) {
    return contentOf<Json::object_t>(object);
}

const OrderedJson::object_t& members(const OrderedJson& object) {
    return contentOf<OrderedJson::object_t>(object);
}

} // namespace tessellor
