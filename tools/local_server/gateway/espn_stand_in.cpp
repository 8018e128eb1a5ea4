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

constexpr auto SCRIPT = "espn-0.8";
constexpr int ROOM_ROUNDS = 16;
/// How often the lobby's list of rooms is renewed.
constexpr qint64 LOBBY_UPDATE_MILLIS = 30'000;

QString credentials() {
    return Global::encodeCredentials(EspnStandIn::USER, EspnStandIn::PASSWORD);
}

OrderedJson noAccess() {
    return {{"error", "You are not a member of this league"}, {"retry", false}};
}

QString myTeamName(const SampleLeague& league) {
    return league.teams[league.myTeam].name;
}

OrderedJson listEntry(const QString& leagueID, const SampleLeague& league) {
    return {{"leagueId", leagueID}, {"league", league.name}, {"team", myTeamName(league)}};
}

SampleAccountSlot sampleSlot(const QString& leagueID, const SampleLeague& league) {
    return {SiteCode::ESPN, league.name + ':' + myTeamName(league), EspnStandIn::accountString(leagueID)};
}

std::function<OrderedJson(const Request&)> inRoom(std::function<OrderedJson()> answer) {
    return [answer = std::move(answer)](const Request& request) {
        return request.query("l") == EspnStandIn::ROOM_ID ? answer() : noAccess();
    };
}

} // namespace

EspnStandIn::EspnStandIn(const SiteContext& context, Gateway& gateway)
    : _world(context.world),
      _gateway(gateway),
      _league(_world.league()),
      _draft(_world.draft()),
      _room(_world.season(),
            {.league = {.week = _world.week(), .rosterSize = ROOM_ROUNDS, .myTeam = 5}, .picksMade = 1}) {
    std::vector<Gateway::Operation> operations = leagueOperations();
    std::ranges::move(roomOperations(), std::back_inserter(operations));
    _gateway.addScript(SCRIPT, std::move(operations));
    _gateway.addPlayerFeed("espn", [this] { return espn::players(_world.season()); });
}

SiteOffer EspnStandIn::offer() const {
    return {.sampleSlots = {sampleSlot(LEAGUE_ID, _league), sampleSlot(DRAFT_LEAGUE_ID, _draft.league())},
            .accountSetup = {{"espnCredentials", credentials()}},
            .signIns = {{"ESPN", USER, PASSWORD, "listed after sign-in"}}};
}

QString EspnStandIn::accountString(const QString& leagueID) {
    return QStringList{leagueID, "", credentials()}.join(':');
}

QString EspnStandIn::roomAccountString() const {
    return QStringList{ROOM_ID, QString::number(_room.league().myTeam + 1), "", credentials()}.join(':');
}

std::vector<Gateway::Operation> EspnStandIn::leagueOperations() {
    const auto leagueData = [this](const Request& request) {
        const SampleLeague* league = requestedLeague(request);
        return league ? espn::leagueAnswer(_world.season(), *league) : noAccess();
    };
    const auto board = [this](const Request& request) {
        const SampleLeague* league = requestedLeague(request);
        return league ? OrderedJson{{"draft", espn::draft(_world.season(), *league)}} : noAccess();
    };
    return {{"llist", {"r", "c", "a"}, std::bind_front(&EspnStandIn::signIn, this)},
            {"ldata", {"s", "l", "c", "r", "y", "a"}, leagueData},
            {"draft", {"s", "l", "t", "r", "a"}, board}};
}

std::vector<Gateway::Operation> EspnStandIn::roomOperations() {
    const auto lobby = [this](const Request&) {
        OrderedJson answer;
        answer["mockleagueList"].push_back({{"leagueId", ROOM_ID}, {"name", "Standard, 12 teams"}});
        answer["processingTime"]["lastupdated"] = QString::number(_world.now() / LOBBY_UPDATE_MILLIS);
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
        _room.advanceTo(_world.now());
        return OrderedJson{{"draft", espn::roomDraft(_world.season(), _room.league())}};
    };
    const QStringList seat{"s", "l", "t", "c", "r", "a"};
    return {{"mockdraftleagues", {"s", "c", "r", "a"}, lobby},
            {"mockdraftteams", {"s", "l", "c", "r", "a"}, inRoom(teams)},
            {"mockdrafttoken", seat, inRoom(token)},
            {"mockdraftresult", seat, inRoom(board)},
            {"promotion", seat + QStringList{"token", "msg"}, inRoom([] { return OrderedJson::object(); })}};
}

OrderedJson EspnStandIn::signIn(const Request& request) {
    if (request.query("c") != credentials())
        return Gateway::error("Invalid Username and/or Password");
    return {{"session", _gateway.openSession(SCRIPT)},
            {"leagueList",
             OrderedJson::array({listEntry(LEAGUE_ID, _league), listEntry(DRAFT_LEAGUE_ID, _draft.league())})}};
}

const SampleLeague* EspnStandIn::requestedLeague(const Request& request) {
    if (request.query("l") == LEAGUE_ID)
        return &_league;
    if (request.query("l") != DRAFT_LEAGUE_ID)
        return nullptr;
    _draft.advanceTo(_world.now());
    return &_draft.league();
}

} // namespace tessellor::local
