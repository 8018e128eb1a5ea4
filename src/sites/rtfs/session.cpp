/*
 * Builds the request addresses of one league and masks their secrets in texts. Every address
 * starts in `scriptAddress`, which puts the API key first, so each later parameter can begin with
 * "&". Values that come from settings or callers pass through `percentEncoded`, since an "&" in a
 * password would otherwise start a new parameter; `action` goes in as it is.
 */
#include "sites/rtfs/session.h"

#include "platform/encoding.h"
#include "platform/settings.h"
#include "sites/site_text.h"

namespace tessellor::rtfs {

namespace {

const QString& apiKey() {
    return Settings::instance().text("rtfs/apiKey");
}

QString scriptAddress(const char* script) {
    return Settings::instance().address("rtfs/address") + '/' + script + "?APIKEY=" + percentEncoded(apiKey());
}

QString actionAddress(const QString& action, const QString& leagueId) {
    return scriptAddress("api-football") + "&ACTION=" + action + "&LID=" + percentEncoded(leagueId);
}

} // namespace

QString Session::guestsAddress() const {
    return actionAddress("guests", leagueId);
}

QString Session::signInAddress(const QString& user, const QString& password) {
    return scriptAddress("api-authentication") + "&USER=" + percentEncoded(user) +
           "&PASSWD=" + percentEncoded(password);
}

QString Session::address(const QString& action, const QString& conferenceID) const {
    // Without a conference the whole parameter is left out, rather than sent with an empty value.
    const QString conference = conferenceID.isEmpty() ? QString() : "&CONF=" + percentEncoded(conferenceID);
    return actionAddress(action, leagueId) + conference + "&SESSIONID=" + percentEncoded(sessionId);
}

QString Session::withoutSecrets(const QString& text) const {
    return masked(text, {apiKey(), sessionId});
}

} // namespace tessellor::rtfs
