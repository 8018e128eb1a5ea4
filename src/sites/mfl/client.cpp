/*
 * Loads a MyFantasyLeague league into the shared LeagueConfiguration through a chain of requests,
 * each sent by the handler of the one before: settings, free agents, playoff brackets, players,
 * NFL schedule, weekly results, rosters, draft, rules and, where known, last season's draft. What
 * later steps need gathers in _loaded, so the order matters. A full load first sets the league
 * before aside, and a draft-only load goes straight to the draft. The check of a league ID uses a
 * request of its own and leaves the loaded league alone.
 */
#include "sites/mfl/client.h"

#include "league/calendar/nfl_week.h"
#include "league/services/event_log.h"
#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "platform/coerce.h"
#include "platform/look_up.h"
#include "platform/pacing.h"
#include "server/account_profile.h"
#include "sites/account_string.h"
#include "sites/league_assembly.h"
#include "sites/mfl/rosters.h"
#include "sites/mfl/scoring.h"
#include "sites/mfl/weekly_results.h"

#include <algorithm>
#include <map>

namespace tessellor {

namespace {

enum Message {
    UNKNOWN_LEAGUE = 1,
    LEAGUE_UNREACHABLE = 4,
    DRAFT_UNREACHABLE = 5,
    NO_LAST_SEASON = 7,
    PLAYERS_MISSING = 8,
    NOT_A_MOCK_LEAGUE = 9,
    SITE_REFUSED = 10,
    RULES_NOT_COUNTED = 11,
    PLAYERS_UNLISTED = 12,
};

// The places of the parts within a slot's account string, as startLoad reads them.
enum AccountField { LEAGUE_FIELD, FRANCHISE_FIELD, CREDENTIALS_FIELD };

constexpr double FIRST_PROGRESS = 0.14285714;
constexpr double STEP_PROGRESS = 0.142857;

constexpr int RETRIES = 21;
constexpr int LAST_SEASON_RETRIES = 6;
/// Now and then the site sends a list of players that is cut short, or lacks their stats IDs.
constexpr int THIN_PLAYER_LISTS = 30;
constexpr std::size_t FEWEST_PLAYERS = 250;

RetryPolicy retries() {
    return {RETRIES, pace::MFL_RETRY_GAP};
}

LeagueConfiguration& league() {
    return LeagueConfiguration::instance();
}

void trace(const char* name, const char* event) {
    Global::utility().writeTraceOutput(QString("MyFantasyLeague ") + name + event);
}

// Nothing happens until the returned function is called, so the trace line and the time stamp
// belong to that moment and not to the set-up.
std::function<HttpRequest()> requestFor(const QString& address, const char* traceName) {
    return [=] {
        trace(traceName, " Initiated at");
        return HttpRequest{.url = timeStamped(address)};
    };
}

/// What an export holds, in words; `query` is as the request gives it.
QString describeExport(const QString& query) {
    static const std::map<QString, QString> words{
        {"freeAgents", "free agents"},
        {"playoffBrackets", "playoff brackets"},
        {"players", "players"},
        {"nflSchedule", "NFL schedule"},
        {"weeklyResults", "weekly results"},
        {"rosters", "rosters"},
        {"draftResults", "draft"},
        {"rules", "scoring rules"},
        {"league", "settings"},
    };
    // "players&DETAILS=1" is looked up as "players". A type that is not in the table is shown
    // under its own name.
    const QString type = query.section('&', 0, 0);
    return lookUp(words, type).value_or(type);
}

// Unlike fetch, this does not stop at an error document, so a refusal of last season's draft
// reaches the handler and does not fail the load.
template <class Parse, class Handler>
auto readerFor(const char* traceName, Parse parse, Handler handler) {
    return [traceName, read = parsedWith(parse, handler)](const QByteArray& answer) {
        trace(traceName, " Returned at");
        return read(answer);
    };
}

/// A slot can be older than a change of password, so its credentials only fill a gap or replace those of another
/// user. There is no telling of a gap until the account's set-up has been read.
void adoptCredentials(const QString& credentials) {
    QString& stored = AccountProfile::signIns().mflCredentials;
    const bool mayBeOnServer = AccountProfile::isSignedIn() && !AccountProfile::loadCompleted();
    // Once something is stored, only the user name is compared: the same user with a different
    // password in the slot keeps what is stored.
    const bool isNews = stored.isEmpty()
                            ? !mayBeOnServer
                            : Global::decodeCredentials(stored).user != Global::decodeCredentials(credentials).user;
    if (credentials.isEmpty() || !isNews)
        return;
    stored = credentials;
    AccountProfile::saveAccountSetup();
}

bool isLinkingMockDraft() {
    // A selected slot settles the question by itself. The account's type is asked only for a guest
    // without one.
    if (const LeaguePtr slot = AccountProfile::selectedLeague())
        return slot->isMockDraft();
    return AccountProfile::isGuestUser() && AccountProfile::getType() == SlotKind::MockDraft;
}

} // namespace

/// A load that ends without a league leaves the one before as it was: the screens, the draft updater and the senders
/// go on with it, and the next load starts from it.
struct MyFantasyLeague::Replaced {
    LeagueConfiguration::Snapshot league;
    LoadedLeague loaded;
    std::optional<mfl::DraftReader> draft; ///< It reads through `_loaded`, so it works again once that is back.
    SiteDraftBoard newPicks;
    QString draftData;
    int draftLimitSeconds = 0;
};

// A check that is still running when the account is cleared is cancelled, so its result cannot
// turn up for the next user.
MyFantasyLeague::MyFantasyLeague()
    : SiteClient(LeagueProvider::MY_FANTASY_LEAGUE),
      _signOff(AccountProfile::cleared().connect([this] { _check.cancel(); })) {}

// Defined here because the struct Replaced, which a unique_ptr member holds, is complete only in
// this file.
MyFantasyLeague::~MyFantasyLeague() = default;

void MyFantasyLeague::startLoad(const League& slot, LoadKind kind) {
    const AccountString account(slot.accountNum);
    adoptCredentials(account.value(CREDENTIALS_FIELD));
    retrieveMflLeague(account.field(LEAGUE_FIELD), account.field(FRANCHISE_FIELD), kind);
}

void MyFantasyLeague::cancel() {
    _load.cancel();
    // The count runs over several answers of one load. Left as it was, it would cost the next load
    // some of its tries.
    _retryPlayerCount = 0;
    putBackReplaced();
}

void MyFantasyLeague::clear() {
    // Dropped first, so that a cancel during the base class's clear would find nothing to put
    // back.
    _replaced.reset();
    SiteClient::clear();
    _draft.reset();
    _loaded = {};
}

void MyFantasyLeague::holdReplaced() {
    _replaced = std::make_unique<Replaced>(Replaced{.league = league().snapshot(),
                                                    .loaded = std::exchange(_loaded, {}),
                                                    .draft = std::move(_draft),
                                                    .newPicks = newPicks(),
                                                    .draftData = draftData(),
                                                    .draftLimitSeconds = draftLimitSeconds()});
    // Moving out of an optional leaves it holding a moved-from reader. Without the reset, tests of
    // _draft would still find one.
    _draft.reset();
}

void MyFantasyLeague::putBackReplaced() {
    // Taking the pointer empties the member, so a second call, or one after a finished load, does
    // nothing.
    const std::unique_ptr<Replaced> replaced = std::move(_replaced);
    if (!replaced)
        return;
    league().restore(std::move(replaced->league));
    _loaded = std::move(replaced->loaded);
    // By now _loaded is back in place, which the returning reader depends on.
    _draft.reset();
    if (replaced->draft)
        _draft.emplace(std::move(*replaced->draft));
    setNewPicks(std::move(replaced->newPicks));
    setDraftData(replaced->draftData);
    setDraftLimitSeconds(replaced->draftLimitSeconds);
}

void MyFantasyLeague::retrieveMflLeague(const QString& leagueId, const QString& teamId, LoadKind kind) {
    beginLoad();
    // A draft-only load sets nothing aside, because it goes on using the players and units already
    // in _loaded.
    if (kind == LoadKind::Full)
        holdReplaced();
    _loaded.key = mfl::LeagueKey::parse(leagueId);
    _loaded.myFranchise = teamId;
    if (kind == LoadKind::DraftOnly)
        loadDraftResults(kind);
    else
        loadLeague();
}

QString MyFantasyLeague::getMFLPlayerID(const QString& playerID) const {
    return _loaded.players.siteID(basePlayerID(playerID));
}

QString MyFantasyLeague::getMFLTeamID(int teamID) {
    // Our teams count from 0 and the site's from 1, in four digits: team 0 is "0001" and team 11
    // is "0012".
    return QString::number(teamID + 1).rightJustified(4, '0');
}

void MyFantasyLeague::setLastYearsDraftBoard() {
    // Last season's draft is there only if the load found and could read it. Its absence is
    // reported just for a dynasty slot whose league has keepers; in other cases nothing happens.
    if (_draft && _loaded.lastSeasonsDraft)
        _draft->applyPickNumbers(*_loaded.lastSeasonsDraft);
    else if (AccountProfile::getType() == SlotKind::Dynasty && league().isKeeperLeague())
        Global::utility().reportError(moduleID, NO_LAST_SEASON);
}

QString MyFantasyLeague::exportAddress(const mfl::LeagueKey& key, const QString& query) const {
    // The league's own host is learned from its history in readHistory. Until then requests go to
    // the main address.
    return key.exportAddress(_ownHost.isEmpty() ? mfl::mainAddress() : _ownHost, query);
}

// ---- The chain

template <class Parse, class Handler>
void MyFantasyLeague::fetch(const QString& query, const char* traceName, Parse parse, Handler handler) {
    const auto accept = [=, this](const auto& answer) {
        // The first request shares its retries with the second, as that for the draft does with the rules.
        if (query != "league")
            _load.resetRetryCount();
        handler(answer);
    };
    const auto read = [=, this](const QByteArray& answer) {
        trace(traceName, " Returned at");
        // The refusal is tested first, since most parsers would read an error document as an
        // answer with nothing in it. Bytes that do not parse give false, which leaves the request
        // to its retries.
        return refused(query, answer) || parsedWith(parse, accept)(answer);
    };
    _load.send({.request = requestFor(exportAddress(_loaded.key, query), traceName),
                .read = read,
                .retry = retries(),
                .giveUp = [this](const auto& failure) { giveUp(LEAGUE_UNREACHABLE, failure.address); }});
}

// The parameter is taken by value because callers pass parts of _loaded, which failing the load
// may replace before the report is made.
void MyFantasyLeague::giveUp(int errorNumber, QString parameter) {
    failLoad();
    Global::utility().reportError(moduleID, errorNumber, {std::move(parameter)});
}

/// An error document is the site's last word on the request: asking again would only bring it again, and a league
/// without the part that was refused is no league to give advice on.
bool MyFantasyLeague::refused(const QString& query, const QByteArray& answer) {
    const std::optional<QString> siteText = mfl::errorText(answer);
    if (!siteText)
        return false;
    // A rate limit or a fault of the site refuses the league request as well: only its own words tell them apart.
    if (query == "league" && mfl::saysLeagueIsUnknown(*siteText, _loaded.key.id)) {
        giveUp(UNKNOWN_LEAGUE, _loaded.key.id);
        return true;
    }
    failLoad();
    Global::utility().reportError(moduleID, SITE_REFUSED, {*siteText, describeExport(query)});
    return true;
}

void MyFantasyLeague::loadLeague() {
    setProgress(FIRST_PROGRESS);
    fetch("league", "League Request", mfl::parseLeague, [this](const mfl::LeagueAnswer& answer) {
        // A document without a league name is treated as the answer for a league that does not
        // exist.
        if (answer.name.isEmpty()) {
            giveUp(UNKNOWN_LEAGUE, _loaded.key.id);
            return;
        }
        // The player index, the rosters and the draft reader all use these units, so the settings
        // have to be applied before any of them.
        _loaded.units = mfl::applyLeagueSettings(league(), answer, _loaded.myFranchise);
        _loaded.isAllPlay = answer.isAllPlay;
        setDraftLimitSeconds(answer.draftLimitSeconds);
        // This comes before the next request, which can then already go to the league's own host.
        readHistory(answer.history);
        addProgress(STEP_PROGRESS);
        loadFreeAgents();
    });
}

void MyFantasyLeague::readHistory(const std::vector<mfl::HistoryEntry>& history) {
    // For the season 2016, the entry for 2016 may supply the league's host, and the entry for 2015
    // supplies the page of last season's draft.
    const int year = toInt(_loaded.key.year);
    _loaded.lastSeason.reset();
    for (const mfl::HistoryEntry& entry : history) {
        std::optional<mfl::HomePage> page = mfl::HomePage::parse(entry.url);
        if (!page)
            continue;
        // A host that is already known is kept. The sum below is done in 64 bits because the year
        // comes from the site, and adding 1 to the largest int would overflow.
        if (toInt(entry.year) == year && _ownHost.isEmpty() && page->site != mfl::mainAddress())
            _ownHost = page->site;
        else if (qint64{toInt(entry.year)} + 1 == year)
            _loaded.lastSeason = std::move(page);
    }
}

void MyFantasyLeague::loadFreeAgents() {
    fetch("freeAgents", "Free Agent", mfl::parseLockedPlayers, [this](const QSet<QString>& locked) {
        // Kept until the list of players arrives, since the index takes both together.
        _loaded.lockedPlayers = locked;
        loadPlayoffBrackets();
    });
}

void MyFantasyLeague::loadPlayoffBrackets() {
    fetch("playoffBrackets", "Playoff Bracket", mfl::parsePlayoffBrackets, [this](const auto& brackets) {
        mfl::applyPlayoffBrackets(league(), brackets);
        addProgress(STEP_PROGRESS);
        loadPlayers();
    });
}

void MyFantasyLeague::loadPlayers() {
    fetch("players&DETAILS=1", "Players Request", mfl::parsePlayersXML, [this](const auto& rows) {
        switch (acceptPlayers(rows)) {
        // fetch has just reset the request's own retry count, because the thin list did parse. It
        // is _retryPlayerCount that keeps this from going on forever.
        case PlayerList::AskAgain: _load.resend(pace::MFL_RETRY_GAP); return;
        case PlayerList::Missing: giveUp(PLAYERS_MISSING, QString(_load.address())); return; // It goes with the load.
        case PlayerList::Usable: break;
        }
        // Kept for acceptRosters, which names this address in its error when _load has long moved
        // on to other requests.
        _loaded.playersAddress = _load.address();
        // The index starts afresh with the units of this league. Weekly results, rosters and the
        // draft look players up in it, so they can only follow.
        _loaded.players = mfl::PlayerIndex(_loaded.units.uniquifiers);
        _loaded.players.load(league(), rows, _loaded.lockedPlayers);
        addProgress(STEP_PROGRESS);
        loadNflSchedule();
    });
}

MyFantasyLeague::PlayerList MyFantasyLeague::acceptPlayers(const std::vector<mfl::PlayerRow>& rows) {
    const bool hasStatsIDs = std::ranges::any_of(rows, [](const auto& row) { return !row.statsID.isEmpty(); });
    // A list must pass both tests: 249 rows with stats IDs are too few, and 5000 rows without a
    // single stats ID are no better.
    if (rows.size() >= FEWEST_PLAYERS && hasStatsIDs) {
        _retryPlayerCount = 0;
        return PlayerList::Usable;
    }
    // Thin lists 1 to 29 are asked for again. At the 30th, 30 < 30 is false, and the code below
    // settles for the list or gives up.
    if (++_retryPlayerCount < THIN_PLAYER_LISTS)
        return PlayerList::AskAgain;
    _retryPlayerCount = 0;
    // Without stats IDs no player could be projected, and without players every roster would be empty. A list cut short
    // still serves the players that it has: the rosters tell whether that is enough, and the user hears of it then.
    if (!hasStatsIDs)
        return PlayerList::Missing;
    EventLog::instance().append("MyFantasyLeague list of players cut short: " + QString::number(rows.size()) +
                                " players\n");
    return PlayerList::Usable;
}

void MyFantasyLeague::loadNflSchedule() {
    const QString query = "nflSchedule&W=" + QString::number(adviceWeek());
    fetch(query, "Nfl Schedule Request", mfl::parseNflScheduleXML, [this](const QSet<QString>& playing) {
        // The weekly results are applied with this set, so the schedule has to be read before
        // them.
        _loaded.teamsPlaying = playing;
        loadWeeklyResults();
    });
}

void MyFantasyLeague::loadWeeklyResults() {
    fetch("weeklyResults&W=YTD", "Weekly Results Request", mfl::parseWeeklyResultsXML, [this](const auto& weeks) {
        mfl::applyWeeklyResults(league(), weeks, {_loaded.players, _loaded.isAllPlay, _loaded.teamsPlaying});
        addProgress(STEP_PROGRESS);
        loadRosters();
    });
}

void MyFantasyLeague::loadRosters() {
    fetch("rosters", "Rosters Request", mfl::parseRostersXML, [this](const auto& rosters) {
        // When the answer is no, acceptRosters has already failed the load and told the user, so
        // the chain just stops.
        if (!acceptRosters(mfl::applyRosters(league(), rosters, _loaded.players, _loaded.units)))
            return;
        addProgress(STEP_PROGRESS);
        loadDraftResults(LoadKind::Full);
    });
}

bool MyFantasyLeague::acceptRosters(const mfl::UnlistedPlayers& unlisted) {
    if (unlisted.siteIDs.isEmpty())
        return true;
    EventLog::instance().append(
        "MyFantasyLeague rostered players not in the player list: " + unlisted.siteIDs.join(", ") + '\n');
    // A list that lacks most of the rostered players is not the site's list of players, whatever its length: the
    // advice would be for teams that nobody has.
    if (unlisted.siteIDs.size() * 2 > unlisted.rostered) {
        giveUp(PLAYERS_MISSING, _loaded.playersAddress);
        return false;
    }
    Global::utility().reportWarning(moduleID, PLAYERS_UNLISTED,
                                    {QString::number(unlisted.siteIDs.size()), QString::number(unlisted.rostered)});
    return true;
}

void MyFantasyLeague::loadDraftResults(LoadKind kind) {
    static constexpr auto traceName = "Draft Request";
    // A full load needs a new reader for its new players and units. A draft-only load keeps the
    // reader it has and makes one only when there is none.
    if (kind == LoadKind::Full || !_draft)
        _draft.emplace(league(), _loaded.players, _loaded.units);

    // This does not go through fetch, whose handler sees only the parsed answer: setDraftData
    // needs the bytes themselves, and a draft-only load gives up with its own error number.
    const auto read = [this, kind](const QByteArray& bytes) {
        trace(traceName, " Returned at");
        if (refused("draftResults", bytes))
            return true;
        const std::optional<mfl::DraftAnswer> answer = mfl::parseDraftResultsXML(bytes);
        if (!answer)
            return false;
        setDraftData(QString::fromUtf8(bytes));
        // The draft-only load ends here, without the rules or last season's draft.
        if (kind == LoadKind::DraftOnly) {
            setNewPicks(_draft->reread(*answer));
            completeLoad();
        } else {
            setNewPicks(_draft->load(*answer));
            addProgress(STEP_PROGRESS);
            loadRule();
        }
        return true;
    };
    const Message error = kind == LoadKind::DraftOnly ? DRAFT_UNREACHABLE : LEAGUE_UNREACHABLE;
    _load.send({.request = requestFor(exportAddress(_loaded.key, "draftResults"), traceName),
                .read = read,
                .retry = retries(),
                .giveUp = [this, error](const auto& failure) { giveUp(error, failure.address); }});
}

void MyFantasyLeague::loadRule() {
    fetch("rules", "Rules Request", mfl::parseRulesXML, [this](const auto& rules) {
        LeagueAssembly::reportUncountedRules(moduleID, RULES_NOT_COUNTED, "MyFantasyLeague",
                                             mfl::applyScoring(league(), rules));
        // finishFullLoad adds the other half of this step, at once or after the request for last
        // season's draft.
        addProgress(STEP_PROGRESS / 2);
        if (_loaded.lastSeason)
            loadLastYearDraftResult(*_loaded.lastSeason);
        else
            finishFullLoad();
    });
}

/// Last season's draft is only a hint, so the load ends well without it.
void MyFantasyLeague::loadLastYearDraftResult(const mfl::HomePage& lastSeason) {
    static constexpr auto traceName = "Last Year Draft Request";
    const auto accept = [this](mfl::DraftAnswer answer) {
        if (!answer.isError) {
            // The answer is used here before the next line moves it into _loaded, where
            // setLastYearsDraftBoard looks for it.
            _draft->applyFirstRounds(answer);
            _loaded.lastSeasonsDraft = std::move(answer);
        }
        finishFullLoad();
    };
    _load.send({.request = requestFor(lastSeason.exportAddress + "&TYPE=draftResults", traceName),
                .read = readerFor(traceName, mfl::parseDraftResultsXML, accept),
                .retry = {.retries = LAST_SEASON_RETRIES},
                .giveUp = [this](const auto&) { finishFullLoad(); }});
}

void MyFantasyLeague::finishFullLoad() {
    addProgress(STEP_PROGRESS / 2);
    // From here on the league before cannot come back. It is dropped ahead of completeLoad, so
    // that whatever runs on completion finds only the new one.
    _replaced.reset();
    completeLoad();
}

// ---- The check

void MyFantasyLeague::checkMflLeague(const QString& leagueId) {
    beginCheck();
    _checked = {};
    // An earlier check that is still under way would otherwise end this one with its own answer.
    _check.cancel();

    const mfl::LeagueKey key = mfl::LeagueKey::parse(leagueId);
    // Whether a mock league is needed is settled when the check starts, so selecting another slot
    // before the answer comes makes no difference.
    const auto read = [this, key, mustBeMock = isLinkingMockDraft()](const QByteArray& bytes) {
        // An error that says the league is unknown is let through on purpose: read as a league it
        // has no name, which leads to the UNKNOWN_LEAGUE warning below.
        if (const std::optional<QString> siteText = mfl::errorText(bytes);
            siteText && !mfl::saysLeagueIsUnknown(*siteText, key.id)) {
            endCheck(false);
            Global::utility().reportWarning(moduleID, SITE_REFUSED, {*siteText, describeExport("league")});
            return true;
        }
        std::optional<mfl::LeagueAnswer> answer = mfl::parseLeague(bytes);
        if (!answer)
            return false;
        // The space counts: "Mock 12" passes and "Mockers" does not. An empty name fails this test
        // as well, but it is reported as an unknown league, because that case is asked first.
        const bool isWrongKind = mustBeMock && !answer->name.startsWith("Mock ");
        endCheck(!answer->name.isEmpty() && !isWrongKind);
        if (answer->name.isEmpty())
            Global::utility().reportWarning(moduleID, UNKNOWN_LEAGUE, {key.id});
        else if (isWrongKind)
            Global::utility().reportWarning(moduleID, NOT_A_MOCK_LEAGUE, {answer->name});
        else
            _checked = {answer->name, std::move(answer->franchises)};
        return true;
    };
    const auto onGiveUp = [this](const RetryingRequest::Failure& failure) {
        endCheck(false);
        Global::utility().reportError(moduleID, LEAGUE_UNREACHABLE, {failure.address});
    };
    _check.send({requestFor(exportAddress(key, "league"), "League Request"), read, retries(), onGiveUp});
}

} // namespace tessellor
