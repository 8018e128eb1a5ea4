/*
 * Answers the requests of a fantasy football site from the sample world. The constructor mounts
 * one handler, which checks year and script and passes the request on to the sign-in, to an export
 * that reads a league or to an import that changes it. A sign-in adds to _sessions, and every
 * import looks its cookie up there, while exports ask for none. Lineups and roster moves change
 * the SampleLeague itself, so that later exports show them; a trade proposal is only noted in
 * _tradeOffers.
 */
#include "local_server/mfl/mfl_stand_in.h"

#include "league/services/global.h"
#include "league/setup/enumerations.h"
#include "local_server/mfl/mfl_exports.h"
#include "platform/coerce.h"
#include "server/mode_descriptor.h"

#include <QUrl>
#include <QUuid>

#include <algorithm>

namespace tessellor::local {

namespace {

// Serves as route, as part of the address and as the cookie's path. It has to stay a single path
// segment, because handle() finds year and script by counting slashes.
constexpr auto ROOT = "/mfl";
constexpr auto COOKIE = "MFL_USER_ID";
constexpr int YEAR = SampleSeason::YEAR;

// For requests that are complete but denied: the reason travels in an XML error document. Requests
// that lack a parameter get badRequest() instead.
Answer refusal(const QString& text) {
    return Answer::xml(MflExport::error(text));
}

Answer outcome(bool isDone, const QString& refusalText) {
    return isDone ? Answer::xml(MflExport::success()) : refusal(refusalText);
}

} // namespace

MflStandIn::MflStandIn(const SiteContext& context)
    : LeagueSite(context.world, SEASON_LEAGUE_ID, DRAFT_LEAGUE_ID), _address(context.address + ROOT) {
    // The route captures this object, so it must stay alive and in place for as long as the router
    // can call it.
    context.router.mount(QString(ROOT) + '/', [this](const Request& request) { return handle(request); });
}

SiteOffer MflStandIn::offer() const {
    // Built from the constants and not from _password, so the offer stays the same after
    // setPassword().
    const QString credentials = Global::encodeCredentials(USER, PASSWORD);
    const auto slotFor = [&](const QString& leagueID) {
        // The slot text joins three parts with colons: year and league ID with a hyphen between
        // them, the franchise ID of the user's team, and the credentials. For team 0 the middle
        // part is "0001".
        const QString franchise = MflExport::franchiseID(leagueWithID(leagueID).myTeam);
        return sampleSlot(SiteCode::MFL, leagueID,
                          QStringList{QString::number(YEAR) + '-' + leagueID, franchise, credentials}.join(':'));
    };
    return {.settings = {{"mfl/address", _address}, {"mfl/domain", QUrl(_address).host()}},
            .sampleSlots = {slotFor(SEASON_LEAGUE_ID), slotFor(DRAFT_LEAGUE_ID)},
            .accountSetup = {{"mflCredentials", credentials}},
            .signIns = {{LeagueProvider::MY_FANTASY_LEAGUE, USER, PASSWORD,
                         QString(SEASON_LEAGUE_ID) + " (in season), " + DRAFT_LEAGUE_ID + " (drafting)"}}};
}

/// The path is the root, a year and the script.
Answer MflStandIn::handle(const Request& request) {
    // The path starts with a slash, so section 0 is empty, 1 is the root, 2 the year and 3 the
    // script. Without an end the section runs to the end of the path, so "export/more" matches no
    // script.
    const QString script = request.path().section('/', 3);
    const int year = toInt(request.path().section('/', 2, 2));
    if (year == 0 || (script != "login" && script != "export" && script != "import"))
        return Answer::error(404, "No such page");
    // Comes before the league is looked up, as a sign-in names none. It works under any year other
    // than 0.
    if (script == "login")
        return login(request);

    const std::optional<QString> leagueID = request.query("L");
    if (!leagueID)
        return badRequest();
    // The pointer is null when no league is found, hence the test in both conditions below.
    SampleLeague* league = visitLeague(*leagueID);
    if (league && year == YEAR)
        return script == "export" ? exportData(request, *leagueID, *league) : importData(request, *leagueID, *league);
    // The year before answers to nothing but an export of draft results, and then with the draft
    // of world().league(), whichever of the two leagues was asked for.
    if (league && year == YEAR - 1 && script == "export" && request.query("TYPE") == "draftResults")
        return Answer::xml(MflExport::draftResults(season(), world().league()));
    return refusal("Invalid league ID " + *leagueID);
}

Answer MflStandIn::login(const Request& request) {
    const std::optional<QString> user = request.field("USERNAME");
    const std::optional<QString> password = request.field("PASSWORD");
    // User and password come from the form fields, but the XML switch from the query.
    if (!user || !password || request.query("XML") != "1")
        return badRequest();
    if (*user != USER || *password != _password)
        return refusal("Invalid Password");

    // This format is 32 hexadecimal digits without braces or hyphens, which can stand in a cookie
    // as it is.
    const QString session = QUuid::createUuid().toString(QUuid::Id128);
    // Earlier sessions stay valid, so several sign-ins can be in use side by side until
    // expireSessions() drops them all.
    _sessions.append(session);
    Answer answer = Answer::xml(MflExport::success(session));
    answer.headers.emplace_back("Set-Cookie", (QString(COOKIE) + '=' + session + "; Path=" + ROOT).toUtf8());
    return answer;
}

// The first match of type and parameters wins. A known type whose further parameters are missing
// or out of range, such as "players" without its details, falls through to the bad request at the
// end.
Answer MflStandIn::exportData(const Request& request, const QString& leagueID, const SampleLeague& league) const {
    const auto homePage = [&](int year) { return _address + '/' + QString::number(year) + "/home/" + leagueID; };
    const QString type = request.query("TYPE").value_or("");
    const std::optional<QString> weekText = request.query("W");
    const int week = toInt(weekText.value_or(""));

    if (type == "league")
        return Answer::xml(MflExport::league(league, {{YEAR - 1, homePage(YEAR - 1)}, {YEAR, homePage(YEAR)}}));
    if (type == "freeAgents")
        return Answer::xml(MflExport::freeAgents(season(), league));
    if (type == "playoffBrackets")
        return Answer::xml(MflExport::playoffBrackets(league));
    if (type == "players" && request.query("DETAILS") == "1")
        return Answer::xml(MflExport::players(season()));
    if (type == "nflSchedule" && week >= 1 && week <= SampleSeason::WEEKS)
        return Answer::xml(MflExport::nflSchedule(season(), week, world().now()));
    // Has to come before the next case, which would take "YTD" for a week number.
    if (type == "weeklyResults" && weekText == "YTD")
        return Answer::xml(MflExport::allWeeklyResults(season(), league));
    if (type == "weeklyResults" && weekText)
        return Answer::xml(MflExport::weeklyResults(season(), league, week));
    if (type == "rosters")
        return Answer::xml(MflExport::rosters(season(), league));
    if (type == "draftResults")
        return Answer::xml(MflExport::draftResults(season(), league));
    if (type == "rules")
        return Answer::xml(MflExport::rules());
    return badRequest();
}

Answer MflStandIn::importData(const Request& request, const QString& leagueID, SampleLeague& league) {
    // Checked before the type, so without a session even an unknown type gets the sign-in message.
    if (!_sessions.contains(request.cookie(COOKIE).value_or("")))
        return refusal("Missing/Invalid League Password or Login For League ID " + leagueID);

    const std::optional<QString> type = request.query("TYPE");
    if (type == "lineup")
        return setLineup(request, league);
    if (type == "fcfsWaiver")
        return addAndDrop(request, league);
    return type == "tradeProposal" ? proposeTrade(request, league) : badRequest();
}

Answer MflStandIn::setLineup(const Request& request, SampleLeague& league) const {
    const std::optional<QString> week = request.query("W");
    const std::optional<QString> ids = request.query("STARTERS");
    if (!week || !ids)
        return badRequest();
    // Only the league's current lineup week is open; both earlier and later weeks are refused.
    if (toInt(*week) != league.lineupWeek())
        return refusal("Lineups for week " + *week + " cannot be changed");

    const auto starters = findPlayers(*ids);
    // With an unknown ID the league is not touched at all. Otherwise setStarters() decides, and
    // its refusal gives the same message.
    return outcome(starters && league.setStarters(season(), league.myTeam, *starters),
                   "That is not a valid starting lineup");
}

Answer MflStandIn::addAndDrop(const Request& request, SampleLeague& league) const {
    const std::optional<QString> addedID = request.query("ADD");
    const std::optional<QString> droppedID = request.query("DROP");
    // Both parameters must be present, but either may be empty, which stands for adding or
    // dropping nobody.
    if (!addedID || !droppedID)
        return badRequest();
    if (league.isDrafting())
        return refusal("Free agents cannot be signed during the draft");

    const auto added = findPlayers(*addedID);
    const auto dropped = findPlayers(*droppedID);
    if (!added || !dropped || added->size() > 1 || dropped->size() > 1)
        return refusal("Invalid player ID");
    // Turns a list of at most one player into an index, with NO_SAMPLE_PLAYER for an empty list.
    // Longer lists must have been refused before.
    const auto only = [](const std::vector<int>& players) { return players.empty() ? NO_SAMPLE_PLAYER : players[0]; };
    return outcome(league.addAndDrop(league.myTeam, only(*added), only(*dropped)),
                   "The player is not available, or your roster has no room for him");
}

Answer MflStandIn::proposeTrade(const Request& request, const SampleLeague& league) {
    const std::optional<QString> franchise = request.query("OFFEREDTO");
    const std::optional<QString> givenIDs = request.query("WILL_GIVE_UP");
    const std::optional<QString> receivedIDs = request.query("WILL_RECEIVE");
    if (!franchise || !givenIDs || !receivedIDs)
        return badRequest();

    const int number = toInt(*franchise);
    // Franchise numbers count from one: with 12 teams, 1 to 12 are valid except the user's own.
    // This has to precede the roster check, which uses number - 1 as a team index.
    if (number < 1 || number > std::ssize(league.teams) || number - 1 == league.myTeam)
        return refusal("Invalid franchise " + *franchise);

    // An empty list passes, so one side may give up nothing.
    const auto areOn = [&](int team, const std::vector<int>& players) {
        return std::ranges::all_of(players, [&](int player) { return league.ownerOf(player) == team; });
    };
    const auto given = findPlayers(*givenIDs);
    const auto received = findPlayers(*receivedIDs);
    if (!given || !received || !areOn(league.myTeam, *given) || !areOn(number - 1, *received))
        return refusal("A player of this trade is not on that roster");
    // Only the proposal is stored; no player changes teams.
    _tradeOffers.push_back({number - 1, *given, *received});
    return Answer::xml(MflExport::success());
}

/// The IDs are separated by commas. Nothing when one of them is unknown.
std::optional<std::vector<int>> MflStandIn::findPlayers(const QString& ids) const {
    std::vector<int> players;
    // Empty parts are skipped, so an empty text gives an empty list and not a failure. Order and
    // duplicates are kept, and an unknown ID leaves NO_SAMPLE_PLAYER in the list, which the count
    // below looks for.
    for (const QString& id : ids.split(',', Qt::SkipEmptyParts))
        players.push_back(season().findPlayer(&SamplePlayer::mflID, id));
    return std::ranges::count(players, NO_SAMPLE_PLAYER) == 0 ? std::optional(players) : std::nullopt;
}

} // namespace tessellor::local
