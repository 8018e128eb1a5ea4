#pragma once

#include "platform/signal.h"
#include "platform/single_instance.h"
#include "platform/timer.h"
#include "sites/retrying_request.h"
#include "sites/site_client.h"
#include "sites/yahoo/answers.h"
#include "sites/yahoo/loaded_league.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tessellor {

/// The client of Yahoo. A full load collects a chain of answers and then assembles the league in one pass. The first
/// field of a slot's account string is the league's key.
///
/// When Yahoo refuses the token, the client asks the user for a new sign-in, and the load, or the forms' league list,
/// waits at its step until `YahooAPIAuthentication` has new values. All requests share one count of retries.
class YahooAPI final : public SiteClient, public SingleInstance<YahooAPI> {
public:
    static constexpr auto moduleID = "YAHOOAPI";

    enum Message {
        NO_LEAGUES = 15,
        REQUEST_FAILED = 19,
        LEAGUE_MISSING = 21,
        ASSEMBLY_FAILED = 23,
        RULES_NOT_COUNTED = 24,
    };

    YahooAPI();

    void startLoad(const League& slot, LoadKind kind) override;
    void cancel() override;
    /// Keeps the player list, and what the forms have asked for.
    void clear() override;

    void retrieveYahooLeague(const QString& accountNum, LoadKind kind);
    /// A mock draft is not among the user's leagues, so it is asked for by its key.
    void retrieveMockLeague(const QString& accountNum, LoadKind kind);

    /// Downloads the gateway's list of all Yahoo players, which then serves every load of the run.
    void loadPlayers();

    /// The sign-in that was asked for will not come: nothing is resumed later, and a load that waits for it fails.
    void abandonSignIn();

    // For the forms. These have no effect on any load, and no load cancels them.

    /// Asks for the user's leagues. The previous list stays until the answer is there.
    void getYahooLeaguelist();
    const std::vector<yahoo::LeagueEntry>& LeagueDataArray() const { return _myLeagues; }
    /// The latest `getYahooLeaguelist` has been answered.
    bool hasNewLeagueList() const { return _hasNewLeagueList; }

    /// Asks for the user's team in a league. A new sign-in does not resume this request.
    void loadMyTeamsToDisplay(const QString& leagueKey);
    /// Nothing until that has been answered; an empty entry when the user has no team there.
    const std::optional<yahoo::TeamEntry>& MyTeamToDisplay() const { return _myTeamToDisplay; }

private:
    /// A line of requests, of which one is under way at a time.
    struct Channel {
        RetryingRequest request;
        bool awaitsSignIn = false;
    };

    /// Gives `handler` what `parse` makes of the answer. `label` names the request in a report.
    template <class Parse, class Handler>
    void fetch(Channel& channel, const char* label, std::function<QString()> address, Parse parse, Handler handler);
    /// The same for a step of the chain, which stores its answer in `_answers` and goes on to `next`.
    template <class Parse, class Store>
    void fetchStep(const char* label, const QString& resource, Parse parse, Store store, void (YahooAPI::*next)());
    bool handleIOError(Channel& channel, const RetryingRequest::Failure& failure);
    void giveUp(const Channel& channel, const char* label, const RetryingRequest::Failure& failure);
    void askForSignIn(Channel& channel, const QString& errorCode);
    void resumeAfterSignIn();
    /// What the forms asked for belongs to the account that signs off.
    void forgetUser();

    void begin(const QString& accountNum, LoadKind kind, bool isMockDraft);

    // The chain, in order.
    void loadLeaguesFromYahooAPI();
    void followRenewal(const std::vector<yahoo::LeagueEntry>& leagues);
    void loadMockLeagueFromYahooAPI();
    bool selectLeague(const std::vector<yahoo::LeagueEntry>& leagues);
    void reportMissingLeague(const std::vector<yahoo::LeagueEntry>& leagues);
    void loadTeams();
    void loadTeamPlayers();
    void loadMyTeams();
    void loadDraftResult();
    void loadLeagueSettings();
    void loadLeagueScoreBoard();
    void loadLeagueStandings();
    void loadTeamRoster();
    void IsAllDataLoaded();
    void assemble(const yahoo::PlayerList& players);
    void storeSlot();

    void loadAndPerformDraftResultOperation();

    int _retryCount = 0;

    QString _leagueID;
    bool _isMockDraft = false;
    yahoo::LeagueAnswers _answers;
    std::optional<yahoo::LoadedLeague> _loaded;
    Channel _load;
    Timer _playerListWait;

    std::optional<yahoo::PlayerList> _playerList;
    Channel _playerListRequest;

    std::vector<yahoo::LeagueEntry> _myLeagues;
    bool _hasNewLeagueList = false;
    Channel _myLeaguesRequest;

    std::optional<yahoo::TeamEntry> _myTeamToDisplay;
    Channel _myTeamRequest;

    Subscription _signIns;
    Subscription _signOff;
};

} // namespace tessellor
