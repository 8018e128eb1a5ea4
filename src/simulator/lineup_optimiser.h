#pragma once

#include "platform/single_instance.h"
#include "simulator/lineup_seats.h"
#include "simulator/roster_player.h"

#include <QStringList>

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace tessellor {

/// A starting lineup.
struct Lineup {
    QStringList playerIDs; ///< by slot; empty where nobody fits
    double points = 0;
};

/// A starting lineup as indexes into the roster that it was picked from.
struct LineupPlaces {
    static constexpr int NOBODY = -1;

    std::vector<int> players; ///< by slot
    double points = 0;

    QStringList playerIDs(std::span<const RosterPlayer> roster) const;
};

/// Picks a team's starters for one week by their points, within the site's locks and the user's own choices: the
/// lineup of the most points among those that the league allows, every slot and starter maximum kept.
class RecommendLineup : public SingleInstance<RecommendLineup> {
public:
    /// `forcedStarters` start wherever a slot is left for them, `excludedIDs` never do. With `respectStarterSlots` a
    /// locked starter keeps his own slot in leagues that lock the lineup order.
    Lineup recommendLineup(int week, int team, const QStringList& rosterIDs, const QStringList& forcedStarters,
                           const QStringList& excludedIDs, bool respectStarterSlots, bool computeBench);

    /// The same without user choices and without allocating. The result holds until the next call.
    const LineupPlaces& pickStarters(int week, int team, std::span<const RosterPlayer> roster,
                                     bool respectStarterSlots);
    /// The same in each of the weeks in turn, each handed to `use(week, lineup)`, which leaves the league's slots as
    /// they are.
    template <typename Use>
    void pickStartersByWeek(std::span<const int> weeks, int team, std::span<const RosterPlayer> roster,
                            bool respectStarterSlots, Use&& use) {
        reshape();
        for (const int week : weeks) {
            prepare(week, team, roster, respectStarterSlots);
            optimise();
            use(week, std::as_const(_lineup));
        }
    }

    /// The players left out by the last call with `computeBench`: by position, then weakest first.
    const QStringList& getBenchPlayerIds() const { return _benchPlayerIDs; }

private:
    /// By slot, the positions that are tried there in one pass.
    using Pass = std::vector<std::vector<int>>;
    /// Two players' points side by side, and counts of each side.
    using Pair = double __attribute__((vector_size(2 * sizeof(double))));
    using Counts = std::int64_t __attribute__((vector_size(2 * sizeof(std::int64_t))));

    /// What decides a player's place in this lineup.
    struct Candidate {
        double points = 0;
        int positionID = 0;
        bool isLockedStarter = false;
        bool isLocked = false;
        bool isForced = false;
        bool isExcluded = false;
        bool isChosen = false;
        bool isPlaced = false;
    };

    /// The league's slots, maxima and passes as the seats and the shortcut use them, worked out again only when one of
    /// them changes.
    struct Shape {
        std::vector<int> key; ///< all of them, flat, as `visitShape` lists them
        /// Every slot and position numbered below 64, so that a mask of bits holds a set of them.
        bool isNarrow = false;
        std::vector<std::vector<std::uint64_t>> slotsByPosition; ///< by pass and position, while narrow
    };

    void prepare(int week, int team, std::span<const RosterPlayer> roster, bool respectStarterSlots);
    void reshape();
    void applyChoices(const QStringList& forcedStarters, const QStringList& excludedIDs);
    void optimise();
    void chooseStarters();
    void choose(int player, bool isSeated);
    void unchoose();
    void seatFirst();
    void seatMovers();
    void chooseRowChoice();
    void addMostStartersChoice();
    void orderMovers();
    int ownSlotOf(int player) const;
    void layOut();
    void layOutBestFirst();
    void seatAsChosen();
    void fillSlots(const Pass& pass);
    void improveSlots(const Pass& pass);
    int firstChoiceFor(int slot, const std::vector<int>& positionIDs) const;
    int weakestSlotFor(int player, const Pass& pass) const;
    bool mayLockInto(int player, int slot) const;
    bool mayDisplace(int player, int occupant) const;
    void place(int player, int slot);
    void listBench();

    std::span<const RosterPlayer> _roster;
    std::vector<Candidate> _candidates; ///< parallel to the roster
    std::vector<int> _forced;           ///< roster indexes in the user's order
    std::vector<int> _movers;
    std::vector<Pair> _moverPoints; ///< two by two, while the movers are put in order
    std::vector<int> _ordered;
    std::vector<int> _chosen;       ///< roster indexes in the order they were chosen
    std::vector<int> _starters;     ///< the same in roster order, whom the passes lay out
    int _chosenFirst = 0;           ///< how many of `_chosen` started ahead of the best: locked or the user's choice
    std::vector<int> _first;        ///< those of them, while each way for the rows is tried
    std::vector<int> _firstByGroup; ///< by group, those of them who may move, while the way of the most is looked for
    std::vector<int> _restByGroup;  ///< by group, the movers, while the way of the most is looked for
    std::vector<std::uint64_t> _takers; ///< by slot, whom the shortcut's first pass may put there
    Shape _shape;
    LineupSeats _seats;
    const std::vector<QString>* _ownSlots = nullptr; ///< the site's lineup, when locked starters must stay in place
    LineupPlaces _lineup;
    QStringList _benchPlayerIDs;
};

} // namespace tessellor
