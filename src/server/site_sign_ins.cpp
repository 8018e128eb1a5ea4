/*
 * Moves the sign-ins between memory, the account's set-up document and the device's secret store.
 * One table pairs each text's document key with its field and drives the loops that write, merge
 * and file the texts, so an entry added there takes part in all of them. The two league lists are
 * handled apart from the table.
 */
#include "server/site_sign_ins.h"

#include "league/services/global.h"
#include "platform/coerce.h"
#include "platform/secret_store.h"

#include <array>

namespace tessellor {

namespace {

struct TextField {
    const char* key;
    QString SiteSignIns::*field;
    bool holdsPassword;
};

constexpr auto YAHOO_CREDENTIALS = "yahooCredentials";
constexpr std::array TEXT_FIELDS{
    TextField{"cbsCredentials", &SiteSignIns::cbsCredentials, true},
    TextField{"cbsSessionID", &SiteSignIns::cbsSessionID, false},
    TextField{"espnCredentials", &SiteSignIns::espnCredentials, true},
    TextField{"espnSessionID", &SiteSignIns::espnSessionID, false},
    TextField{"mflCredentials", &SiteSignIns::mflCredentials, true},
    TextField{"mflCookieValue", &SiteSignIns::mflCookieValue, false},
    TextField{YAHOO_CREDENTIALS, &SiteSignIns::yahooCredentials, true},
};

constexpr auto ESPN_LEAGUE_LIST = "espnLeagueListJSON";
constexpr auto YAHOO_LEAGUE_LIST = "yahooLeagueListJSON";

// Works on its own copy, so the names in memory keep their quotes: `The "A" Team` is written as
// `The A Team`.
Json withoutDoubleQuotes(Json leagues) {
    if (!leagues.is_array())
        return leagues;
    for (Json& league : leagues) {
        for (const char* key : {"league", "team"}) {
            if (member(league, key).is_string())
                league[key] = toText(league[key]).remove('"');
        }
    }
    return leagues;
}

// Lower case lets `ABC` and `abc` find the same entry, such as `abc/cbsCredentials`.
QString secretName(const QString& userID, const TextField& text) {
    return userID.toLower() + '/' + text.key;
}

} // namespace

Json SiteSignIns::toDocument() const {
    Json document = Json::object();
    for (const TextField& text : TEXT_FIELDS) {
        if (!(this->*text.field).isEmpty())
            document[text.key] = this->*text.field;
    }
    // Must follow the loop, which has put the whole credentials under this key; this replaces them
    // with the user name and an empty password.
    if (!yahooCredentials.isEmpty())
        document[YAHOO_CREDENTIALS] = Global::encodeCredentials(Global::decodeCredentials(yahooCredentials).user, {});
    if (!espnLeagueListJSON.is_null())
        document[ESPN_LEAGUE_LIST] = withoutDoubleQuotes(espnLeagueListJSON);
    if (!YahooLeagueListJSON.is_null())
        document[YAHOO_LEAGUE_LIST] = YahooLeagueListJSON;
    return document;
}

void SiteSignIns::merge(const Json& document, const Json& settled) {
    const Json own = toDocument();
    // If the settled value was A and the field is still A, a stored B is news; if the field has
    // become C, C stays. Both sides are in document form, so a changed Yahoo password alone does
    // not count as a change.
    const auto isNews = [&](const char* key) {
        return member(own, key) == member(settled, key) && member(own, key) != member(document, key);
    };
    for (const TextField& text : TEXT_FIELDS) {
        // Some documents spell out a missing value.
        const QString stored = toText(member(document, text.key));
        if (isNews(text.key) && !stored.isEmpty() && stored != "null")
            this->*text.field = stored;
    }
    if (isNews(ESPN_LEAGUE_LIST) && member(document, ESPN_LEAGUE_LIST).is_array())
        espnLeagueListJSON = document[ESPN_LEAGUE_LIST];
    if (isNews(YAHOO_LEAGUE_LIST) && member(document, YAHOO_LEAGUE_LIST).is_array())
        YahooLeagueListJSON = document[YAHOO_LEAGUE_LIST];
}

void SiteSignIns::keepSecrets(const QString& userID) const {
    for (const TextField& text : TEXT_FIELDS) {
        // An empty field is skipped, so it does not replace a secret filed earlier.
        if (text.holdsPassword && !(this->*text.field).isEmpty())
            SecretStore::instance().put(secretName(userID, text), this->*text.field);
    }
}

void SiteSignIns::restoreSecrets(const QString& userID) {
    for (const TextField& text : TEXT_FIELDS) {
        // Credentials already in memory win over filed ones; with none filed the field stays
        // empty.
        if (text.holdsPassword && (this->*text.field).isEmpty())
            this->*text.field = SecretStore::instance().get(secretName(userID, text)).value_or(QString());
    }
}

} // namespace tessellor
