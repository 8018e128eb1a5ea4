#pragma once

#include "platform/json_fwd.h"

#include <QString>

#include <utility>

namespace tessellor {

/// A few small values that survive a restart. A `Cookie` is only a view of a named store on the device, so all those of
/// one name share their data. Sessions, passwords and encoded credentials belong in the `SecretStore`.
class Cookie {
public:
    /// The last account that signed in.
    static constexpr auto QRW_USER = "QRW_USER";
    /// The user has once asked for a new account.
    static constexpr auto QRW_LOGIN_POPUP = "QRW_LOGIN_POPUP";
    /// The name of the MyFantasyLeague session in the `SecretStore`.
    static constexpr auto MFL_USER_ID = "MFL_USER_ID";

    /// The lifetime, in seconds, matters only to `clearTimeOut`.
    explicit Cookie(QString name = "zidezi", int timeOut = 3600) : _name(std::move(name)), _timeOut(timeOut) {}
    static Cookie instance() { return Cookie(); }

    const QString& getName() const { return _name; }
    int getTimeOut() const { return _timeOut; }

    /// Null when there is no such entry.
    Json getCokkies(const QString& name) const;
    bool isExist(const QString& name) const;

    /// Stores an object, its member "time" set from the server's clock.
    void put(const QString& name, Json object) const;
    void putString(const QString& name, const QString& text) const;
    void remove(const QString& name) const;
    /// Removes the entries that have outlived the lifetime, and those without a time.
    void clearTimeOut() const;
    void clear() const;

private:
    Json read() const;
    void write(const Json& entries) const;
    void store(const QString& name, Json value) const;

    QString _name;
    int _timeOut;
};

} // namespace tessellor
