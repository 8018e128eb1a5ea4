/*
 * Builds the resource paths and relay addresses for requests to Yahoo, recognises a refused token
 * and hides the sign-in values in text. The three values that readCompletionPage takes from the
 * last sign-in page go into every address that generateURL makes, around a path from one of the
 * resource functions. No state is kept here, so the caller holds the values between calls.
 */
#include "sites/yahoo/relay.h"

#include "league/services/global.h"
#include "platform/encoding.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "sites/site_text.h"

#include <QRegularExpression>
#include <QUrl>

namespace tessellor::yahoo {

namespace {

constexpr auto COMPLETION_PAGE = "yahoofantasyresponse.php";
/// The title reads: the secret, "&", a label of this length, the token.
constexpr int TITLE_LABEL_LENGTH = 6;

bool isMakersHost(const QString& host) {
    return host == QUrl(Global::YAHOO_AUTH_FILES_URL()).host() ||
           host == QUrl(Global::YAHOO_API_URL_GENERATOR_URL()).host();
}

} // namespace

QString leagueResource(const QString& leagueKey, const QString& below) {
    return "fantasy/v2/leagues;league_keys=" + lightlyPercentEncoded(leagueKey) + below;
}

// Lists the weeks one by one: a lastWeek of 3 ends the path in "/scoreboard;week=1,2,3".
QString scoreboardResource(const QString& leagueKey, int lastWeek) {
    QStringList weeks;
    for (int week = 1; week <= lastWeek; ++week)
        weeks.append(QString::number(week));
    return leagueResource(leagueKey, "/scoreboard;week=" + weeks.join(','));
}

QString teamPlayersResource(const QStringList& teamKeys) {
    return "fantasy/v2/teams;team_keys=" + lightlyPercentEncoded(teamKeys.join(',')) + "/players";
}

QString generateURL(const YahooOAuth& values, const QString& resource) {
    // The values may have been handed over encoded already, and the relay takes all after "url=" as it stands.
    return Global::YAHOO_API_URL_GENERATOR_URL() + "?oauth_verifier=" + lightlyPercentEncoded(values.authVerifier) +
           "&oauth_token=" + lightlyPercentEncoded(values.authToken) +
           "&oauth_token_secret=" + lightlyPercentEncoded(values.secretToken) + "&url=" + resource;
}

QString playerListAddress() {
    return Settings::instance().address("hosts/gateway") + "/scrapper/allplayers.cgi?provider=yahoo";
}

// An empty body counts as a refusal only together with a failing status, so a request that failed
// in another way does not count as one.
bool isTokenRefused(const HttpResponse& response) {
    return response.failure == HttpFailure::Status &&
           (response.body.isEmpty() || response.body.contains(YahooAuthenticationError::TOKEN_EXPIRED));
}

// The pattern masks values by their parameter name, whatever they are; the second pass catches our
// own three values where they stand without a name.
QString withoutOAuth(QString text, const YahooOAuth& values) {
    static const QRegularExpression namedValue(R"((oauth_(?:verifier|token|token_secret|signature)="?)[^&"<\s]+)");
    text.replace(namedValue, QString("\\1") + SECRET_MASK);
    return masked(text, {values.secretToken, values.authToken, values.authVerifier});
}

std::optional<YahooOAuth> readCompletionPage(const QUrl& address, const QString& title) {
    if (!address.path().contains(COMPLETION_PAGE, Qt::CaseInsensitive) || !isMakersHost(address.host()) ||
        !address.hasQuery())
        return std::nullopt;

    // The values count by position, whatever their names. A query that stops short of the token leaves it to the title.
    QStringList values;
    // Only the part after the last '?' counts, so a query that holds a second address yields the
    // parameters of that one.
    for (const QString& pair : address.query(QUrl::FullyEncoded).section('?', -1).split('&'))
        values.append(pair.section('=', 1, 1));
    values.append(title.section('&', 1, 1).mid(TITLE_LABEL_LENGTH));

    // Index 0 is skipped. For the query "a=x&b=V" and the title "S&abcdefT" the list is x, V, T,
    // which gives verifier V, token T and secret S. With a third pair in the query, the title's
    // token moves to index 3 and is ignored.
    const YahooOAuth found{
        .authVerifier = values.value(1), .authToken = values.value(2), .secretToken = title.section('&', 0, 0)};
    if (found.authVerifier.isEmpty() || found.authToken.isEmpty() || found.secretToken.isEmpty())
        return std::nullopt;
    return found;
}

} // namespace tessellor::yahoo
