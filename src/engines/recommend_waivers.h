#pragma once

#include "engines/waiver_lists.h"
#include "platform/clock.h"
#include "platform/signal.h"
#include "platform/single_instance.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace tessellor {

/// What a team would lose without one of its players.
struct DropValue {
    QString playerID;
    /// A fraction: of the probability to win the league, or in points mode of the team's points. It can be negative.
    double loss = 0;
    int slot = 0;
};

/// The user's choices for a waiver search.
struct WaiverSearch {
    QStringList keptPlayerIDs; ///< They are never dropped.
    std::vector<int> dropPositionIDs;
    std::vector<int> addPositionIDs;
    QString waiverType;
    /// From 0 to 1: how much this week's points count against the probability to win the league.
    double currentWeekWeight = 0.5;
};

/// Values each player of a team, then tries every free agent in place of the least valuable one of each position. Both
/// phases report to `IUtility` with the caller's `PageTag`, and either may finish within the call that starts it.
class RecommendWaivers : public SingleInstance<RecommendWaivers> {
public:
    /// A run was stopped before its end, by another engine or a reload; with the `PageTag` of its caller.
    Signal<const QString&> stopped;

    /// `drawTime` replaces the usual pause between slices.
    void startDropAnalysis(int team, const QString& pageTag, std::optional<Millis> drawTime = {});
    /// Can be repeated with other choices. False, and nothing happens, without a finished drop analysis or when either
    /// list of positions is empty. The rounds are limited by the league's `waiverRules`.
    bool startWaiverRecommendations(const WaiverSearch& search, const QString& pageTag);

    /// Stops a run and forgets its results.
    void clear();

    bool isRunning() const { return _isRunning; }
    /// Of the phase under way, from 0 to 1.
    double percentComplete() const { return _percentComplete; }
    bool completed() const { return _completed; }

    /// The players valued so far, in roster order.
    const std::vector<DropValue>& dropDeltaWinProbs() const { return _drops; }
    const WaiverMoves& immediateRecommendations() const { return _lists.immediate; }
    const WaiverMoves& finalRecommendations() const { return _lists.final; }
    const std::vector<WaiverMoves>& finalRecommendedRounds() const { return _lists.rounds; }
    const WaiverMoves& lockedRecommendations() const { return _lists.locked; }

private:
    struct Trial {
        int slot = 0;
        WaiverMove move;
    };

    void begin(const QString& pageTag);
    void complete();
    const DropValue* cheapestDrop(int positionID, const QStringList& keptPlayerIDs) const;
    std::vector<Trial> listTrials(const WaiverSearch& search) const;
    void value(Trial& trial, double currentWeekWeight, double currentPoints) const;
    void listMoves(const QString& waiverType);

    int _team = 0;
    bool _isRunning = false;
    bool _completed = false;
    bool _hasAllDrops = false;
    double _percentComplete = 0;
    std::vector<DropValue> _drops;
    std::vector<Trial> _trials;
    WaiverLists _lists;
};

} // namespace tessellor
