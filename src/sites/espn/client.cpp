#include "sites/espn/client.h"

#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "platform/exception_text.h"
#include "platform/pacing.h"
#include "server/account_profile.h"
#include "sites/account_string.h"
#include "sites/espn/authentication.h"
#include "sites/espn/league_answer.h"
#include "sites/league_assembly.h"

#include <algorithm>
#include <utility>

namespace tessellor {
namespace {

using namespace espn;

constexpr double PROGRESS_AT_START = 0.2;
constexpr double PROGRESS_PER_POLL = 0.001;

LeagueConfiguration& league() {
    return LeagueConfiguration::instance();
}

/// Without a stored list there is no telling.
bool mayExist(const QString& leagueID) {
    const std::vector<ListedLeague> leagues = storedLeagues();
    return leagues.empty() || std::ranges::find(leagues, leagueID, &ListedLeague::leagueId) != leagues.end();
}

} // namespace

ESPN::ESPN()
    : SiteClient(LeagueProvider::ESPNSS, PROGRESS_PER_POLL), _signOff(AccountProfile::cleared().connect([this] {
          clear();
          _room = {};
      })) {}

void ESPN::clear() {
    SiteClient::clear();
    _roomListExchange.cancel();
    _roomTeamsExchange.cancel();
    _facts = {};
    _dbLeagueID = 0;
}

void ESPN::cancel() {
    _loadExchange.cancel();
    _playerLoader.cancel();
    _load = {};
}

// ---- Starting and ending a load

void ESPN::startLoad(const League& slot, LoadKind kind) {
    if (slot.isMockDraft())
        retrieveMockLeague(slot.accountNum, kind == LoadKind::DraftOnly, slot.leagueId);
    else
        retrieveESPNLeague(slot.accountNum, kind == LoadKind::DraftOnly, slot.leagueId);
}

void ESPN::retrieveESPNLeague(const QString& accountNum, bool draftOnly, int dbLeagueID) {
    begin(accountNum, draftOnly, dbLeagueID, false);
    const AccountString account(accountNum);
    const QString leagueID = account.field(espnAuthenitication::LEAGUE_ID);
    if (!mayExist(leagueID)) {
        giveUp(LEAGUE_GONE, leagueID);
        return;
    }
    _load.leagueID = leagueID;
    chooseSession(account.field(espnAuthenitication::SESSION), account.value(espnAuthenitication::CREDENTIALS));
    send(draftOnly ? draftRequest() : leagueRequest(), _load.session.isEmpty());
}

void ESPN::begin(const QString& accountNum, bool draftOnly, int dbLeagueID, bool isRoom) {
    beginLoad();
    setProgress(PROGRESS_AT_START);
    _dbLeagueID = dbLeagueID;
    _load.kind = draftOnly ? LoadKind::DraftOnly : LoadKind::Full;
    _loadExchange.begin({
        .slot = gateway::slotWithId(dbLeagueID, accountNum),
        .isRoom = isRoom,
        .error = errorOfLoad(),
        .onFailed = [this] { failLoad(); },
        .onSignedIn = [this] { _load.session = espnAuthenitication::instance().SessionID(); },
        .onDraftUnavailable = [this] { noteDraftUnavailable(); },
    });
}

/// Slots with the account's credentials share its latest session. A slot with others makes those the account's.
void ESPN::chooseSession(const QString& slotSession, const QString& slotCredentials) {
    SiteSignIns& signIns = AccountProfile::signIns();
    _load.session = slotSession;
    if (slotCredentials.isEmpty())
        return;
    if (slotCredentials == signIns.espnCredentials) {
        _load.session = signIns.espnSessionID;
    } else {
        signIns.espnCredentials = slotCredentials;
        AccountProfile::saveAccountSetup();
    }
}

void ESPN::send(Request request, bool needsSignIn) {
    if (needsSignIn)
        _loadExchange.signInAndSend(std::move(request));
    else
        _loadExchange.send(request);
    if (_load.kind == LoadKind::Full)
        loadPlayers();
}

Message ESPN::errorOfLoad() const {
    return _load.kind == LoadKind::Full ? LEAGUE_ERROR : DRAFT_ERROR;
}

void ESPN::giveUp(Message error, const QString& reason) {
    failLoad();
    Global::utility().reportError(MODULE_ID, error, {reason});
}

void ESPN::guarded(const Task& step) {
    try {
        step();
    } catch (const std::exception& failure) {
        giveUp(errorOfLoad(), describeException(failure));
    }
}

void ESPN::finish(SiteDraftBoard board) {
    setNewPicks(std::move(board));
    if (_load.kind == LoadKind::Full)
        setProgress(1);
    completeLoad();
}

// ---- A league

ESPN::Request ESPN::leagueRequest() {
    const auto address = [this] {
        return gateway::address(gateway::ESPN_SCRIPT,
                                {{"s", _load.session},
                                 {"l", _load.leagueID},
                                 {"c", gateway::orNull(AccountProfile::signIns().espnCredentials)},
                                 {"r", "ldata"},
                                 {"y", gateway::lastSeason()},
                                 gateway::slotKey(_dbLeagueID)});
    };
    return {.address = address,
            .onPayload = [this](const OrderedJson& answer, const QByteArray&) { return onLeagueLoaded(answer); },
            .onFault = Repeats::ofTimeOuts(),
            .timeout = pace::ESPN_LEAGUE_TIMEOUT};
}

ESPN::Request ESPN::draftRequest() {
    const auto address = [this] {
        const gateway::Key operation{"r", "draft"};
        if (AccountProfile::isDeveloperMode())
            return gateway::snapshotAddress({operation, gateway::slotKey(_dbLeagueID)});
        return gateway::address(gateway::ESPN_SCRIPT, {{"s", _load.session},
                                                       {"l", _load.leagueID},
                                                       {"t", QString::number(league().myTeamID() + 1)},
                                                       operation,
                                                       gateway::slotKey(_dbLeagueID)});
    };
    const auto onPayload = [this](const OrderedJson& answer, const QByteArray& text) {
        onDraftLoaded(answer, text);
        return true;
    };
    return {
        address, onPayload, {.report = [](const QString&) { Global::utility().reportError(MODULE_ID, DRAFT_ERROR); }}};
}

bool ESPN::onLeagueLoaded(const OrderedJson& answer) {
    if (!isLeagueComplete(answer)) {
        _loadExchange.repeat(Repeats::ofTimeOuts(), "");
        return false;
    }
    Global::utility().hideError();
    guarded([&] {
        _facts = readLeague(answer, league());
        LeagueAssembly::reportUncountedRules(MODULE_ID, RULES_NOT_COUNTED, "ESPN", _facts.uncountedRules);
        setDraftLimitSeconds(_facts.secondsPerPick);
        whenFeedIsThere(
            [this, answer](const auto& feed) { finish(readPlayersAndDraft(answer, feed, _facts, league())); });
    });
    return true;
}

void ESPN::onDraftLoaded(const OrderedJson& answer, const QByteArray& text) {
    setDraftData(QString::fromUtf8(text));
    guarded([&] { finish(readDraft(answer, _facts, league())); });
}

// ---- The player feed

void ESPN::loadPlayers() {
    _playerLoader.load({
        .address = [] { return timeStamped(gateway::playerFeedAddress("espn")); },
        .idKey = "playerId",
        .repeats = RETRY_LIMIT,
        .giveUp = [this](const QString& failure) { giveUp(PLAYERS_ERROR, failure); },
    });
}

void ESPN::whenFeedIsThere(gateway::FeedLoader::Step step) {
    _playerLoader.whenLoaded([this, step = std::move(step)](const auto& feed) { guarded([&] { step(feed); }); });
}

} // namespace tessellor
