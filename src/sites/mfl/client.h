#pragma once

#include "platform/signal.h"
#include "platform/single_instance.h"
#include "sites/mfl/addresses.h"
#include "sites/mfl/answers.h"
#include "sites/mfl/draft_reader.h"
#include "sites/mfl/player_index.h"
#include "sites/mfl/rosters.h"
#include "sites/retrying_request.h"
#include "sites/site_client.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace tessellor {

/// The client of MyFantasyLeague. A full load is a chain of export requests, each answer written into the league set-up
/// before the next is asked for.
///
/// A slot's account string holds the league ("2016-12345", or a bare ID for this season), the user's franchise by ID or
/// name, and the encoded credentials.
class MyFantasyLeague final : public SiteClient, public SingleInstance<MyFantasyLeague> {
public:
    static constexpr auto moduleID = "MFLAPI";

    MyFantasyLeague();
    ~MyFantasyLeague() override;

    void startLoad(const League& slot, LoadKind kind) override;
    /// A full load that has not completed takes back all that it wrote, into the league and here.
    void cancel() override;
    /// Forgets the last league, and leaves whatever a load under way has written.
    void clear() override;

    /// The league and the franchise are given as in the account string.
    void retrieveMflLeague(const QString& leagueId, const QString& teamId, LoadKind kind);

    /// Asks whether a league exists, for the form that links one; poll `checkCompleted`. It replaces an earlier check,
    /// and has no effect on any load or on the loaded league.
    void checkMflLeague(const QString& leagueId);
    /// Of the last check that passed.
    const QString& checkedLeagueName() const { return _checked.name; }
    const std::vector<mfl::Franchise>& franchisesXMLList() const { return _checked.franchises; }

    // The league of the last load.

    const mfl::LeagueKey& leagueKey() const { return _loaded.key; }
    const mfl::PlayerIndex& statsPlayerIds() const { return _loaded.players; }
    /// Empty for a player whom the site does not list. A copy has the ID of the real player.
    QString getMFLPlayerID(const QString& playerID) const;
    static QString getMFLTeamID(int teamID);
    /// Before a keeper league's draft, gives the rostered players their picks of last season.
    void setLastYearsDraftBoard();

private:
    /// All that is known of the league being loaded.
    struct LoadedLeague {
        mfl::LeagueKey key;
        QString myFranchise;
        bool isAllPlay = false;
        mfl::Units units;
        QSet<QString> lockedPlayers;
        QSet<QString> teamsPlaying;
        mfl::PlayerIndex players;
        QString playersAddress;
        std::optional<mfl::HomePage> lastSeason;
        std::optional<mfl::DraftAnswer> lastSeasonsDraft;
    };

    struct CheckedLeague {
        QString name;
        std::vector<mfl::Franchise> franchises;
    };

    /// What a full load replaces, until it completes.
    struct Replaced;
    /// Takes what the last league left here and in the set-up out of the way of a full load.
    void holdReplaced();
    void putBackReplaced();

    /// Asks for one export of the league and gives `handler` what `parse` makes of the answer.
    template <class Parse, class Handler>
    void fetch(const QString& query, const char* traceName, Parse parse, Handler handler);
    /// `parameter` is taken before the load's writes are undone, as it may be one of them.
    void giveUp(int errorNumber, QString parameter);
    /// Ends the load with the site's reason, when the answer is an error document.
    bool refused(const QString& query, const QByteArray& answer);

    // The chain, in order.
    void loadLeague();
    void readHistory(const std::vector<mfl::HistoryEntry>& history);
    void loadFreeAgents();
    void loadPlayoffBrackets();
    void loadPlayers();
    enum class PlayerList { Usable, AskAgain, Missing };
    /// Whether the list will do, or is worth asking for again.
    PlayerList acceptPlayers(const std::vector<mfl::PlayerRow>& rows);
    void loadNflSchedule();
    void loadWeeklyResults();
    void loadRosters();
    /// Ends the load where the list of players lacks more than half of the rostered players, or else tells how many it
    /// lacks: the load's one word on its list of players, however often that was asked for. Returns whether the load
    /// goes on.
    bool acceptRosters(const mfl::UnlistedPlayers& unlisted);
    void loadDraftResults(LoadKind kind);
    void loadRule();
    void loadLastYearDraftResult(const mfl::HomePage& lastSeason);
    void finishFullLoad();

    QString exportAddress(const mfl::LeagueKey& key, const QString& query) const;

    /// Once a league has named the host that it lives on, that one serves every league for the rest of the run.
    QString _ownHost;
    LoadedLeague _loaded;
    std::optional<mfl::DraftReader> _draft;
    std::unique_ptr<Replaced> _replaced;
    int _retryPlayerCount = 0;
    RetryingRequest _load;

    CheckedLeague _checked;
    RetryingRequest _check;
    Subscription _signOff; ///< Ends a check, whose report is not for the next user.
};

} // namespace tessellor
