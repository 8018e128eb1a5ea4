#pragma once

#include "platform/json.h"
#include "platform/signal.h"
#include "platform/single_instance.h"
#include "sites/cbs/draft.h"
#include "sites/cbs/exchange.h"
#include "sites/cbs/league_facts.h"
#include "sites/cbs/league_settings.h"
#include "sites/gateway/feed_loader.h"
#include "sites/site_client.h"

#include <QString>

#include <optional>
#include <vector>

namespace tessellor {

/// Reads CBS leagues and mock-draft rooms through the gateway, and lists a league's teams for the form that links it.
/// `CBSSSAuthentication` must exist first.
class CBSSS : public SiteClient, public SingleInstance<CBSSS> {
public:
    enum class TeamList { Failed, Loaded, Loading };

    CBSSS();

    // ---- Loads

    void startLoad(const League& slot, LoadKind kind) override;
    void cancel() override;
    /// Also ends a check of a league's teams.
    void clear() override;

    void retrieveCbsLeague(const QString& accountNum, bool draftOnly, int dbLeagueID);
    void retrieveCBSMockdraftLeague(const QString& accountNum, bool draftOnly, int dbLeagueID);

    /// After a full load: gives the rostered players the picks that they were taken with last season.
    void processKeepersXML();
    bool hasAutomaticPlayoffs() const { return _facts.hasAutomaticPlayoffs; }
    /// Team IDs by the site's team number.
    const std::map<int, int>& cbsToTeamId() const { return _facts.cbsToTeamId; }
    /// The site's number of a team.
    std::optional<int> getCBSTeamID(int teamID) const;

    // ---- The link form's check. It needs no `clear` first, and so leaves a draft that is being followed alone.

    const QString& userLeagueID() const { return _userLeagueID; }
    void setUserLeagueID(const QString& leagueID) { _userLeagueID = leagueID; }
    int dbLeagueID() const { return _dbLeagueID; }
    void setDbLeagueID(int slotID) { _dbLeagueID = slotID; }
    /// Asks for the teams of `userLeagueID` with the account's session, in place of any check under way. Poll
    /// `IsTeamLoaded`; a failure is reported here.
    void loadTeam();
    /// Drops the check under way, which then counts as failed.
    void cancelCheck();

    TeamList IsTeamLoaded() const { return _teamList; }
    const std::vector<cbs::ListedTeam>& LeagueTeams() const { return _leagueTeams; }
    const QString& LeagueName() const { return _leagueName; }
    /// The session with which the teams were asked for.
    const QString& sessionID() const { return _checkSession; }

    // ---- Choosing a mock-draft room. A list is null until its answer has come.

    void loadMockLeagueList();
    /// Of the room `MyMockLeagueID`.
    void loadMockTeamList();
    const OrderedJson& MockLeagueList() const { return _mockLeagueList; }
    const OrderedJson& MockTeamList() const { return _mockTeamList; }
    int MyMockTeamId() const { return _myMockTeamId; }
    const QString& MyMockLeagueID() const { return _roomID; }
    void setMyMockLeagueID(const QString& roomID) { _roomID = roomID; }
    /// Chooses between a room's two built-in scorings.
    bool IsPPRLeague() const { return _isPPRLeague; }
    void setIsPPRLeague(bool isPPR) { _isPPRLeague = isPPR; }

private:
    using Request = cbs::Exchange::Request;

    /// What the load under way is for, and what has arrived so far.
    struct Load {
        QString leagueID;
        int teamNumber = 0;
        QString session;
        int slotID = 0;

        /// A room's players and its draft order come in either order.
        int roomPartsMissing = 0;
    };

    /// Tells whether the slot brought credentials that the account did not have.
    bool begin(const QString& accountNum, bool draftOnly, int dbLeagueID);
    void send(Request request, bool needsSignIn, bool draftOnly);
    void giveUp();
    /// Runs a step that reads an answer. False when it threw, which is reported and ends the load.
    bool guarded(const Task& step);

    Request leagueRequest();
    Request draftRequest();
    void onLeagueLoaded(const OrderedJson& answer, const QByteArray& text);
    void onLeagueLoadedTimeOutHandler(const QByteArray& text);
    void onDraftLoaded(const OrderedJson& answer, const QByteArray& text);
    void takeDraft(cbs::DraftResults results);

    void loadPlayers();
    void whenFeedIsThere(gateway::FeedLoader::Step step);

    void onTeamsLoaded(const OrderedJson& answer);
    void failCheck();

    static Request roomRequest(const QString& operation, const QString& roomID, int slotID,
                               std::function<void(const OrderedJson&, const QByteArray&)> onPayload);
    Request loadMockLeague(bool draftOnly);
    void onMockLeagueLoaded(const OrderedJson& answer);
    void mockDraftOrderRequest();
    void finishRoomPart();
    void beginChoosing(cbs::Exchange& exchange);

    Load _load;
    cbs::Exchange _loadExchange;
    gateway::FeedLoader _playerLoader;
    cbs::LeagueFacts _facts;
    OrderedJson _lastYearDrafts;

    QString _userLeagueID;
    int _dbLeagueID = 0;
    QString _checkSession;
    TeamList _teamList = TeamList::Failed;
    std::vector<cbs::ListedTeam> _leagueTeams;
    QString _leagueName;
    cbs::Exchange _checkExchange;

    QString _roomID;
    bool _isPPRLeague = false;
    OrderedJson _mockLeagueList;
    OrderedJson _mockTeamList;
    int _myMockTeamId = 0;
    cbs::Exchange _roomListExchange;
    cbs::Exchange _roomTeamsExchange;

    Subscription _signOff;
};

} // namespace tessellor
