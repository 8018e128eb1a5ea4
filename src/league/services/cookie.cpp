/*
 * Keeps named entries as one JSON object inside a store on the device. Each change reads the whole
 * object, alters it and writes it back, so nothing is cached between calls.
 */
#include "league/services/cookie.h"

#include "league/services/global.h"
#include "platform/coerce.h"
#include "platform/json.h"
#include "platform/local_store.h"

namespace tessellor {

namespace {

constexpr auto ENTRIES = "cookie";
constexpr auto TIME = "time";

std::string keyOf(const QString& name) {
    return "key_" + name.toStdString();
}

} // namespace

Json Cookie::read() const {
    const Json stored = LocalStore::instance().read(_name);
    return members(member(stored, ENTRIES));
}

void Cookie::write(const Json& entries) const {
    LocalStore::instance().write(_name, {{ENTRIES, entries}});
}

void Cookie::store(const QString& name, Json value) const {
    Json entries = read();
    entries[keyOf(name)] = std::move(value);
    write(entries);
}

Json Cookie::getCokkies(const QString& name) const {
    return member(read(), keyOf(name));
}

bool Cookie::isExist(const QString& name) const {
    // An entry stored as null counts as missing.
    return !getCokkies(name).is_null();
}

void Cookie::put(const QString& name, Json object) const {
    object[TIME] = Global::currentTime();
    store(name, std::move(object));
}

void Cookie::putString(const QString& name, const QString& text) const {
    store(name, text);
}

void Cookie::remove(const QString& name) const {
    Json entries = read();
    // Nothing is written when there was no such entry.
    if (entries.erase(keyOf(name)) > 0)
        write(entries);
}

void Cookie::clearTimeOut() const {
    // The clock counts milliseconds, the lifetime seconds: 3600 becomes 3,600,000.
    const double oldest = static_cast<double>(Global::currentTime()) - _timeOut * 1000.0;
    Json::object_t entries = members(read());
    // The negated comparison also removes an entry whose time is not a number. Texts from
    // `putString` carry no time, so they go too.
    if (std::erase_if(entries, [&](const auto& entry) { return !(toNumber(member(entry.second, TIME)) >= oldest); }) >
        0)
        write(entries);
}

void Cookie::clear() const {
    LocalStore::instance().write(_name, Json::object());
}

} // namespace tessellor
