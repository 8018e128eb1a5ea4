#pragma once

#include "platform/json_fwd.h"
#include "platform/numbers.h"

#include <QString>

#include <concepts>
#include <optional>

// Outside data is loosely typed: a site writes 12 today and "12" tomorrow. These functions read it, and never throw.
namespace tessellor {

template <class J>
concept JsonValue = std::same_as<J, Json> || std::same_as<J, OrderedJson>;

/// The decimal number that the whole text holds, blanks around it aside. Any other text, the empty one too, gives
/// `fallback`.
double toNumber(QStringView text, double fallback = NaN);
/// A number as it is, a text as above, true and false as 1 and 0.
template <JsonValue J>
double toNumber(const J& value, double fallback = NaN);

/// The number at the start of the text: "12.5 points" is 12.5.
double leadingNumber(QStringView text, double fallback = NaN);

/// `toNumber` without its fraction: "87.50" is 87.
int toInt(QStringView text, int fallback = 0);
template <JsonValue J>
int toInt(const J& value, int fallback = 0) {
    return truncateToInt(toNumber(value), fallback);
}

/// `toInt` when the result lies in [0, count), so that it is safe to index with.
std::optional<int> toIndex(QStringView text, int count);
template <JsonValue J>
std::optional<int> toIndex(const J& value, int count) {
    const int index = toInt(value, -1);
    return index >= 0 && index < count ? std::optional(index) : std::nullopt;
}

/// A text as it is, a number by `numberToText`, "true" or "false". Null, arrays and objects give `fallback`.
template <JsonValue J>
QString toText(const J& value, const QString& fallback = {});

/// True for "true" in any letter case and for a number other than 0.
bool toBool(QStringView text);
template <JsonValue J>
bool toBool(const J& value) {
    return toBool(toText(value));
}

} // namespace tessellor
