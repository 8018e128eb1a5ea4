#pragma once

#include "platform/json_fwd.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>

/// Lets a QString stand in a JSON value. NaN needs no help: it is written as null.
template <>
struct nlohmann::adl_serializer<QString> {
    template <class J>
    static void to_json(J& json, const QString& text) {
        json = text.toStdString();
    }
    template <class J>
    static void from_json(const J& json, QString& text) {
        text = QString::fromStdString(json.template get_ref<const std::string&>());
    }
};

namespace tessellor {

/// Where a text stopped being JSON. It quotes none of the text, which may hold secrets.
struct JsonError {
    qsizetype position = 0; ///< In bytes, from 1.

    QString text() const { return QString("invalid JSON at position %1").arg(position); }
};

/// Nothing when the UTF-8 text is not JSON or is nested absurdly deep. Never throws.
std::optional<Json> parseJson(const QByteArray& text, JsonError* error = nullptr);
std::optional<OrderedJson> parseOrderedJson(const QByteArray& text, JsonError* error = nullptr);

/// Compact UTF-8.
QByteArray writeJson(const Json& value);
QByteArray writeJson(const OrderedJson& value);

/// The member, or null when it is missing or `object` is no object. Calls can be nested without checks in between.
const Json& member(const Json& object, std::string_view key);
const OrderedJson& member(const OrderedJson& object, std::string_view key);

/// The element, or null when it is missing or `array` is no array.
const Json& element(const Json& array, qsizetype index);
const OrderedJson& element(const OrderedJson& array, qsizetype index);

/// The elements of an array; none for any other value.
const Json::array_t& elements(const Json& array);
const OrderedJson::array_t& elements(const OrderedJson& array);

/// The (key, value) pairs of an object; none for any other value.
const Json::object_t& members(const Json& object);
const OrderedJson::object_t& members(const OrderedJson& object);

} // namespace tessellor
