/*
 * Loads a CBS league or mock-draft room into the league configuration, and fetches the team and
 * room lists for the link form. A load takes its session and league ID from the account string and
 * sends its requests through one exchange, which signs in where needed. A full load fetches the
 * player feed at the same time, and completes only when both the feed and the site's answers have
 * been read. The check and the room lists have exchanges of their own, so cancelling a load does
 * not touch them.
 */
#include "sites/cbs/client.h"

#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "platform/coerce.h"
#include "platform/exception_text.h"
#include "platform/pacing.h"
#include "server/account_profile.h"
#include "simulator/free_agents.h"
#include "sites/account_string.h"
#include "sites/cbs/authentication.h"
#include "sites/cbs/error_texts.h"
#include "sites/cbs/league_answer.h"
#include "sites/cbs/mock_room.h"
#include "sites/cbs/players.h"
#include "sites/cbs/scoring.h"
#include "sites/league_assembly.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace tessellor {
namespace {

using namespace cbs;
using gateway::slotKey;
using Field = CBSSSAuthentication::AccountField;

/// How often the league, or anything about a room, is asked for again after a transport failure.
constexpr int LEAGUE_REPEATS = 6;
// For answers that do arrive but hold no complete league, as opposed to transport failures.
constexpr int EMPTY_ANSWER_REPEATS = 5;
/// The same for the lighter requests: the draft, the players and the team list.
constexpr int LIGHT_REPEATS = 16;

constexpr auto ROOM_LIST = "mockdraftleague";
constexpr auto ROOM_TEAMS = "mockdraftteams";
constexpr auto ROOM_DRAFT = "mockdrafts";

constexpr double PROGRESS_AT_START = 0.2;
constexpr double PROGRESS_PER_STEP = 0.03448276;
constexpr int LEAGUE_STEPS = 8;
constexpr int PLAYER_STEPS = 2;

LeagueConfiguration& league() {
    return LeagueConfiguration::instance();
}

// Serves both a load and the link form's check, which is why session, league and slot are passed
// in and not read from `_load`. In developer mode the slot alone picks the snapshot.
QString leagueAddress(const QString& session, const QString& leagueID, int slotID) {
    const gateway::Key operation{"r", "ldata"};
    if (AccountProfile::isDeveloperMode())
        return gateway::snapshotAddress({operation, slotKey(slotID)});
    return gateway::address(
        gateway::CBS_SCRIPT,
        {{"s", gateway::orNull(session)}, {"l", leagueID}, operation, {"y", gateway::lastSeason()}, slotKey(slotID)});
}

void reportNoConnection(const QString& failure) {
    Global::utility().reportError(MODULE_ID, NO_CONNECTION, {failure});
}

void reportGatewayError(const QString& text) {
    Global::utility().reportError(MODULE_ID, GATEWAY_ERROR, {text});
}

void reportUnreadable(const std::exception& failure) {
    Global::utility().reportError(MODULE_ID, UNREADABLE_LEAGUE, {describeException(failure)});
}

} // namespace

// Clearing the account clears this object too, so that the check's session and team list do not
// outlast the account they came from.
CBSSS::CBSSS() : SiteClient(LeagueProvider::CBS), _signOff(AccountProfile::cleared().connect([this] { clear(); })) {}

void CBSSS::clear() {
    SiteClient::clear();
    cancelCheck();
    _roomListExchange.cancel();
    _roomTeamsExchange.cancel();
    _facts = {};
    _userLeagueID.clear();
    _dbLeagueID = 0;
    _checkSession.clear();
    _leagueTeams.clear();
}

void CBSSS::cancel() {
    _loadExchange.cancel();
    _playerLoader.cancel();
    // Also resets the count of missing room parts and the session, so the next load starts from
    // nothing.
    _load = {};
}

// ---- Starting and ending a load

void CBSSS::startLoad(const League& slot, LoadKind kind) {
    if (slot.isMockDraft())
        retrieveCBSMockdraftLeague(slot.accountNum, kind == LoadKind::DraftOnly, slot.leagueId);
    else
        retrieveCbsLeague(slot.accountNum, kind == LoadKind::DraftOnly, slot.leagueId);
}

void CBSSS::retrieveCbsLeague(const QString& accountNum, bool draftOnly, int dbLeagueID) {
    const bool hasNewCredentials = begin(accountNum, draftOnly, dbLeagueID);
    // New credentials force a sign-in even if the account string still holds a session, since that
    // session need not belong to them.
    send(draftOnly ? draftRequest() : leagueRequest(), hasNewCredentials || _load.session.isEmpty(), draftOnly);
}

void CBSSS::retrieveCBSMockdraftLeague(const QString& accountNum, bool draftOnly, int dbLeagueID) {
    begin(accountNum, draftOnly, dbLeagueID);
    _roomID = _load.leagueID;
    // Set before sending, because `onDraftLoaded` looks at it. A draft-only read leaves the other
    // facts as the last full load found them.
    _facts.isMockRoom = true;
    send(loadMockLeague(draftOnly), _load.session.isEmpty(), draftOnly);
}

// Fills `_load` from the account string, prepares the exchange and returns whether the slot
// brought credentials other than the account's. Must come before any request is sent, since the
// requests read `_load`.
bool CBSSS::begin(const QString& accountNum, bool draftOnly, int dbLeagueID) {
    beginLoad();
    setProgress(PROGRESS_AT_START);
    const AccountString account(accountNum);
    _load = {.leagueID = account.field(Field::LEAGUE_ID),
             .teamNumber = toInt(account.field(Field::TEAM_NUMBER)),
             .session = account.field(Field::SESSION),
             .slotID = dbLeagueID};

    SiteSignIns& signIns = AccountProfile::signIns();
    const QString credentials = account.value(Field::CREDENTIALS);
    // If the slot holds A and the account B, the account takes over A and the answer is true; the
    // next load of that slot finds A in both and gets false.
    const bool hasNewCredentials = !credentials.isEmpty() && credentials != signIns.cbsCredentials;
    if (hasNewCredentials) {
        signIns.cbsCredentials = credentials;
        AccountProfile::saveAccountSetup();
    }
    // Slots with the same credentials share the account's latest session.
    if (!credentials.isEmpty() && !account.value(Field::SESSION).isEmpty() && !signIns.cbsSessionID.isEmpty())
        _load.session = signIns.cbsSessionID;

    // These handlers apply to every request that the load sends through this exchange, including
    // the later one for a room's draft order.
    _loadExchange.begin({
        .slot = gateway::slotWithId(dbLeagueID, accountNum),
        .leagueID = _load.leagueID,
        .onFailed = [this] { giveUp(); },
        .onError =
            [this](const gateway::Error& error) {
                if (error.lowered() == ErrorText::WRONG_PASSWORD)
                    endCheck(false);
            },
        // The next read of the draft comes soon enough, and a dialog would be in the way.
        .onUnknownError = draftOnly ? Task([this] { completeLoad(); }) : Task(),
        .onSignedIn = [this] { _load.session = CBSSSAuthentication::instance().SessionID(); },
    });
    return hasNewCredentials;
}

void CBSSS::send(Request request, bool needsSignIn, bool draftOnly) {
    if (needsSignIn)
        _loadExchange.signInAndSend(std::move(request));
    else
        _loadExchange.send(std::move(request));
    // Starts right behind the first request instead of after its answer, so that both are under
    // way at once; `whenFeedIsThere` brings them together. A draft-only read does without the
    // feed.
    if (!draftOnly)
        loadPlayers();
}

void CBSSS::giveUp() {
    endCheck(false);
    failLoad();
}

// Runs a parsing step and turns an exception into a failed load with a message. On false the load
// has already ended, so a caller with more to do must return.
bool CBSSS::guarded(const Task& step) {
    try {
        step();
        return true;
    } catch (const std::exception& failure) {
        failLoad();
        reportUnreadable(failure);
        return false;
    }
}

// ---- A league

CBSSS::Request CBSSS::leagueRequest() {
    // A function rather than a finished address, so that a request sent after a sign-in carries
    // the new session from `_load`.
    return {.address = [this] { return leagueAddress(_load.session, _load.leagueID, _load.slotID); },
            .onPayload = std::bind_front(&CBSSS::onLeagueLoaded, this),
            .repeats = LEAGUE_REPEATS,
            .report = reportNoConnection};
}

CBSSS::Request CBSSS::draftRequest() {
    const auto address = [this] {
        const gateway::Key operation{"r", "drafts"};
        if (AccountProfile::isDeveloperMode())
            return gateway::snapshotAddress({operation, slotKey(_load.slotID)});
        // The team is sent counted from 1: our team 4 goes out as "5".
        return gateway::address(gateway::CBS_SCRIPT, {{"s", _load.session},
                                                      {"l", _load.leagueID},
                                                      {"t", QString::number(league().myTeamID() + 1)},
                                                      operation,
                                                      slotKey(_load.slotID)});
    };
    // The league ID is copied, so that the message names the league that was asked for even if
    // `_load` has been reset by then.
    return {.address = address,
            .onPayload = std::bind_front(&CBSSS::onDraftLoaded, this),
            .repeats = LIGHT_REPEATS,
            .report = [leagueID = _load.leagueID](const QString&) { reportNoAccess(leagueID); }};
}

void CBSSS::onLeagueLoaded(const OrderedJson& answer, const QByteArray& text) {
    // An answer can arrive whole and still lack the league, so this case is repeated under its own
    // limit and not treated as unreadable.
    if (!isLeagueComplete(member(answer, "ldata"))) {
        onLeagueLoadedTimeOutHandler(text);
        return;
    }
    // A repeat may have put up the warning that it is trying again, which no longer holds.
    if (_loadExchange.retryCount() > 0)
        Global::utility().hideError();
    // Must succeed before anything below: the rule report needs the league's positions, and
    // reading the players and the draft needs `_facts`.
    if (!guarded([&] { _facts = readLeague(answer, _load.teamNumber, league()); }))
        return;
    LeagueAssembly::reportUncountedRules(
        MODULE_ID, RULES_NOT_COUNTED, "CBS",
        cbs::uncountedRules(member(member(member(answer, "ldata"), "rules"), "scoringSystem"), league().positions()));
    addProgress(LEAGUE_STEPS * PROGRESS_PER_STEP);

    // The answer is captured by copy, because the feed may arrive long after this call has
    // returned and its reference has ended.
    whenFeedIsThere([this, answer](const auto& feed) {
        takeDraft(readPlayersAndDraft(answer, feed, _facts, league()));
        // Kept for `processKeepersXML`, which is called separately and has no answer of its own to
        // read.
        _lastYearDrafts = member(member(answer, "ldata"), "lastyeardrafts");
        addProgress(PLAYER_STEPS * PROGRESS_PER_STEP);
        completeLoad();
    });
}

void CBSSS::onLeagueLoadedTimeOutHandler(const QByteArray& text) {
    // Warns at the first empty answer only, not again at each repeat.
    if (_loadExchange.retryCount() == 0)
        Global::utility().reportWarning(MODULE_ID, TRYING_AGAIN);
    // True means that another attempt is on its way, so the load stays open; once the repeats are
    // used up, it fails and the raw answer goes into the report.
    if (_loadExchange.retry(EMPTY_ANSWER_REPEATS))
        return;
    failLoad();
    Global::utility().reportError(MODULE_ID, EMPTY_ANSWERS, {}, {}, {QString::fromUtf8(text)});
}

void CBSSS::onDraftLoaded(const OrderedJson& answer, const QByteArray& text) {
    // Kept before parsing, so the raw text is there even if the answer turns out to be unreadable.
    setDraftData(QString::fromUtf8(text));
    guarded([&] {
        const OrderedJson& drafts = member(answer, "drafts");
        // People come and go until a room's draft begins.
        const OrderedJson& seats = member(drafts, "mockdraftteams");
        // Once the draft has started, or if the answer has no seats, the teams stay as they are.
        if (_facts.isMockRoom && !toBool(member(drafts, "isdraftstarted")) && !seats.is_null()) {
            _mockTeamList = seats;
            UpdateTeamListTeamList(seats, _facts, league());
        }
        // Comes after the seats, so that picks are read against the teams as they now stand.
        takeDraft(parseDraftResultsXML(drafts, LoadKind::DraftOnly, _facts, league()));
        completeLoad();
    });
}

void CBSSS::takeDraft(DraftResults results) {
    // Players that the draft names but we do not know are added before the board is handed over,
    // so that its picks can be resolved.
    for (const QString& playerID : results.unknownPlayers)
        FreeAgents::instance().addFreeAgentByPlayerID(playerID);
    setNewPicks(std::move(results.board));
}

void CBSSS::processKeepersXML() {
    notePicksOnRosters(_lastYearDrafts, league());
}

// Searches the map backwards, since it leads from the CBS ID to ours: with an entry from 7 to 2,
// asking for team 2 gives 7. A team without an entry gives no value.
std::optional<int> CBSSS::getCBSTeamID(int teamID) const {
    const auto found = std::ranges::find_if(cbsToTeamId(), [&](const auto& entry) { return entry.second == teamID; });
    return found == cbsToTeamId().end() ? std::nullopt : std::optional(found->first);
}

// ---- The player feed

void CBSSS::loadPlayers() {
    // If the feed fails, the whole load fails, since neither a league nor a room can be completed
    // without it.
    _playerLoader.load({
        .address = [] { return gateway::playerFeedAddress("cbs"); },
        .idKey = "player_id",
        .repeats = LIGHT_REPEATS,
        .giveUp =
            [this](const QString& failure) {
                giveUp();
                reportNoConnection(failure);
            },
        .onError =
            [this](const gateway::Error& error) {
                giveUp();
                reportGatewayError(error.fatalText.isEmpty() ? error.text : error.fatalText);
            },
        .timeout = pace::CBS_PLAYER_FEED_TIMEOUT,
    });
}

void CBSSS::whenFeedIsThere(gateway::FeedLoader::Step step) {
    // The guard sits inside the callback because the step may run after the caller has returned,
    // when no guard of the caller's could catch its exception.
    _playerLoader.whenLoaded([this, step = std::move(step)](const auto& feed) { guarded([&] { step(feed); }); });
}

// ---- The link form's check

void CBSSS::loadTeam() {
    _checkExchange.begin({.slot = gateway::slotWithoutLeague(_dbLeagueID),
                          .leagueID = _userLeagueID,
                          .onFailed = [this] { failCheck(); },
                          .onError =
                              [this](const gateway::Error& error) {
                                  _teamList = TeamList::Failed;
                                  if (error.lowered() == ErrorText::WRONG_PASSWORD)
                                      endCheck(false);
                              }});
    // League and slot are copied, so a repeat asks for the same league even if the form has moved
    // on, while the session is read anew each time and noted in `_checkSession`.
    const auto address = [this, leagueID = _userLeagueID, slotID = _dbLeagueID] {
        // Set here and not once before sending, so that a repeat after an error turns the state
        // from failed back to loading.
        _teamList = TeamList::Loading;
        _checkSession = AccountProfile::signIns().cbsSessionID;
        return leagueAddress(_checkSession, leagueID, slotID);
    };
    _checkExchange.send({.address = address,
                         .onPayload = [this](const OrderedJson& answer, const QByteArray&) { onTeamsLoaded(answer); },
                         .repeats = LIGHT_REPEATS,
                         .report = reportNoConnection});
}

void CBSSS::cancelCheck() {
    _checkExchange.cancel();
    // Only a list still under way becomes failed; one that has been loaded stays usable.
    if (_teamList == TeamList::Loading)
        _teamList = TeamList::Failed;
}

void CBSSS::onTeamsLoaded(const OrderedJson& answer) {
    const OrderedJson& ldata = member(answer, "ldata");
    try {
        _leagueTeams = listedTeams(ldata);
    } catch (const std::exception& failure) {
        // Ends the check and not the load, which is why this does not go through `guarded`.
        failCheck();
        reportUnreadable(failure);
        return;
    }
    _leagueName = listedLeagueName(member(ldata, "rules"));
    _teamList = TeamList::Loaded;
    // The teams, the name and the state are in place before the check ends, so whoever is told of
    // the end can read them. An empty list counts as loaded, yet the check fails and the user is
    // told that there is no access.
    endCheck(!_leagueTeams.empty());
    if (_leagueTeams.empty())
        reportNoAccess(_userLeagueID);
}

void CBSSS::failCheck() {
    _teamList = TeamList::Failed;
    endCheck(false);
}

// ---- A mock-draft room

CBSSS::Request CBSSS::roomRequest(const QString& operation, const QString& roomID, int slotID,
                                  std::function<void(const OrderedJson&, const QByteArray&)> onPayload) {
    // Copies its arguments, as it is called after this function has returned. The session comes
    // from the account and not from `_load`, because the room lists are fetched outside a load.
    const auto address = [=] {
        std::vector<gateway::Key> keys{
            {"s", gateway::orNull(AccountProfile::signIns().cbsSessionID)}, {"l", roomID}, {"r", operation}};
        if (operation == ROOM_LIST)
            keys.push_back({"y", gateway::lastSeason()});
        keys.push_back(slotKey(slotID));
        return gateway::address(gateway::CBS_SCRIPT, keys);
    };
    return {address, std::move(onPayload), LEAGUE_REPEATS, reportGatewayError};
}

CBSSS::Request CBSSS::loadMockLeague(bool draftOnly) {
    // A repeated read of a room's draft is handled by the same code as a league's; only a full
    // load reads the room itself.
    if (draftOnly)
        return roomRequest(ROOM_DRAFT, _roomID, _load.slotID, std::bind_front(&CBSSS::onDraftLoaded, this));
    return roomRequest(ROOM_TEAMS, _roomID, _load.slotID,
                       [this](const OrderedJson& answer, const QByteArray&) { onMockLeagueLoaded(answer); });
}

void CBSSS::onMockLeagueLoaded(const OrderedJson& answer) {
    _mockTeamList = member(answer, "mockdraftteams");
    // Starts the facts afresh apart from the flag, so that nothing from the league or room loaded
    // before is mixed in.
    _facts = {.isMockRoom = true};
    if (!guarded([&] { parseRoom(answer, _isPPRLeague, _facts, league()); }))
        return;

    // Set before either part is started, because a part may finish at once, for instance when the
    // feed is already there. The draft order and the players can arrive in either order: the count
    // goes from 2 to 1 to 0, and the second one completes the load.
    _load.roomPartsMissing = 2;
    mockDraftOrderRequest();
    whenFeedIsThere([this](const auto& feed) {
        parsePlayersListXML(feed, league());
        addProgress(PROGRESS_PER_STEP);
        // Not reached if reading the players throws; the count then stays above 0 and the failed
        // load is not completed as well.
        finishRoomPart();
    });
}

void CBSSS::mockDraftOrderRequest() {
    _loadExchange.send(
        roomRequest(ROOM_DRAFT, _load.leagueID, _load.slotID, [this](const OrderedJson& answer, const QByteArray&) {
            assignDraftPicks(member(answer, "drafts"), _facts, league());
            finishRoomPart();
        }));
}

void CBSSS::finishRoomPart() {
    if (--_load.roomPartsMissing == 0)
        completeLoad();
}

void CBSSS::loadMockLeagueList() {
    // Null until the answer is there, so that an earlier list is not taken for the new one.
    _mockLeagueList = nullptr;
    beginChoosing(_roomListExchange);
    _roomListExchange.send(roomRequest(
        ROOM_LIST, CBSSSAuthentication::NO_LEAGUE, _dbLeagueID,
        [this](const OrderedJson& answer, const QByteArray&) { _mockLeagueList = member(answer, "mockdraftleague"); }));
}

void CBSSS::loadMockTeamList() {
    _mockTeamList = nullptr;
    beginChoosing(_roomTeamsExchange);
    _roomTeamsExchange.send(
        roomRequest(ROOM_TEAMS, _roomID, _dbLeagueID, [this](const OrderedJson& answer, const QByteArray&) {
            _mockTeamList = member(answer, "mockdraftteams");
            _myMockTeamId = toInt(member(answer, "myteamid"));
        }));
}

// Both room lists start this way: the slot is one without a league, as none has been linked yet,
// and a failure ends the form's check, not a load.
void CBSSS::beginChoosing(Exchange& exchange) {
    exchange.begin({.slot = gateway::slotWithoutLeague(_dbLeagueID), .leagueID = _roomID, .onFailed = [this] {
                        endCheck(false);
                    }});
}

} // namespace tessellor
