/*
 * Turns a value into JSON and back, with the branch chosen at compile time from the value's type.
 * Simple values are converted directly, optionals and lists recurse into their contents, and the
 * remaining types go to toJson and recordFromJson.
 */
#pragma once

#include "league/setup/record_json.h"
#include "platform/coerce.h"
#include "platform/json.h"

#include <QStringList>

#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

/// The JSON form of any value that a set-up or one of its records holds, chosen by its type.
namespace tessellor::FieldJson {

template <typename Value>
inline constexpr bool IS_OPTIONAL = false;
template <typename Value>
inline constexpr bool IS_OPTIONAL<std::optional<Value>> = true;

template <typename Value>
inline constexpr bool IS_LIST = std::is_same_v<Value, QStringList>;
template <typename Value>
inline constexpr bool IS_LIST<std::vector<Value>> = true;

template <typename Value>
Json write(const Value& value) {
    if constexpr (std::is_arithmetic_v<Value> || std::is_same_v<Value, std::pair<int, int>>) {
        return value;
    } else if constexpr (std::is_same_v<Value, QString>) {
        // A null text was never set, while an empty one was set to nothing; writing null for the
        // first keeps them apart.
        return value.isNull() ? Json() : Json(value);
    } else if constexpr (IS_OPTIONAL<Value>) {
        return value ? write(*value) : Json();
    } else if constexpr (IS_LIST<Value>) {
        Json list = Json::array();
        // An unset optional entry is written as null, not skipped, so later entries keep their
        // index: 3, unset, 5 becomes [3, null, 5].
        for (const auto& entry : value)
            list.push_back(write(entry));
        return list;
    } else {
        return toJson(value);
    }
}

template <typename Value>
Value read(const Json& json) {
    if constexpr (std::is_same_v<Value, bool>) {
        return toBool(json);
    } else if constexpr (std::is_same_v<Value, int>) {
        return toInt(json);
    } else if constexpr (std::is_same_v<Value, double>) {
        return toNumber(json);
    } else if constexpr (std::is_same_v<Value, QString>) {
        return toText(json);
    } else if constexpr (IS_OPTIONAL<Value>) {
        // Null has to be caught before the inner read, because wrapping that result would make the
        // optional a set one.
        return json.is_null() ? Value() : Value(read<typename Value::value_type>(json));
    } else if constexpr (IS_LIST<Value>) {
        Value list;
        for (const Json& entry : elements(json))
            list.push_back(read<typename Value::value_type>(entry));
        return list;
    } else {
        return recordFromJson<Value>(json);
    }
}

} // namespace tessellor::FieldJson
