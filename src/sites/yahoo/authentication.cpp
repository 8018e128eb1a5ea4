#include "sites/yahoo/authentication.h"

#include "server/account_profile.h"

namespace tessellor {

// The next account on this device must not reach the leagues of this one's Yahoo user, nor be told that its first
// sign-in has timed out, nor lose the second sign-in that a league missing from the list gets.
YahooAPIAuthentication::YahooAPIAuthentication()
    : _signOff(AccountProfile::cleared().connect([this] {
          _values = {};
          _isAuthenticated = false;
          _errorCode.clear();
      })) {}

void YahooAPIAuthentication::getAuthParam(YahooOAuth values) {
    _values = std::move(values);
    _isAuthenticated = true;
    authorized();
}

void YahooAPIAuthentication::reject(const QString& errorCode) {
    _isAuthenticated = false;
    _errorCode = errorCode;
}

} // namespace tessellor
