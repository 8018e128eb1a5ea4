/*
 * Answers the gateway's CBS calls from two sample leagues and one practice draft room. The
 * constructor registers a handler for each operation; these find the league or room by the
 * request's "l" and leave the JSON to the cbs functions. Signing in compares the credentials and
 * opens a session with the gateway. The room's draft moves on only when it is asked for, and not
 * while the room is waiting.
 */
#include "local_server/gateway/cbs_stand_in.h"

#include "league/services/global.h"
#include "local_server/gateway/cbs_format.h"
#include "platform/json.h"
#include "server/mode_descriptor.h"

namespace tessellor::local {
namespace {

constexpr auto SCRIPT = "cbs-0.5";
constexpr int ROOM_ROUNDS = 14;

// The sign-in check, the account strings and the account set-up all use this one encoding, so that
// what the offer hands out is accepted at sign-in.
QString credentials() {
    return Global::encodeCredentials(CbsStandIn::USER, CbsStandIn::PASSWORD);
}

OrderedJson noAccess() {
    return Gateway::error("Invalid League Access");
}

} // namespace

// The base class is built first, which is why season() and world() can already be used to set up
// the room.
CbsStandIn::CbsStandIn(const SiteContext& context, Gateway& gateway)
    : LeagueSite(context.world, SEASON_LEAGUE_ID, DRAFT_LEAGUE_ID),
      _gateway(gateway),
      _room(season(), {.league = {.week = world().week(), .rosterSize = ROOM_ROUNDS, .myTeam = 3}, .picksMade = 0}) {
    const auto leagueData = [this](const Request& request) {
        // A missing "l" becomes an empty ID. When no league is found for it, the answer is the
        // access error.
        const SampleLeague* league = visitLeague(request.query("l").value_or(""));
        return league ? cbs::leagueAnswer(season(), *league) : noAccess();
    };
    const auto drafts = [this](const Request& request) {
        const SampleLeague* league = visitLeague(request.query("l").value_or(""));
        return league ? OrderedJson{{"drafts", cbs::draft(season(), *league)}} : noAccess();
    };
    const auto rooms = [](const Request&) {
        OrderedJson answer;
        answer["mockdraftleague"].push_back({{"leagueid", ROOM_ID}, {"name", "Standard, 12 teams"}});
        return answer;
    };
    const auto roomTeams = [this](const Request& request) {
        // A request without "l" never equals the room's ID, so it gets the error as well.
        return request.query("l") == ROOM_ID ? cbs::roomAnswer(_room.league()) : noAccess();
    };
    const auto roomDrafts = [this](const Request& request) {
        return request.query("l") == ROOM_ID ? OrderedJson{{"drafts", roomDraft()}} : noAccess();
    };

    // Each entry gives an operation, its parameter names and its handler. The handlers hold
    // `this`, so this object must outlive the gateway's use of them.
    _gateway.addScript(SCRIPT, {
                                   {"download", {"r", "c", "l", "a"}, std::bind_front(&CbsStandIn::signIn, this)},
                                   {"ldata", {"s", "l", "r", "y", "a"}, leagueData},
                                   {"drafts", {"s", "l", "t", "r", "a"}, drafts},
                                   {"mockdraftleague", {"s", "l", "r", "y", "a"}, rooms},
                                   {"mockdraftteams", {"s", "l", "r", "a"}, roomTeams},
                                   {"mockdrafts", {"s", "l", "r", "a"}, roomDrafts},
                               });
    _gateway.addPlayerFeed("cbs", [this] { return cbs::players(season()); });
}

SiteOffer CbsStandIn::offer() const {
    return {.sampleSlots = {sampleSlot(SiteCode::CBS, SEASON_LEAGUE_ID, accountString(SEASON_LEAGUE_ID)),
                            sampleSlot(SiteCode::CBS, DRAFT_LEAGUE_ID, accountString(DRAFT_LEAGUE_ID))},
            .accountSetup = {{"cbsCredentials", credentials()}},
            .signIns = {{"CBS", USER, PASSWORD, QString(SEASON_LEAGUE_ID) + " or " + DRAFT_LEAGUE_ID}}};
}

QString CbsStandIn::accountString(const QString& leagueID) const {
    // The fields are the league, the user's team by its site number, an empty one and the
    // credentials. The empty field must stay, or the credentials would move up a place.
    return QStringList{leagueID, cbs::teamNumber(leagueWithID(leagueID).myTeam), "", credentials()}.join(':');
}

OrderedJson CbsStandIn::signIn(const Request& request) {
    if (request.query("c") != credentials())
        return Gateway::error("Wrong password or username");
    return {{"session", _gateway.openSession(SCRIPT)}};
}

OrderedJson CbsStandIn::roomDraft() {
    // The room has to catch up with the world's clock before the picks are read, or the answer
    // would show an earlier state.
    if (!_isRoomWaiting)
        _room.advanceTo(world().now());
    OrderedJson drafts = cbs::draft(season(), _room.league());
    // Put beside the "Round N" keys in the same object. The seats join them only while the room
    // waits.
    drafts["isdraftstarted"] = !_isRoomWaiting;
    if (_isRoomWaiting)
        drafts["mockdraftteams"] = cbs::roomSeats(_room.league());
    return drafts;
}

} // namespace tessellor::local
