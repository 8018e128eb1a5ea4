#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "platform/coerce.h"
#include "platform/encoding.h"
#include "platform/pacing.h"
#include "server/account_profile.h"
#include "sites/account_string.h"
#include "sites/espn/authentication.h"
#include "sites/espn/client.h"
#include "sites/espn/league_settings.h"
#include "sites/espn/mock_room.h"

#include <utility>

// A full load of a room asks for its teams, then for its token, then for its draft. Later reads ask for the draft
// alone.
namespace tessellor {
namespace {

using namespace espn;

/// A room whose draft has been unavailable more often than this in a row has closed.
constexpr int UNAVAILABLE_LIMIT = 5;

LeagueConfiguration& league() {
    return LeagueConfiguration::instance();
}

QString addressOf(const std::vector<gateway::Key>& keys) {
    return gateway::address(gateway::ESPN_SCRIPT, keys);
}

} // namespace

std::vector<gateway::Key> ESPN::roomKeys(const char* operation, std::vector<gateway::Key> keys) const {
    const SiteSignIns& signIns = AccountProfile::signIns();
    keys.insert(keys.begin(), {"s", gateway::orNull(signIns.espnSessionID)});
    keys.insert(keys.end(),
                {{"c", gateway::orNull(signIns.espnCredentials)}, {"r", operation}, gateway::slotKey(_dbLeagueID)});
    return keys;
}

std::vector<gateway::Key> ESPN::seatKeys(const char* operation) const {
    return roomKeys(operation, {{"l", _room.id}, {"t", _room.team}});
}

// ---- Loading a room

void ESPN::retrieveMockLeague(const QString& accountNum, bool draftOnly, int dbLeagueID) {
    using Field = espnAuthenitication::RoomAccountField;
    begin(accountNum, draftOnly, dbLeagueID, true);
    const AccountString account(accountNum);
    _room.id = account.field(Field::ROOM_ID);
    _room.team = account.field(Field::ROOM_TEAM);
    if (!draftOnly)
        _room.status = RoomStatus::Waiting;

    // A slot that ends before the session's field leaves the matter to the account.
    const bool hasSessionField = accountNum.count(':') >= Field::ROOM_SESSION;
    chooseSession(account.field(Field::ROOM_SESSION), account.value(Field::ROOM_CREDENTIALS));
    send(draftOnly ? resultRequest() : teamListRequest([this] { onRoomTeamsLoaded(); }),
         hasSessionField && _load.session.isEmpty());
}

ESPN::Request ESPN::teamListRequest(Task next) {
    _room.teamList = nullptr;
    const auto onPayload = [this, next = std::move(next)](const OrderedJson& answer, const QByteArray&) {
        _room.teamList = member(answer, "mockdraftteamlist");
        _room.myTeamNumber = toInt(member(answer, "mymockteamid"));
        next();
        return true;
    };
    const auto report = [](const QString&) { Global::utility().reportError(MODULE_ID, NO_ROOM_TEAMS); };
    return {.address =
                [this] {
                    return addressOf(roomKeys("mockdraftteams", {{"l", _room.id}}));
                },
            .onPayload = onPayload,
            .onFault = {.areAnnounced = true, .report = report}};
}

void ESPN::onRoomTeamsLoaded() {
    if (elements(_room.teamList).empty()) {
        giveUp(LEAGUE_ERROR, "The room has no teams");
        return;
    }
    guarded([this] {
        loadMockLeague(_room.teamList, _room.team, _room.isPPR, league());
        setDraftLimitSeconds(SHORTEST_PICK_SECONDS);
        _loadExchange.send(tokenRequest());
    });
}

ESPN::Request ESPN::tokenRequest() {
    return {.address = [this] { return addressOf(seatKeys("mockdrafttoken")); },
            .onPayload = [this](const OrderedJson& answer, const QByteArray&) { return onTokenGenerated(answer); },
            .onFault = Repeats::endingIn(LEAGUE_ERROR)};
}

bool ESPN::onTokenGenerated(const OrderedJson& answer) {
    _room.token = toText(member(answer, "mockdrafttoken"));
    if (_room.token.isEmpty() || _room.token == "null") {
        _loadExchange.repeat(Repeats::endingIn(LEAGUE_ERROR), "The room gave no token");
        return false;
    }
    guarded([&] {
        renameRoomTeams(toText(member(answer, "mockdraftteamlist")), league());
        _loadExchange.send(resultRequest());
    });
    return true;
}

ESPN::Request ESPN::resultRequest() {
    const auto onPayload = [this](const OrderedJson& answer, const QByteArray&) {
        onloadMockdraftResult(answer);
        return true;
    };
    // A draft that is being followed is not given up for a bad connection.
    return {.address = [this] { return addressOf(seatKeys("mockdraftresult")); },
            .onPayload = onPayload,
            .onFault = _load.kind == LoadKind::Full ? Repeats::endingIn(LEAGUE_ERROR) : Repeats{}};
}

void ESPN::onloadMockdraftResult(const OrderedJson& answer) {
    if (_load.kind == LoadKind::Full) {
        whenFeedIsThere([this, answer](const auto& feed) {
            _facts = {.players = processPlayerInfo(feed, {}, league())};
            takeRoomBoard(answer);
        });
    } else if (_facts.players.isEmpty()) {
        completeLoad();
    } else {
        guarded([&] { takeRoomBoard(answer); });
    }
}

void ESPN::takeRoomBoard(const OrderedJson& answer) {
    finish(parseMockDraftResults(answer, _load.kind, _facts, league()));
    if (!newPicks().empty()) {
        _room.status = RoomStatus::Drafting;
        _room.unavailableCount = 0;
    }
}

void ESPN::noteDraftUnavailable() {
    if (++_room.unavailableCount > UNAVAILABLE_LIMIT && _room.status == RoomStatus::Drafting)
        _room.status = RoomStatus::Closed;
}

// ---- Choosing a room

void ESPN::loadMockLeagueList() {
    _room.leagueList = nullptr;
    beginChoosing(_roomListExchange);
    _roomListExchange.send(roomListRequest());
}

ESPN::Request ESPN::roomListRequest() {
    const auto onPayload = [this](const OrderedJson& answer, const QByteArray&) {
        const QString updated = toText(member(member(answer, "processingTime"), "lastupdated"));
        if (updated == _room.leagueListUpdated) {
            _roomListExchange.sendLater(pace::ESPN_ROOM_LIST_GAP, roomListRequest());
        } else {
            _room.leagueList = member(answer, "mockleagueList");
            _room.leagueListUpdated = updated;
        }
        return true;
    };
    return {.address = [this] { return addressOf(roomKeys("mockdraftleagues", {})); },
            .onPayload = onPayload,
            .onFault = {.areAnnounced = true}};
}

void ESPN::loadMockTeamList() {
    beginChoosing(_roomTeamsExchange);
    _roomTeamsExchange.send(teamListRequest([] {}));
}

void ESPN::beginChoosing(Exchange& exchange) const {
    exchange.begin({.slot = gateway::slotWithoutLeague(_dbLeagueID), .isRoom = true});
}

void ESPN::SendPromotionMessage(const QString& text) {
    if (!text.isEmpty())
        _room.promotion = text;
    std::vector<gateway::Key> keys = seatKeys("promotion");
    keys.insert(keys.end(), {{"token", gateway::orNull(_room.token)}, {"msg", percentEncoded(_room.promotion)}});
    _promotion = HttpClient::instance().send({.url = addressOf(keys), .sendOnce = true}, [](const HttpResponse&) {});
}

} // namespace tessellor
