/*
 * Answers the web requests of a fantasy football site from two sample leagues, so that a client
 * can sign in, read league documents and save a lineup. The router hands requests below the
 * mounted path to handle(), which checks the script, the API key, the league and the session, and
 * passes them on to signIn(), read() or setLineup(). signIn() adds to the session list that
 * handle() consults, so a client must sign in before it can save a lineup.
 */
#include "local_server/rtfs/rtfs_stand_in.h"

#include "local_server/rtfs/rtfs_documents.h"
#include "server/mode_descriptor.h"

#include <QUuid>

namespace tessellor::local {

namespace {

constexpr auto ROOT = "/rtfs/football";

Answer refusal(const QString& text) {
    return Answer::xml(RtfsDocument::message("status", text));
}

} // namespace

RtfsStandIn::RtfsStandIn(const SiteContext& context)
    : LeagueSite(context.world, SEASON_LEAGUE_ID, DRAFT_LEAGUE_ID), _address(context.address + ROOT) {
    // The handler captures `this`, so the object must stay at its address for as long as the
    // router may call it.
    context.router.mount(QString(ROOT) + '/', [this](const Request& request) { return handle(request); });
}

SiteOffer RtfsStandIn::offer() const {
    return {.settings = {{"rtfs/address", _address}, {"rtfs/apiKey", API_KEY}},
            .sampleSlots = {sampleSlot(SiteCode::RTFS, SEASON_LEAGUE_ID, accountString(SEASON_LEAGUE_ID))},
            .signIns = {{"RealTimeFantasySports", USER, PASSWORD, SEASON_LEAGUE_ID}}};
}

QString RtfsStandIn::accountString(const QString& leagueID) const {
    // The password itself contains a colon, so it has to be the last field: what follows the third
    // colon belongs to it.
    return QStringList{leagueID, RtfsDocument::teamID(leagueWithID(leagueID).myTeam), USER, PASSWORD}.join(':');
}

Answer RtfsStandIn::handle(const Request& request) {
    // The path starts with a slash, so section 0 is empty: in "/rtfs/football/api-football"
    // sections 1 and 2 are the root and section 3 is the script.
    const QString script = request.path().section('/', 3);
    if (script != "api-authentication" && script != "api-football")
        return Answer::error(404, "No such page");
    if (request.query("APIKEY") != API_KEY)
        return Answer::error(403, "Unknown API key");
    if (script == "api-authentication")
        return signIn(request);

    const QString action = request.query("ACTION").value_or("");
    const std::optional<QString> session = request.query("SESSIONID");
    SampleLeague* league = visitLeague(request.query("LID").value_or(""));
    // Answered before the session is looked at, so a client can find out whether it needs to sign
    // in.
    if (league && action == "guests")
        return Answer::xml(RtfsDocument::guests(_isOpen));
    // Even a guest of an open league must send a SESSIONID, though its value need not be known.
    if (!league || !session)
        return badRequest();

    const bool isSignedIn = _sessions.contains(*session);
    // Opening the league lets guests read but not write. An unknown session gets a status document
    // here, while a closed league answers a read with a 403.
    if (action == "set-lineup")
        return isSignedIn ? setLineup(request, *league) : refusal("Your session has expired.");
    return isSignedIn || _isOpen ? read(request, action, *league)
                                 : Answer::error(403, "This league is closed to guests");
}

Answer RtfsStandIn::signIn(const Request& request) {
    const std::optional<QString> user = request.field("USER");
    const std::optional<QString> password = request.field("PASSWD");
    if (!user || !password)
        return badRequest();
    if (*user != USER || *password != PASSWORD)
        return refusal("Invalid user name or password.");
    // Earlier sessions stay valid beside the new one until expireSessions() clears them all.
    _sessions.append(QUuid::createUuid().toString(QUuid::Id128));
    return Answer::xml(RtfsDocument::message("session-id", _sessions.last()));
}

Answer RtfsStandIn::read(const Request& request, const QString& action, const SampleLeague& league) const {
    if (action == "standings" || action == "league-standings")
        return Answer::xml(RtfsDocument::standings(league));
    if (action == "rules")
        return Answer::xml(RtfsDocument::rules(league));
    if (action == "fantasy-scores" && request.query("ALL") == "true")
        return Answer::xml(RtfsDocument::fantasyScores(league));
    if (action == "available-players")
        return Answer::xml(RtfsDocument::availablePlayers(season(), league));
    if (action == "rosters")
        return Answer::xml(RtfsDocument::rosters(season(), league));
    return action == "draft" ? Answer::xml(RtfsDocument::draft(season(), league)) : badRequest();
}

Answer RtfsStandIn::setLineup(const Request& request, SampleLeague& league) const {
    if (request.query("TM1") != RtfsDocument::teamID(league.myTeam))
        return refusal("You do not own that team.");
    std::vector<int> starters;
    // The number of starters found so far is also the next index to ask for, so the first gap ends
    // the list: ST0, ST1 and ST3 give two starters.
    while (const std::optional<QString> id = request.query("ST" + QString::number(starters.size())))
        starters.push_back(season().findPlayer(&SamplePlayer::rtfsID, *id));
    if (!league.setStarters(season(), league.myTeam, starters))
        return refusal("That is not a valid starting lineup.");
    return Answer::xml(RtfsDocument::message("success", "Your lineup has been saved."));
}

} // namespace tessellor::local
