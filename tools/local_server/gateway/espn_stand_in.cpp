/*
 * Answers the gateway's ESPN script for one user with two leagues and a mock-draft room. The
 * constructor registers the operations and the player feed, and from then on the gateway calls
 * back into this object for each request it lets through. Signing in opens a session and lists the
 * leagues, whose data and draft boards the league operations then serve. The room operations share
 * one draft, which is moved on to the present time when its board is asked for.
 */
#include "local_server/gateway/espn_stand_in.h"

#include "league/services/global.h"
#include "local_server/gateway/espn_format.h"
#include "platform/json.h"
#include "server/mode_descriptor.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace tessellor::local {
namespace {

// Registering the operations and opening sessions must use the same name, since a session is good
// only for the script it was opened for.
constexpr auto SCRIPT = "espn-0.8";
constexpr int ROOM_ROUNDS = 16;
/// How often the lobby's list of rooms is renewed.
constexpr qint64 LOBBY_UPDATE_MILLIS = 30'000;

// The offer, the account strings and the sign-in check all use this one encoding, so what is
// handed out is what signIn accepts.
QString credentials() {
    return Global::encodeCredentials(EspnStandIn::USER, EspnStandIn::PASSWORD);
}

OrderedJson noAccess() {
    return {{"error", "You are not a member of this league"}, {"retry", false}};
}

OrderedJson listEntry(const QString& leagueID, const SampleLeague& league) {
    return {{"leagueId", leagueID}, {"league", league.name}, {"team", league.teams[league.myTeam].name}};
}

// The wrapped answer runs only for the right room, so a request for another one does not move the
// draft on.
std::function<OrderedJson(const Request&)> inRoom(std::function<OrderedJson()> answer) {
    return [answer = std::move(answer)](const Request& request) {
        return request.query("l") == EspnStandIn::ROOM_ID ? answer() : noAccess();
    };
}

} // namespace

// The base class comes first because the room is built from its season and world. The registered
// callbacks hold this object's address, so it must live as long as the gateway may call them. Team
// 5 counts from 0, and callers see it as seat 6.
EspnStandIn::EspnStandIn(const SiteContext& context, Gateway& gateway)
    : LeagueSite(context.world, SEASON_LEAGUE_ID, DRAFT_LEAGUE_ID),
      _gateway(gateway),
      _room(season(), {.league = {.week = world().week(), .rosterSize = ROOM_ROUNDS, .myTeam = 5}, .picksMade = 1}) {
    std::vector<Gateway::Operation> operations = leagueOperations();
    std::ranges::move(roomOperations(), std::back_inserter(operations));
    _gateway.addScript(SCRIPT, std::move(operations));
    _gateway.addPlayerFeed("espn", [this] { return espn::players(season()); });
}

SiteOffer EspnStandIn::offer() const {
    return {.sampleSlots = {sampleSlot(SiteCode::ESPN, SEASON_LEAGUE_ID, accountString(SEASON_LEAGUE_ID)),
                            sampleSlot(SiteCode::ESPN, DRAFT_LEAGUE_ID, accountString(DRAFT_LEAGUE_ID))},
            .accountSetup = {{"espnCredentials", credentials()}},
            .signIns = {{"ESPN", USER, PASSWORD, "listed after sign-in"}}};
}

QString EspnStandIn::accountString(const QString& leagueID) {
    return QStringList{leagueID, "", credentials()}.join(':');
}

// The seat counts from 1, like the "mymockteamid" that the room's team list reports.
QString EspnStandIn::roomAccountString() const {
    return QStringList{ROOM_ID, QString::number(_room.league().myTeam + 1), "", credentials()}.join(':');
}

std::vector<Gateway::Operation> EspnStandIn::leagueOperations() {
    const auto leagueData = [this](const Request& request) {
        // visitLeague gives null for a league it does not offer, and that becomes the refusal.
        const SampleLeague* league = visitLeague(request.query("l").value_or(""));
        return league ? espn::leagueAnswer(season(), *league) : noAccess();
    };
    const auto board = [this](const Request& request) {
        const SampleLeague* league = visitLeague(request.query("l").value_or(""));
        return league ? OrderedJson{{"draft", espn::draft(season(), *league)}} : noAccess();
    };
    // The keys stand in the order that the gateway demands. Only the sign-in goes without "s",
    // since it is what opens the session.
    return {{"llist", {"r", "c", "a"}, std::bind_front(&EspnStandIn::signIn, this)},
            {"ldata", {"s", "l", "c", "r", "y", "a"}, leagueData},
            {"draft", {"s", "l", "t", "r", "a"}, board}};
}

std::vector<Gateway::Operation> EspnStandIn::roomOperations() {
    const auto lobby = [this](const Request&) {
        OrderedJson answer;
        answer["mockleagueList"].push_back({{"leagueId", ROOM_ID}, {"name", "Standard, 12 teams"}});
        // Whole division makes the value step once in 30 seconds: 59,999 gives "1" and 60,000
        // gives "2".
        answer["processingTime"]["lastupdated"] = QString::number(world().now() / LOBBY_UPDATE_MILLIS);
        return answer;
    };
    const auto teams = [this] {
        return OrderedJson{{"mockdraftteamlist", espn::roomSeats(_room.league())},
                           {"mymockteamid", QString::number(_room.league().myTeam + 1)}};
    };
    const auto token = [this] {
        return OrderedJson{{"mockdrafttoken", ROOM_TOKEN}, {"mockdraftteamlist", espn::roomTeamText(_room.league())}};
    };
    const auto board = [this] {
        // The draft must catch up with the clock before it is written out, or the answer would
        // lack picks that are due by now.
        _room.advanceTo(world().now());
        return OrderedJson{{"draft", espn::roomDraft(season(), _room.league())}};
    };
    const QStringList seat{"s", "l", "t", "c", "r", "a"};
    return {{"mockdraftleagues", {"s", "c", "r", "a"}, lobby},
            {"mockdraftteams", {"s", "l", "c", "r", "a"}, inRoom(teams)},
            {"mockdrafttoken", seat, inRoom(token)},
            {"mockdraftresult", seat, inRoom(board)},
            {"promotion", seat + QStringList{"token", "msg"}, inRoom([] { return OrderedJson::object(); })}};
}

OrderedJson EspnStandIn::signIn(const Request& request) {
    // Wrong credentials are turned away before a session is opened.
    if (request.query("c") != credentials())
        return Gateway::error("Invalid Username and/or Password");
    return {{"session", _gateway.openSession(SCRIPT)},
            {"leagueList", OrderedJson::array(
                               {listEntry(SEASON_LEAGUE_ID, league()), listEntry(DRAFT_LEAGUE_ID, draft().league())})}};
}

} // namespace tessellor::local
