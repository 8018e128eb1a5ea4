#include "local_server/gateway/cbs_stand_in.h"

#include "league/services/global.h"
#include "local_server/gateway/cbs_format.h"
#include "platform/json.h"
#include "server/mode_descriptor.h"

namespace tessellor::local {
namespace {

constexpr auto SCRIPT = "cbs-0.5";
constexpr int ROOM_ROUNDS = 14;

QString credentials() {
    return Global::encodeCredentials(CbsStandIn::USER, CbsStandIn::PASSWORD);
}

OrderedJson noAccess() {
    return Gateway::error("Invalid League Access");
}

QString slotName(const SampleLeague& league) {
    return league.name + ':' + league.teams[league.myTeam].name;
}

} // namespace

CbsStandIn::CbsStandIn(const SiteContext& context, Gateway& gateway)
    : _world(context.world),
      _gateway(gateway),
      _league(_world.league()),
      _draft(_world.draft()),
      _room(_world.season(),
            {.league = {.week = _world.week(), .rosterSize = ROOM_ROUNDS, .myTeam = 3}, .picksMade = 0}) {
    const auto leagueData = [this](const Request& request) {
        const SampleLeague* league = requestedLeague(request);
        return league ? cbs::leagueAnswer(_world.season(), *league) : noAccess();
    };
    const auto drafts = [this](const Request& request) {
        const SampleLeague* league = requestedLeague(request);
        return league ? OrderedJson{{"drafts", cbs::draft(_world.season(), *league)}} : noAccess();
    };
    const auto rooms = [](const Request&) {
        OrderedJson answer;
        answer["mockdraftleague"].push_back({{"leagueid", ROOM_ID}, {"name", "Standard, 12 teams"}});
        return answer;
    };
    const auto roomTeams = [this](const Request& request) {
        return request.query("l") == ROOM_ID ? cbs::roomAnswer(_room.league()) : noAccess();
    };
    const auto roomDrafts = [this](const Request& request) {
        return request.query("l") == ROOM_ID ? OrderedJson{{"drafts", roomDraft()}} : noAccess();
    };

    _gateway.addScript(SCRIPT, {
                                   {"download", {"r", "c", "l", "a"}, std::bind_front(&CbsStandIn::signIn, this)},
                                   {"ldata", {"s", "l", "r", "y", "a"}, leagueData},
                                   {"drafts", {"s", "l", "t", "r", "a"}, drafts},
                                   {"mockdraftleague", {"s", "l", "r", "y", "a"}, rooms},
                                   {"mockdraftteams", {"s", "l", "r", "a"}, roomTeams},
                                   {"mockdrafts", {"s", "l", "r", "a"}, roomDrafts},
                               });
    _gateway.addPlayerFeed("cbs", [this] { return cbs::players(_world.season()); });
}

SiteOffer CbsStandIn::offer() const {
    return {.sampleSlots = {{SiteCode::CBS, slotName(_league), accountString(LEAGUE_ID)},
                            {SiteCode::CBS, slotName(_draft.league()), accountString(DRAFT_LEAGUE_ID)}},
            .accountSetup = {{"cbsCredentials", credentials()}},
            .signIns = {{"CBS", USER, PASSWORD, QString(LEAGUE_ID) + " or " + DRAFT_LEAGUE_ID}}};
}

QString CbsStandIn::accountString(const QString& leagueID) const {
    const SampleLeague& league = leagueID == DRAFT_LEAGUE_ID ? _draft.league() : _league;
    return QStringList{leagueID, cbs::teamNumber(league.myTeam), "", credentials()}.join(':');
}

OrderedJson CbsStandIn::signIn(const Request& request) {
    if (request.query("c") != credentials())
        return Gateway::error("Wrong password or username");
    return {{"session", _gateway.openSession(SCRIPT)}};
}

const SampleLeague* CbsStandIn::requestedLeague(const Request& request) {
    if (request.query("l") == LEAGUE_ID)
        return &_league;
    if (request.query("l") != DRAFT_LEAGUE_ID)
        return nullptr;
    _draft.advanceTo(_world.now());
    return &_draft.league();
}

OrderedJson CbsStandIn::roomDraft() {
    if (!_isRoomWaiting)
        _room.advanceTo(_world.now());
    OrderedJson drafts = cbs::draft(_world.season(), _room.league());
    drafts["isdraftstarted"] = !_isRoomWaiting;
    if (_isRoomWaiting)
        drafts["mockdraftteams"] = cbs::roomSeats(_room.league());
    return drafts;
}

} // namespace tessellor::local
