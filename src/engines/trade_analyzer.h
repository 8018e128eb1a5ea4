#pragma once

#include "engines/drop_player.h"
#include "engines/outlook.h"
#include "engines/what_if.h"
#include "platform/signal.h"
#include "platform/single_instance.h"
#include "platform/timer.h"

#include <map>
#include <vector>

namespace tessellor {

/// Values the players of any team, and what an even trade between two teams would do to both.
class TradeAnalyzer : public SingleInstance<TradeAnalyzer> {
public:
    /// By team ID, its players, most valuable first.
    using RowsByTeam = std::map<int, std::vector<DropPlayer>>;

    /// Each is sent at every step of its operation, and once more when `isCompleted`. Never within the starting call.
    Signal<> dropAnalysisProgressed;
    Signal<> evalTradeProgressed;

    /// Brings the working rosters and the evaluation back to the league.
    void init();
    /// Stops a run and forgets all rows and results.
    void clear();

    /// Fills the team's `teamPlayers` row by row. If the run is cancelled, the team has none.
    void dropAnalysis(int teamID);
    /// Exchanges the players pair by pair; the longer list's surplus stays where it is.
    void evalTrade(int team1, int team2, const std::vector<DropPlayer>& players1,
                   const std::vector<DropPlayer>& players2);

    bool isRunning() const { return _isRunning; }
    bool isCompleted() const { return _isCompleted; }
    /// The team whose players are being valued, or were last.
    int currentTeamID() const { return _currentTeamID; }

    /// The page keeps its ticks in these rows.
    RowsByTeam& teamPlayers() { return _teamPlayers; }
    /// The rows of the two teams as they would be after the last trade.
    const RowsByTeam& teamPlayersAfterTrade() const { return _teamPlayersAfterTrade; }
    static bool filterTradePlayersArr(const DropPlayer& row) { return row.isTraded; }

    // Of the two teams of the last trade; NaN for any other. Probabilities are dynasty-weighted fractions.
    double winProbsBeforeTrade(int teamID) const { return outlookOf(teamID).before.winProb; }
    double winProbsAfterTrade(int teamID) const { return outlookOf(teamID).after.winProb; }
    double teamFantasyPointsBeforeTrade(int teamID) const { return outlookOf(teamID).before.points; }
    double teamFantasyPointsAfterTrade(int teamID) const { return outlookOf(teamID).after.points; }

private:
    struct Change {
        Outlook before{NaN, NaN, NaN};
        Outlook after{NaN, NaN, NaN};
    };

    void begin(Task dropUnfinished);
    void valuePlayers(int team, const std::vector<SlotChange>& trade, RowsByTeam& rows, const Signal<>& progressed,
                      Task onDone);
    void complete(const Signal<>& progressed);
    Change outlookOf(int teamID) const;

    RowsByTeam _teamPlayers;
    RowsByTeam _teamPlayersAfterTrade;
    std::map<int, Change> _changes;
    int _currentTeamID = 0;
    bool _isRunning = false;
    bool _isCompleted = false;
};

} // namespace tessellor
