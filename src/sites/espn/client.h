#pragma once

#include "platform/http.h"
#include "platform/json.h"
#include "platform/signal.h"
#include "platform/single_instance.h"
#include "sites/espn/exchange.h"
#include "sites/espn/league_facts.h"
#include "sites/gateway/feed_loader.h"
#include "sites/site_client.h"

#include <QString>

#include <vector>

namespace tessellor {

/// Reads ESPN leagues and mock-draft rooms through the gateway. `espnAuthenitication` must exist first.
class ESPN : public SiteClient, public SingleInstance<ESPN> {
public:
    enum class RoomStatus {
        Waiting,
        Drafting,
        Closed, ///< The site showed the draft, and has since stopped.
    };

    ESPN();

    // ---- Loads

    void startLoad(const League& slot, LoadKind kind) override;
    void cancel() override;
    /// What is known of the rooms stays.
    void clear() override;

    void retrieveESPNLeague(const QString& accountNum, bool draftOnly, int dbLeagueID);
    void retrieveMockLeague(const QString& accountNum, bool draftOnly, int dbLeagueID);

    static bool hasAutomaticPlayoffs() { return false; }

    // ---- Mock-draft rooms. A list is null until its answer has come.

    /// Waits for a list that is newer than the last one.
    void loadMockLeagueList();
    /// Of the room `MyMockLeagueID`.
    void loadMockTeamList();
    const OrderedJson& MockLeagueList() const { return _room.leagueList; }
    const OrderedJson& MockTeamList() const { return _room.teamList; }
    int MyMockTeamId() const { return _room.myTeamNumber; }
    const QString& MyMockLeagueID() const { return _room.id; }
    void setMyMockLeagueID(const QString& roomID) { _room.id = roomID; }
    /// Whether receptions score in a room.
    bool IsPPRLeague() const { return _room.isPPR; }
    void setIsPPRLeague(bool isPPR) { _room.isPPR = isPPR; }
    const QString& MockDraftToken() const { return _room.token; }
    RoomStatus getMockdraftStatus() const { return _room.status; }
    /// Posts a text in the room; without one, the last text again.
    void SendPromotionMessage(const QString& text = {});

private:
    using Request = espn::Exchange::Request;

    /// What the load under way is for, and what has arrived so far.
    struct Load {
        LoadKind kind = LoadKind::Full;
        QString leagueID{};
        QString session{};
    };

    struct Room {
        QString id;
        /// The user's, as the slot names it.
        QString team;
        QString token;
        bool isPPR = false;
        RoomStatus status = RoomStatus::Waiting;
        /// Answers in a row that had no draft to show.
        int unavailableCount = 0;
        QString promotion;

        OrderedJson leagueList;
        QString leagueListUpdated;
        OrderedJson teamList;
        int myTeamNumber = 0;
    };

    void begin(const QString& accountNum, bool draftOnly, int dbLeagueID, bool isRoom);
    void chooseSession(const QString& slotSession, const QString& slotCredentials);
    void send(Request request, bool needsSignIn);
    espn::Message errorOfLoad() const;
    void giveUp(espn::Message error, const QString& reason);
    /// Runs a step that reads an answer. One that throws is reported and ends the load.
    void guarded(const Task& step);
    void finish(SiteDraftBoard board);

    Request leagueRequest();
    Request draftRequest();
    bool onLeagueLoaded(const OrderedJson& answer);
    void onDraftLoaded(const OrderedJson& answer, const QByteArray& text);

    void loadPlayers();
    void whenFeedIsThere(gateway::FeedLoader::Step step);

    // In client_rooms.cpp.
    /// The session, `keys`, the credentials, the operation and the slot.
    std::vector<gateway::Key> roomKeys(const char* operation, std::vector<gateway::Key> keys) const;
    std::vector<gateway::Key> seatKeys(const char* operation) const;
    Request roomListRequest();
    Request teamListRequest(Task next);
    Request tokenRequest();
    Request resultRequest();
    void onRoomTeamsLoaded();
    bool onTokenGenerated(const OrderedJson& answer);
    void onloadMockdraftResult(const OrderedJson& answer);
    void takeRoomBoard(const OrderedJson& answer);
    void noteDraftUnavailable();
    void beginChoosing(espn::Exchange& exchange) const;

    int _dbLeagueID = 0;
    Load _load;
    espn::Exchange _loadExchange;
    gateway::FeedLoader _playerLoader;
    espn::LeagueFacts _facts;

    Room _room;
    espn::Exchange _roomListExchange;
    espn::Exchange _roomTeamsExchange;
    HttpCall _promotion;

    Subscription _signOff;
};

} // namespace tessellor
