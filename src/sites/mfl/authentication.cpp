/*
 * Signs a user in to MyFantasyLeague. login drops any earlier attempt, sends the request and sorts
 * the reply into a success, a refused password or a failure that is reported with the password
 * masked. Only a success reaches signIn, which stores the cookie and the credentials. Clearing the
 * account profile cancels a request that is still running.
 */
#include "sites/mfl/authentication.h"

#include "league/services/cookie.h"
#include "league/services/global.h"
#include "platform/clock.h"
#include "platform/encoding.h"
#include "platform/pacing.h"
#include "platform/secret_store.h"
#include "server/account_profile.h"
#include "sites/mfl/addresses.h"
#include "sites/mfl/answers.h"
#include "sites/site_text.h"

#include <QDateTime>

namespace tessellor {

namespace {

enum Message { UNREACHABLE = 1, NOT_UNDERSTOOD = 2 };

constexpr int RETRIES = 6;

/// The site reads a password's escapes as Latin-1. A character beyond that can only go as UTF-8.
QString escapePassword(const QString& password) {
    QByteArray bytes;
    // "é" (E9) stays one byte and is sent as %E9, while "€" (20AC) becomes the three UTF-8 bytes
    // %E2%82%AC. Going by code points keeps surrogate pairs whole.
    for (const char32_t character : password.toUcs4())
        bytes += character <= 0xFF ? QByteArray(1, char(character)) : QString::fromUcs4(&character, 1).toUtf8();
    // Percent encoding leaves only ASCII, so reading the result as Latin-1 loses nothing.
    return QString::fromLatin1(bytes.toPercentEncoding("@*/"));
}

QString loginAddress(const QString& user, const QString& escapedPassword) {
    const Clock& clock = Clock::instance();
    // The offset is added first and the sum then read as UTC, so the year in the address changes
    // at the user's own midnight.
    const qint64 localTime = clock.now() + clock.utcOffset(clock.now()).count();
    const int year = QDateTime::fromMSecsSinceEpoch(localTime, Qt::UTC).date().year();
    return timeStamped(mfl::mainAddress() + '/' + QString::number(year) + "/login?XML=1&PASSWORD=" + escapedPassword +
                       "&USERNAME=" + percentEncoded(user));
}

} // namespace

MyFantasyLeagueAuthentication::MyFantasyLeagueAuthentication()
    : _signOff(AccountProfile::cleared().connect([this] { clear(); })) {}

void MyFantasyLeagueAuthentication::clear() {
    SiteAuthentication::clear();
    _request.cancel();
}

void MyFantasyLeagueAuthentication::login(const QString& user, const QString& password) {
    clear();
    // The site's text may repeat the password as typed or as escaped, so both forms are masked.
    const auto failWith = [=, this](Message message, const QString& text) {
        fail();
        // The dialog offers the address as a link, for the user to try in a browser.
        Global::utility().reportError(
            moduleID, message, {masked(text, {escapePassword(password), password}), loginAddress(user, SECRET_MASK)});
    };
    const auto read = [=, this](const QByteArray& bytes) {
        const std::optional<mfl::Reply> reply = mfl::parseReply(bytes);
        if (!reply) // It is not quoted, since it may be a damaged success, cookie and all.
            failWith(NOT_UNDERSTOOD, RetryingRequest::UNREADABLE);
        else if (!reply->userID.isEmpty())
            signIn(Global::encodeCredentials(user, password), reply->userID);
        else if (reply->text.contains("Invalid Password"))
            refuse();
        else
            failWith(NOT_UNDERSTOOD, reply->text);
        // True ends the request for an unreadable reply too, so it is reported at once and not
        // asked for again.
        return true;
    };
    _request.send({.request = [=] { return HttpRequest{.url = loginAddress(user, escapePassword(password))}; },
                   .read = read,
                   .retry = {RETRIES, pace::MFL_RETRY_GAP},
                   .giveUp = [=](const auto& failure) { failWith(UNREACHABLE, failure.text()); }});
}

void MyFantasyLeagueAuthentication::signIn(const QString& credentials, const QString& cookieValue) {
    succeed();
    // The cookie goes both to the secret store and into the account's sign-ins. The sign-in fields
    // have to be set before the save below.
    SecretStore::instance().put(Cookie::MFL_USER_ID, cookieValue);
    AccountProfile::signIns().mflCookieValue = cookieValue;
    AccountProfile::signIns().mflCredentials = credentials;
    AccountProfile::saveAccountSetup();
}

} // namespace tessellor
