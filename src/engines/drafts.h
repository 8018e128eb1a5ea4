#pragma once

#include "platform/numbers.h"
#include "platform/signal.h"
#include "platform/single_instance.h"

#include <QString>

#include <map>
#include <vector>

namespace tessellor {

/// One pick of the draft board.
struct DraftPick {
    int team = 0;
    QString playerID{};   ///< Empty while the pick is open.
    double winProb = NaN; ///< The team's probability to win the league right after the pick.
    double gain = NaN;    ///< How much of that is due to the pick.
};

/// A free agent who has been tried for the current pick.
struct DraftRecommendation {
    QString playerID;
    int positionID = 0;
    int freeAgentRank = 0;
    /// The picking team's probability to win the league with him; in a dynasty league the mean of three seasons.
    double winProb = 0;
};

/// The draft board and the candidates for the current pick. It is emptied with the league set-up.
class Drafts : public SingleInstance<Drafts> {
public:
    struct PlayerValue {
        QString playerID;
        double value = NaN;
    };

    Drafts();

    /// By overall pick number, from 1.
    std::map<int, DraftPick> draftBoard;
    /// Best first.
    std::vector<DraftRecommendation> draftRecommendations;
    /// Every team's probability to win the league when the board was built.
    std::vector<double> previousResult;
    /// The same with the best candidate so far.
    std::vector<double> newResult;
    /// By position ID, the rank at which the search for the next candidate starts.
    std::map<int, int> rankOfFreeAgent;
    std::vector<int> allowedPositionIDs;
    /// The positions whose rosters have changed since the last evaluation.
    std::vector<int> changedPositions;
    /// While it is set, an evaluation rebuilds every position instead of those.
    bool firstIteration = false;

    /// `RecommendDraftPicks::clear` was called: whoever follows the live draft stops.
    Signal<> abandoned;

    void clear();

    /// Null when the pick does not exist.
    DraftPick* getDraftPick(int pick);
    /// Null past the end.
    const DraftRecommendation* getDraftRecommendation(int index) const;
    int getDraftRecommendationsLength() const { return static_cast<int>(draftRecommendations.size()); }
    void addDraftRecommendation(DraftRecommendation candidate);
    /// NaN for a team without one.
    double getPreviousResult(int team) const;

    /// Shares the gains of a finished draft out over its picks, the largest to the first. False while a pick is open.
    bool createValueTable();
    const std::vector<PlayerValue>& playerValues() const { return _playerValues; }
    /// 0 where the table has no value.
    double getPlayerValue(const QString& playerID) const;
    double getDraftPickValue(int row) const;

private:
    std::vector<PlayerValue> _playerValues;
    Subscription _leagueClearing;
};

} // namespace tessellor
