#pragma once

#include "engines/trade_candidates.h"
#include "engines/what_if.h"
#include "platform/signal.h"
#include "platform/single_instance.h"
#include "platform/timer.h"

#include <QStringList>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace tessellor {

/// A trade that the finder lists. The two lists pair up by place.
struct TradeRecommendation {
    QStringList givenPlayerIDs;
    int otherTeamID = 0;
    QStringList receivedPlayerIDs;
    /// The changes of the two teams' probability to win the league; for a team without one, of its points, relatively.
    double myChange = 0;
    double otherChange = 0;

    bool operator==(const TradeRecommendation&) const = default;
};

/// How far a search that was stopped before its end had got, and all that it needs to go on from there.
struct StoppedTradeSearch {
    TradeSearch search;
    int maxWidth = 1;
    std::vector<TradeBatch> batches;
    int batch = 0; ///< The next trade to try.
    int step = 0;
    TradeCounts total{};
    TradeCounts processed{};
    std::map<int, double> bestOppWinImprovement;
    std::map<int, std::vector<int>> playerPositionsUsed;
};

/// The trade finder: tries every even trade between the user's team and the others. It lists those that help the user
/// noticeably and either do not hurt the other team or hurt it less than any listed before. Progress, new trades and
/// the end are reported to `IUtility`.
class RecommendTrades : public SingleInstance<RecommendTrades> {
public:
    /// After `init`, a search that has lasted this long works in longer slices, of `INCREASED_TABLE_UPDATE_TIME`.
    static const Pace TIMER_INCREASE_PERIOD;
    static const Pace INCREASED_TABLE_UPDATE_TIME;

    /// The search has been completed or stopped. Its trades are still there to be taken.
    Signal<> searchEnded;

    void init();
    /// Stops a search and forgets its trades and counts.
    void clear();

    /// Takes the settings for the next search and counts its trades. A search under way is not affected.
    void calculateRuntime(TradeSearch search);
    /// The search begins shortly after the call. False, after an alert, when no team or no position is chosen.
    bool startTradeRecommendations();
    /// Where the last search stood if it was stopped before its end, as when another engine took over; once.
    std::optional<StoppedTradeSearch> takeStoppedSearch() { return std::exchange(_stopped, std::nullopt); }
    /// Whether the last search was stopped before its end, and nobody has taken it since.
    bool hasStoppedSearch() const { return _stopped.has_value(); }
    /// Goes on with a stopped search, shortly after the call, on the league as it is. Trades found before the stop are
    /// not found again.
    void resumeTradeRecommendations(StoppedTradeSearch stopped);

    bool isRunning() const { return _isRunning; }
    /// The milliseconds that one evaluation of all teams took, rounded up; 0 before the first `calculateRuntime`.
    int fullRunTime() const { return _fullRunTime; }
    const TradeCounts& numberPossibleTrades() const { return _possibleTrades; }

    /// The trades listed since they were last taken, in the order found.
    const std::vector<TradeRecommendation>& tradeRecommendations() const { return _trades; }
    std::vector<TradeRecommendation> takeTradeRecommendations();
    /// The best change for that team among all trades listed, and at most 0; before any, minus its probability.
    double bestOppWinImprovement(int team) const;

    /// How many players a team in the search holds at the position, and at most the roster limit.
    int playerPositionsUsed(int team, int positionID) const;
    /// Whether both teams stay within the roster limits by those counts.
    bool respectsRosterLimits(const TradeRecommendation& trade) const;

private:
    void takeStartingPoint();
    void searchBatch(int index, int firstStep = 0);
    void onStopped();
    void tryTrade(const TradePackage& given, const TradePackage& received);
    void reportProgress() const;
    void endSearch();

    TradeSearch _search;
    TradeCounts _possibleTrades{};
    int _fullRunTime = 0;
    Timer _longSliceTimer;
    bool _hasLongSlices = false;

    bool _isRunning = false;
    int _maxWidth = 1;
    std::vector<TradeBatch> _batches;
    int _nextBatch = 0;
    int _nextStep = 0;
    std::optional<StoppedTradeSearch> _stopped;
    TradeCounts _total{};
    TradeCounts _processed{};
    std::vector<SlotChange> _move;

    std::vector<TradeRecommendation> _trades;
    std::map<int, double> _bestOppWinImprovement;
    std::map<int, std::vector<int>> _playerPositionsUsed;
};

} // namespace tessellor
