#pragma once

#include "platform/signal.h"
#include "platform/single_instance.h"

#include <QString>

namespace tessellor {

/// What a sign-in at Yahoo yields. All three are secrets: they live in memory and go to the relay page only.
struct YahooOAuth {
    QString authVerifier;
    QString authToken;
    QString secretToken;

    bool operator==(const YahooOAuth&) const = default;
};

/// Why Yahoo's authorisation had to be asked for again.
namespace YahooAuthenticationError {
inline constexpr auto TOKEN_EXPIRED = "token_expired";
inline constexpr auto WRONG_LEAGUE = "wrong_league";
} // namespace YahooAuthenticationError

/// The user's Yahoo authorisation, which the sign-in web view hands over and every Yahoo request shares until the
/// account signs off.
class YahooAPIAuthentication : public SingleInstance<YahooAPIAuthentication> {
public:
    YahooAPIAuthentication();

    /// Takes the values of a new sign-in, and lets the requests that waited for one go on.
    void getAuthParam(YahooOAuth values);
    /// Emitted by `getAuthParam`.
    Signal<> authorized;

    const YahooOAuth& values() const { return _values; }
    bool isAuthenticated() const { return _isAuthenticated; }
    void setIsAuthenticated(bool authenticated) { _isAuthenticated = authenticated; }

    /// The latest `YahooAuthenticationError` of the account, which no later sign-in takes back; empty before the first
    /// and again after a log-off.
    const QString& AuthenticationErrorCode() const { return _errorCode; }
    /// The authorisation has proved useless, for that `YahooAuthenticationError`.
    void reject(const QString& errorCode);

private:
    YahooOAuth _values;
    bool _isAuthenticated = false;
    QString _errorCode;
    Subscription _signOff;
};

} // namespace tessellor
