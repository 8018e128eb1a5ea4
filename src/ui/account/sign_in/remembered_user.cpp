#include "ui/account/sign_in/remembered_user.h"

#include "league/services/cookie.h"
#include "platform/coerce.h"
#include "platform/json.h"
#include "platform/secret_store.h"

namespace tessellor {

namespace {

constexpr auto COOKIE_USER = "COOKIE_USER";

} // namespace

std::optional<Credentials> rememberedUser() {
    if (!Cookie::instance().isExist(Cookie::QRW_USER))
        return std::nullopt;
    const Json record = Cookie::instance().getCokkies(Cookie::QRW_USER);
    const QString email = toText(member(record, COOKIE_USER));
    return Credentials{email, SecretStore::instance().get(email).value_or(QString())};
}

void rememberUser(const Credentials& user) {
    Cookie::instance().put(Cookie::QRW_USER, Json{{COOKIE_USER, user.user}});
    SecretStore::instance().put(user.user, user.password);
}

} // namespace tessellor
