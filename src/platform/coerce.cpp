#include "platform/coerce.h"

#include "platform/json.h"

#include <charconv>
#include <cmath>

namespace tessellor {
namespace {

struct NumberPrefix {
    double value = NaN;
    bool isWholeText = false;
};

NumberPrefix readNumberPrefix(QStringView text) {
    const QByteArray bytes = text.trimmed().toLatin1();
    const char* begin = bytes.begin();
    if (bytes.startsWith('+') && !bytes.startsWith("+-"))
        ++begin;
    double value = NaN;
    const auto [end, error] = std::from_chars(begin, bytes.end(), value);
    if (error != std::errc() || !std::isfinite(value))
        return {};
    return {value, end == bytes.end()};
}

} // namespace

double toNumber(QStringView text, double fallback) {
    const NumberPrefix prefix = readNumberPrefix(text);
    return prefix.isWholeText ? prefix.value : fallback;
}

template <JsonValue J>
double toNumber(const J& value, double fallback) {
    if (value.is_number())
        return value.template get<double>();
    if (value.is_boolean())
        return value.template get<bool>() ? 1 : 0;
    return value.is_string() ? toNumber(value.template get<QString>(), fallback) : fallback;
}

double leadingNumber(QStringView text, double fallback) {
    const double value = readNumberPrefix(text).value;
    return std::isnan(value) ? fallback : value;
}

int toInt(QStringView text, int fallback) {
    return truncateToInt(toNumber(text), fallback);
}

std::optional<int> toIndex(QStringView text, int count) {
    const int index = toInt(text, -1);
    return index >= 0 && index < count ? std::optional(index) : std::nullopt;
}

template <JsonValue J>
QString toText(const J& value, const QString& fallback) {
    if (value.is_string())
        return value.template get<QString>();
    if (value.is_number_float())
        return numberToText(value.template get<double>());
    return value.is_number() || value.is_boolean() ? QString::fromStdString(value.dump()) : fallback;
}

bool toBool(QStringView text) {
    return text.trimmed().compare(u"true", Qt::CaseInsensitive) == 0 || toNumber(text, 0) != 0;
}

template double toNumber(const Json&, double);
template double toNumber(const OrderedJson&, double);
template QString toText(const Json&, const QString&);
template QString toText(const OrderedJson&, const QString&);

} // namespace tessellor
