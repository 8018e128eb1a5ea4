#include "sites/yahoo/authentication.h"

namespace tessellor {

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
