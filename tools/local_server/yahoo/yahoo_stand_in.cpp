/*
 * Answers the requests of a Yahoo sign-in and then serves league documents to whoever holds its
 * result. Agreeing on the sign-in page leads to authorize(), which stores a grant and redirects to
 * the completion page; that page shows the secret and the token in its title. relay() compares the
 * three values of a request with the stored grants and passes the rest of the address to
 * resource(), which picks the document. The list of grants is the shared state: a sign-in adds to
 * it, and expiring the tokens empties it.
 */
#include "local_server/yahoo/yahoo_stand_in.h"

#include "local_server/gateway/gateway.h"
#include "platform/coerce.h"
#include "platform/json.h"
#include "server/mode_descriptor.h"

#include <QRegularExpression>
#include <QUuid>

#include <algorithm>
#include <map>

namespace tessellor::local {

namespace {

using YahooDocument::KeyedLeague;

// Both the route and the link on the sign-in page use this, so they cannot drift apart.
constexpr auto AUTHORIZE_PATH = "/YahooOAuthFiles/authorize";
// Both a route and the target of the redirect in authorize().
constexpr auto COMPLETION_PATH = "/YahooOAuthFiles/YahooFantasyResponse.php";

/// The body's last element lies at the centre of the view, whatever its size, so that a test can tap it blind.
Answer page(const QString& title, const QString& body) {
    static const QString frame = R"(<!doctype html>
<meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>%1</title>
<style>
  body { margin: 0; height: 100vh; display: grid; grid-template-rows: 1fr auto 1fr; justify-items: center;
         font: 16px sans-serif; text-align: center; background: #f6f4fb; color: #232031; }
  header { align-self: end; padding: 0 32px 24px; }
  a { padding: 18px 72px; border-radius: 30px; background: #5b3fc4; color: white; font-weight: bold;
      text-decoration: none; }
</style>
%2)";
    // The title is plain text and gets escaped; the body is markup and goes in as it is. Passing
    // both to one arg() call keeps a "%1" inside the title from being replaced.
    return Answer::html(frame.arg(title.toHtmlEscaped(), body).toUtf8());
}

Answer signInPage() {
    return page("Sign in", QString("<header><h2>Local stand-in for Yahoo</h2>"
                                   "<p>Let Tessellor read the sample leagues?</p></header><a href=\"%1\">Agree</a>")
                               .arg(AUTHORIZE_PATH));
}

Answer unknownResource() {
    return Answer::error(400, "Yahoo has no such resource");
}

// Keeps order and repeats: "3,1" gives 3 and 1.
std::vector<int> weeksIn(const QString& list) {
    std::vector<int> weeks;
    for (const QString& week : list.split(','))
        weeks.push_back(toInt(week));
    return weeks;
}

// Picks a document by what follows the league's key. Nothing after the key means the league
// itself, hence the empty entry.
Answer belowLeague(const KeyedLeague& league, const QString& path) {
    static const std::map<QString, QByteArray (*)(const KeyedLeague&)> documents{
        {"", YahooDocument::league},
        {"teams", YahooDocument::teams},
        {"teams/roster", YahooDocument::rosters},
        {"draftresults", YahooDocument::draftResults},
        {"settings", YahooDocument::settings},
        {"standings", YahooDocument::standings},
    };
    if (const auto document = documents.find(path); document != documents.end())
        return Answer::xml(document->second(league));
    // The weeks are part of the path, so this one cannot be found in the table.
    // "scoreboard;week=1,2" leaves "1,2" after the equals sign.
    if (path.startsWith("scoreboard;week="))
        return Answer::xml(YahooDocument::scoreboard(league, weeksIn(path.section('=', 1))));
    return unknownResource();
}

// One key that does not fit refuses the whole request.
Answer teamPlayers(const KeyedLeague& league, const QString& teamKeys) {
    std::vector<int> teams;
    for (const QString& key : teamKeys.split(',')) {
        const int team = toInt(key.section('.', -1)) - 1;
        // The range is checked first, since the index is used right after. Comparing the full key
        // then catches what the number alone lets through: "359.l.30002.t.3" gives index 2 but is
        // not a team of league 359.l.30001.
        if (team < 0 || team >= std::ssize(league.sample.teams) || key != league.teamKey(team))
            return unknownResource();
        teams.push_back(team);
    }
    return Answer::xml(YahooDocument::teamPlayers(league, teams));
}

} // namespace

// The routes and the player feed keep `this`, so the object must stay at its address for as long
// as the router or the gateway may call them.
YahooStandIn::YahooStandIn(const SiteContext& context, Gateway& gateway)
    : LeagueSite(context.world, SEASON_LEAGUE_KEY, DRAFT_LEAGUE_KEY) {
    Router& router = context.router;
    router.mount("/YahooOAuthFiles/YahooFantasyAuth.php", [](const Request&) { return signInPage(); });
    router.mount(AUTHORIZE_PATH, [this](const Request&) { return authorize(); });
    router.mount(COMPLETION_PATH, [this](const Request& request) { return completionPage(request); });
    router.mount("/YahooOAuthFiles/yahoogetdata.php", [this](const Request& request) { return relay(request); });
    router.mount(EXPIRE_PATH, [this](const Request&) {
        expireTokens();
        return Answer::text("All Yahoo tokens have expired.\n");
    });
    // The list is made when the feed is called, not here.
    gateway.addPlayerFeed("yahoo", [this] { return YahooDocument::allPlayers(season()); });
}

// Offers one slot for each league in leagues(). With 12 teams, the slot's last value for the first
// league would be "359.l.30001:0::12".
SiteOffer YahooStandIn::offer() const {
    SiteOffer offer{.signIns = {{"Yahoo", "none", "none: just agree", "listed after sign-in"}}};
    for (const KeyedLeague& each : leagues()) {
        offer.sampleSlots.push_back(
            sampleSlot(SiteCode::YAHOO, each.key, each.key + ":0::" + QString::number(each.sample.teams.size())));
    }
    return offer;
}

// Adds a grant that stays valid until expireTokens(). Several can be valid at once. The result is
// a copy, so it outlives changes to the list.
YahooStandIn::Grant YahooStandIn::grant() {
    // This format has only hexadecimal digits, so the values can stand in an address without
    // encoding.
    const auto random = [] { return QUuid::createUuid().toString(QUuid::Id128); };
    return _grants.emplace_back(Grant{random(), random(), random()});
}

Answer YahooStandIn::authorize() {
    const Grant granted = grant();
    // The secret is left out here; the completion page looks it up by the token.
    const QString query = "?status=ok&oauth_verifier=" + granted.verifier + "&oauth_token=" + granted.token;
    Answer answer = Answer::redirect((COMPLETION_PATH + query).toUtf8());
    // The cookie's value is not stored, and relay() goes by the grants alone.
    const QString cookie = QString("%1=%2; Path=/YahooOAuthFiles; HttpOnly")
                               .arg(SIGN_IN_COOKIE, QUuid::createUuid().toString(QUuid::Id128));
    answer.headers.emplace_back("Set-Cookie", cookie.toUtf8());
    return answer;
}

Answer YahooStandIn::completionPage(const Request& request) const {
    // A missing token is looked up as an empty text, which no grant has.
    const auto granted = std::ranges::find(_grants, request.query("oauth_token").value_or(""), &Grant::token);
    if (granted == _grants.end())
        return Answer::error(400, "No such sign-in");
    // The empty header fills the first row of the page's grid, so that the paragraph lands in the
    // middle one.
    return page(granted->secret + "&token=" + granted->token, "<header></header><p>You are signed in.</p>");
}

Answer YahooStandIn::relay(const Request& request) {
    // The values must come in this order, and the resource last, because it takes everything up to
    // the end, including any "&" of its own. It is matched in the target as sent, so it is not
    // decoded.
    static const QRegularExpression form(
        R"(\?oauth_verifier=[^&]*&oauth_token=[^&]*&oauth_token_secret=[^&]*&url=(.+)$)");
    const QRegularExpressionMatch match = form.match(QString::fromUtf8(request.target));
    if (request.method != "GET" || !match.hasMatch())
        return Answer::error(400, "Expected a GET with the three OAuth values and then the resource");

    const auto value = [&](const char* key) { return request.query(key).value_or(""); };
    const Grant shown{value("oauth_verifier"), value("oauth_token"), value("oauth_token_secret")};
    // All three values must belong to the same grant. A well-formed request with unknown or
    // expired values gets 401, while a malformed one got 400 above.
    if (std::ranges::find(_grants, shown) == _grants.end())
        return Answer::error(401, "oauth_problem=token_expired");
    return resource(match.captured(1));
}

Answer YahooStandIn::resource(const QString& path) {
    static const QString user = "fantasy/v2/users;use_login=1/games;game_keys=nfl/";
    static const QRegularExpression leagueForm("^fantasy/v2/leagues;league_keys=([^/]+)(?:/(.+))?$");
    // The first group takes the whole list of team keys, the second only the league key at its
    // start. For "359.l.30001.t.1,359.l.30001.t.2" the second is "359.l.30001"; teamPlayers() then
    // refuses keys of another league further on.
    static const QRegularExpression teamsForm(R"(^fantasy/v2/teams;team_keys=((\d+\.l\.\d+)[^/]+)/players$)");

    if (path == user + "leagues")
        return Answer::xml(YahooDocument::myLeagues(leagues()));
    if (path == user + "teams")
        return Answer::xml(YahooDocument::myTeams(leagues()));

    // Comes before leagues() is called below, so the answer shows the draft as it is after the
    // visit. The two lists above return earlier and do not count as one.
    if (path.contains(DRAFT_LEAGUE_KEY))
        visitLeague(DRAFT_LEAGUE_KEY);
    const QRegularExpressionMatch ofLeague = leagueForm.match(path);
    const QRegularExpressionMatch ofTeams = teamsForm.match(path);
    // A form that did not match captures an empty text, which equals no key, so at most one of the
    // two checks can succeed.
    for (const KeyedLeague& each : leagues()) {
        if (ofLeague.captured(1) == each.key)
            return belowLeague(each, ofLeague.captured(2));
        if (ofTeams.captured(2) == each.key)
            return teamPlayers(each, ofTeams.captured(1));
    }
    return unknownResource();
}

// The entries refer to the sample data instead of copying it, so the list is made at each call and
// not kept.
std::vector<KeyedLeague> YahooStandIn::leagues() const {
    return {{SEASON_LEAGUE_KEY, season(), league()}, {DRAFT_LEAGUE_KEY, season(), draft().league()}};
}

} // namespace tessellor::local
