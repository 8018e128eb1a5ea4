#include "sites/yahoo/client.h"

#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "platform/exception_text.h"
#include "platform/pacing.h"
#include "platform/xml.h"
#include "server/account_profile.h"
#include "sites/account_string.h"
#include "sites/league_assembly.h"
#include "sites/site_clients.h"
#include "sites/yahoo/authentication.h"
#include "sites/yahoo/relay.h"

#include <algorithm>

namespace tessellor {

namespace {

using Leagues = std::vector<yahoo::LeagueEntry>;
using Teams = std::vector<yahoo::TeamEntry>;

constexpr int RETRIES = 4;
/// Now and then Yahoo answers that a user has no leagues when he has.
constexpr int EMPTY_LIST_REPEATS = 3;
/// Yahoo does not tell its pick clock.
constexpr int SECONDS_PER_PICK = 90;

constexpr double FIRST_PROGRESS = 0.05;
constexpr double STEP_PROGRESS = 0.1;

LeagueConfiguration& league() {
    return LeagueConfiguration::instance();
}

YahooAPIAuthentication& authentication() {
    return YahooAPIAuthentication::instance();
}

/// Worked out for every try, so that a repeated request carries the values of the latest sign-in.
std::function<QString()> relayed(const QString& resource) {
    return [resource] { return yahoo::generateURL(authentication().values(), resource); };
}

QString fitForReport(const QByteArray& answer) {
    return yahoo::withoutOAuth(QString::fromUtf8(answer), authentication().values());
}

void cacheFirstLeagueList(const Leagues& leagues) {
    Json& cached = AccountProfile::signIns().YahooLeagueListJSON;
    if (!cached.is_array()) {
        cached = yahoo::leagueListToJson(leagues, yahoo::Numbering::None);
        AccountProfile::saveAccountSetup();
    }
}

} // namespace

YahooAPI::YahooAPI()
    : SiteClient(LeagueProvider::YSS),
      _signIns(authentication().authorized.connect([this] { resumeAfterSignIn(); })),
      _signOff(AccountProfile::cleared().connect([this] { forgetUser(); })) {}

void YahooAPI::startLoad(const League& slot, LoadKind kind) {
    if (slot.isMockDraft())
        retrieveMockLeague(slot.accountNum, kind);
    else
        retrieveYahooLeague(slot.accountNum, kind);
}

void YahooAPI::retrieveYahooLeague(const QString& accountNum, LoadKind kind) {
    begin(accountNum, kind, false);
}

void YahooAPI::retrieveMockLeague(const QString& accountNum, LoadKind kind) {
    begin(accountNum, kind, true);
}

void YahooAPI::begin(const QString& accountNum, LoadKind kind, bool isMockDraft) {
    beginLoad();
    setProgress(FIRST_PROGRESS);
    _leagueID = AccountString(accountNum).field(0);
    _isMockDraft = isMockDraft;
    if (kind == LoadKind::DraftOnly)
        loadAndPerformDraftResultOperation();
    else if (isMockDraft)
        loadMockLeagueFromYahooAPI();
    else
        loadLeaguesFromYahooAPI();
}

void YahooAPI::cancel() {
    _load.request.cancel();
    _load.awaitsSignIn = false;
    _playerListWait.stop();
}

void YahooAPI::clear() {
    SiteClient::clear();
    _retryCount = 0;
    _answers = {};
    _loaded.reset();
}

// ---- Requests, retries and new sign-ins

template <class Parse, class Handler>
void YahooAPI::fetch(Channel& channel, const char* label, std::function<QString()> address, Parse parse,
                     Handler handler) {
    channel.awaitsSignIn = false;
    // The retries are counted across all channels, so `handleIOError` makes them and the policy allows none.
    channel.request.send(
        {.request = [address = std::move(address)] { return HttpRequest{.url = address()}; },
         .read = parsedWith(parse, handler),
         .retry = {},
         .giveUp = [this, &channel, label](const auto& failure) { giveUp(channel, label, failure); },
         .intercept = [this, &channel](const auto& failure) { return handleIOError(channel, failure); }});
}

/// False when the retries are spent.
bool YahooAPI::handleIOError(Channel& channel, const RetryingRequest::Failure& failure) {
    if (yahoo::isTokenRefused(failure.response)) {
        askForSignIn(channel, YahooAuthenticationError::TOKEN_EXPIRED);
        return true;
    }
    if (_retryCount >= RETRIES)
        return false;
    ++_retryCount;
    channel.request.resend(pace::YAHOO_RETRY_GAP);
    return true;
}

void YahooAPI::giveUp(const Channel& channel, const char* label, const RetryingRequest::Failure& failure) {
    if (&channel == &_load || (&channel == &_playerListRequest && _playerListWait.isActive()))
        failLoad();
    const QString detail = QString::number(failure.response.status) + " - " + failure.text();
    Global::utility().reportError(moduleID, REQUEST_FAILED, {label, fitForReport(failure.response.body), detail});
}

void YahooAPI::askForSignIn(Channel& channel, const QString& errorCode) {
    channel.awaitsSignIn = true;
    authentication().reject(errorCode);
    Global::utility().askYahooCredentials();
}

/// A request that is still under way carries the old values, so it is replaced too.
void YahooAPI::resumeAfterSignIn() {
    for (Channel* channel : {&_load, &_myLeaguesRequest}) {
        if (std::exchange(channel->awaitsSignIn, false) || channel->request.isActive())
            channel->request.resend();
    }
    // Should the player list still be missing, the assembly asks for it.
    _playerListRequest.awaitsSignIn = false;
}

void YahooAPI::forgetUser() {
    for (Channel* channel : {&_myLeaguesRequest, &_myTeamRequest}) {
        channel->request.cancel();
        channel->awaitsSignIn = false;
    }
    _myLeagues.clear();
    _hasNewLeagueList = false;
    _myTeamToDisplay.reset();
}

void YahooAPI::abandonSignIn() {
    _myLeaguesRequest.awaitsSignIn = false;
    if (_load.awaitsSignIn || (_playerListWait.isActive() && _playerListRequest.awaitsSignIn)) {
        SiteClients::instance().signInDeclined();
        failLoad();
    }
}

// ---- Finding the league

void YahooAPI::loadLeaguesFromYahooAPI() {
    fetch(_load, "League", relayed(yahoo::MY_LEAGUES), yahoo::parseMyLeagues, [this](const Leagues& leagues) {
        followRenewal(leagues);
        cacheFirstLeagueList(leagues);
        if (leagues.empty() && _retryCount < EMPTY_LIST_REPEATS) {
            ++_retryCount;
            _load.request.resend();
            return;
        }

        _retryCount = 0;
        if (selectLeague(leagues)) {
            loadTeams();
        } else if (authentication().AuthenticationErrorCode().isEmpty()) {
            // The user may have signed in to another of his Yahoo accounts, so he gets one more chance.
            askForSignIn(_load, YahooAuthenticationError::WRONG_LEAGUE);
        } else {
            authentication().reject(YahooAuthenticationError::WRONG_LEAGUE);
            reportMissingLeague(leagues);
        }
    });
}

/// Yahoo gives a league a new key every season.
void YahooAPI::followRenewal(const Leagues& leagues) {
    for (const yahoo::LeagueEntry& entry : leagues) {
        if (!entry.renews(_leagueID))
            continue;
        _leagueID = entry.league_key;
        if (const LeaguePtr slot = AccountProfile::selectedLeague()) {
            slot->name = entry.name;
            slot->accountNum = entry.accountString();
        }
    }
}

void YahooAPI::loadMockLeagueFromYahooAPI() {
    fetch(_load, "MockLeague", relayed(yahoo::leagueResource(_leagueID)), yahoo::parseLeagues,
          [this](const Leagues& leagues) {
              _retryCount = 0;
              if (selectLeague(leagues))
                  loadTeams();
              else
                  reportMissingLeague(leagues);
          });
}

bool YahooAPI::selectLeague(const Leagues& leagues) {
    const auto entry = std::ranges::find(leagues, _leagueID, &yahoo::LeagueEntry::league_key);
    if (entry != leagues.end())
        _answers.selectedLeague = *entry;
    return entry != leagues.end();
}

void YahooAPI::reportMissingLeague(const Leagues& leagues) {
    QStringList summary;
    for (const yahoo::LeagueEntry& entry : leagues)
        summary.push_back(entry.name + " (" + entry.league_key + ')');
    const LeaguePtr slot = AccountProfile::selectedLeague();
    const QString wanted = (slot ? slot->name.section(':', 0, 0) : QString()) + " (" + _leagueID + ')';

    failLoad();
    Global::utility().reportError(moduleID, LEAGUE_MISSING,
                                  {summary.isEmpty() ? QString("none") : summary.join(", "), wanted});
}

// ---- The chain

template <class Parse, class Store>
void YahooAPI::fetchStep(const char* label, const QString& resource, Parse parse, Store store,
                         void (YahooAPI::*next)()) {
    fetch(_load, label, relayed(resource), parse, [this, store, next](auto answer) {
        _retryCount = 0;
        store(std::move(answer));
        addProgress(STEP_PROGRESS);
        (this->*next)();
    });
}

void YahooAPI::loadTeams() {
    const auto store = [this](Teams teams) {
        for (const yahoo::TeamEntry& team : teams) {
            if (_isMockDraft && team.is_owned_by_current_login)
                _answers.MyTeam = team;
        }
        _answers.TeamDataArray = std::move(teams);
    };
    fetchStep("Teams", yahoo::leagueResource(_leagueID, "/teams"), yahoo::parseTeams, store,
              &YahooAPI::loadTeamPlayers);
}

void YahooAPI::loadTeamPlayers() {
    QStringList teamKeys;
    for (const yahoo::TeamEntry& team : _answers.TeamDataArray)
        teamKeys.append(team.team_key);
    const auto store = [this](Teams teams) { _answers.teamPlayers = std::move(teams); };
    fetchStep("Teams Players", yahoo::teamPlayersResource(teamKeys), yahoo::parseTeamPlayers, store,
              _isMockDraft ? &YahooAPI::loadDraftResult : &YahooAPI::loadMyTeams);
}

void YahooAPI::loadMyTeams() {
    const auto store = [this](const Teams& teams) { _answers.MyTeam = yahoo::teamInLeague(teams, _leagueID); };
    fetchStep("My Team", yahoo::MY_TEAMS, yahoo::parseMyTeams, store, &YahooAPI::loadDraftResult);
}

void YahooAPI::loadDraftResult() {
    const auto store = [this](auto results) { _answers.DraftResultArray = std::move(results); };
    fetchStep("Draft Result", yahoo::leagueResource(_leagueID, "/draftresults"), yahoo::parseDraftResults, store,
              &YahooAPI::loadLeagueSettings);
}

void YahooAPI::loadLeagueSettings() {
    const auto store = [this](auto settings) { _answers.LeagueSettingsArray = std::move(settings); };
    fetchStep("League Settings", yahoo::leagueResource(_leagueID, "/settings"), yahoo::parseSettings, store,
              &YahooAPI::loadLeagueScoreBoard);
}

void YahooAPI::loadLeagueScoreBoard() {
    const auto& settings = _answers.LeagueSettingsArray;
    const int regularWeeks = settings.empty() ? 0 : settings.back().regularSeasonWeeks();
    const QString resource = yahoo::scoreboardResource(_leagueID, std::max({1, regularWeeks, league().nflWeek()}));
    const auto store = [this](auto games) { _answers.LeagueScoreboardArray = std::move(games); };
    fetchStep("Score board", resource, yahoo::parseScoreboard, store, &YahooAPI::loadLeagueStandings);
}

/// The standings follow from the scoreboard, so nothing of this answer is kept.
void YahooAPI::loadLeagueStandings() {
    const auto parse = [](const QByteArray& bytes) { return parseXml(bytes); };
    const auto ignore = [](const XmlNode&) {};
    fetchStep("League Standings", yahoo::leagueResource(_leagueID, "/standings"), parse, ignore,
              &YahooAPI::loadTeamRoster);
}

void YahooAPI::loadTeamRoster() {
    const auto store = [this](Teams teams) { _answers.TeamRosterArray = std::move(teams); };
    fetchStep("Team Roster", yahoo::leagueResource(_leagueID, "/teams/roster"), yahoo::parseTeams, store,
              &YahooAPI::IsAllDataLoaded);
}

// ---- The assembly

void YahooAPI::IsAllDataLoaded() {
    if (_playerList) {
        assemble(*_playerList);
        return;
    }
    // The sign-in asked for the list. If that was given up, nobody else would ask again.
    if (!_playerListRequest.request.isActive() && !_playerListRequest.awaitsSignIn)
        loadPlayers();
    _playerListWait.start(pace::YAHOO_PLAYER_LIST_POLL, [this] { IsAllDataLoaded(); });
}

void YahooAPI::assemble(const yahoo::PlayerList& players) {
    setDraftLimitSeconds(SECONDS_PER_PICK);
    try {
        setNewPicks(_loaded.emplace(league(), _isMockDraft).assemble(_answers, players));
    } catch (const std::exception& error) {
        failLoad();
        Global::utility().reportError(moduleID, ASSEMBLY_FAILED, {describeException(error)});
        return;
    }
    const yahoo::LeagueSettings& settings = _answers.LeagueSettingsArray.front();
    LeagueAssembly::reportUncountedRules(moduleID, RULES_NOT_COUNTED, "Yahoo",
                                         yahoo::uncountedCategories(settings.stat_categories, settings.stat_modifiers));
    storeSlot();
    setProgress(1);
    completeLoad();
}

void YahooAPI::storeSlot() {
    const LeaguePtr slot = AccountProfile::selectedLeague();
    if (!slot)
        return;
    slot->name = (_isMockDraft ? LeagueAssembly::MOCK_ROOM_NAME : league().leagueName()) + ':' +
                 league().getTeam(league().myTeamID())->name;
    AccountProfile::storeLeague(*slot);
}

// ---- Single requests

void YahooAPI::loadAndPerformDraftResultOperation() {
    const auto parse = [this](const QByteArray& bytes) {
        auto results = yahoo::parseDraftResults(bytes);
        if (results)
            setDraftData(fitForReport(bytes));
        return results;
    };
    fetch(_load, "Draft Result", relayed(yahoo::leagueResource(_leagueID, "/draftresults")), parse,
          [this](const std::vector<yahoo::DraftResult>& results) {
              _retryCount = 0;
              if (!_loaded)
                  _loaded.emplace(league(), _isMockDraft);
              setNewPicks(_loaded->readDraftBoard(results));
              completeLoad();
          });
}

void YahooAPI::loadPlayers() {
    fetch(_playerListRequest, "NFL Players", yahoo::playerListAddress, yahoo::parsePlayerList,
          [this](yahoo::PlayerList players) {
              if (_loaded && league().leagueProvider() == LeagueProvider::YSS)
                  _loaded->savePlayers(players);
              _playerList = std::move(players);
          });
}

void YahooAPI::getYahooLeaguelist() {
    _hasNewLeagueList = false;
    fetch(_myLeaguesRequest, "League", relayed(yahoo::MY_LEAGUES), yahoo::parseMyLeagues, [this](Leagues leagues) {
        _myLeagues = std::move(leagues);
        _hasNewLeagueList = true;
    });
}

void YahooAPI::loadMyTeamsToDisplay(const QString& leagueKey) {
    _myTeamToDisplay.reset();
    fetch(_myTeamRequest, "Team", relayed(yahoo::MY_TEAMS), yahoo::parseMyTeams,
          [this, leagueKey](const Teams& teams) { _myTeamToDisplay = yahoo::teamInLeague(teams, leagueKey); });
}

} // namespace tessellor
