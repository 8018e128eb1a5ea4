#pragma once

#include "league/calendar/week.h"
#include "platform/single_instance.h"
#include "simulator/distribution_math.h"
#include "simulator/lineup_plan.h"
#include "simulator/roster_player.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace tessellor {

/// Where an evaluation of a team leaves its results, besides `Variables`.
struct StoreOptions {
    bool toLeagueDetails = false;   ///< The slots' and the team's points and distributions.
    bool teamFantasyPoints = false; ///< For `BuildTeamDistribution::getTeamFantasyPoints`.
};

/// Turns a team's players into the distribution of its points in one week: a distribution for each lineup slot, added
/// up pairwise through a fixed tree. The tree of every team and week is kept, so that the next evaluation pays only for
/// the slots that it marks.
class BuildTeamDistribution : public SingleInstance<BuildTeamDistribution> {
public:
    void clear();

    const LineupPlan& plan();

    /// Comes first in an evaluation of a team, before its weeks, with the evaluation's marks.
    void startTeam(int team, const LineupMarks& marks);
    /// Ranks the players of a real team for every later week; comes before the weeks of an evaluation.
    void rankLaterWeeks(int team, std::span<const RosterPlayer> players, const LineupMarks& marks);
    /// The first evaluation of a team and week must mark everything. The league average ignores its players and
    /// averages the teams before it.
    const Distribution& run(int team, Week week, std::span<const RosterPlayer> players, const LineupMarks& marks,
                            StoreOptions store);

    /// Keeps a copy of every team's trees as they stand.
    void keepAll();
    /// Puts back the team's tree of the week as `keepAll` found it, and returns its total: the total and points at
    /// once, the rest at the team's next evaluation or `keepAll`. Copying allocates nothing, since a tree never changes
    /// its length.
    const Distribution& restoreKept(int team, Week week);

    /// The team's expected points as of the last evaluation that asked to keep them; NaN when none did.
    double getTeamFantasyPoints(int team, Week week) const;
    /// Their sum over the league's future weeks.
    double futurePoints(int team) const;

private:
    struct TeamWeek {
        /// The slots, then the nodes in the order they are made: node j adds entries 2j and 2j + 1, and the last is
        /// the total.
        std::vector<Distribution> tree;
        std::optional<double> points;
        /// By slot, the offer that a later week's slot was last floored and blurred from, and the level it was floored
        /// at; NaN where the slot was filled otherwise. A slot whose offer and level come out the same again keeps its
        /// entry, since the grids and the noise are fixed for as long as the plan.
        std::vector<Cumulative> offers;
        std::vector<double> levels;
        /// False until every entry has been made once.
        bool isBuilt = false;
        /// By position ID, its best player, second best and so on, as a later week last ranked them.
        std::vector<std::vector<Cumulative>> orderStatistics;
        bool isRanked = false;
        /// Since `keepAll`, by bit: the entries, with their offers and levels, and the positions' ranks that an
        /// evaluation wrote and nothing has copied back since. An entry without its bit holds the kept one.
        std::uint64_t changedEntries = 0;
        std::uint64_t changedPositions = 0;
        /// Whether `restoreKept` has put the week back: its total and points are the kept ones, but what the masks
        /// flag still holds a move's until the next evaluation of the team, or `keepAll`, copies it back.
        bool isPutBack = false;
    };
    static constexpr std::size_t MASK_BITS = 64;

    /// What a team's ranking of a position can start from: its players in roster order as the last ranking of
    /// everything found them, and the ranks that each of them left in each later week.
    struct SiftedPosition {
        std::vector<const Projection*> players;
        std::size_t depth = 0;
        /// By player, then by week index, the ranks as they stood once he was sifted; written by the first ranking
        /// that sifted him. A ranking reads one player's weeks after another, so they lie side by side.
        std::vector<Cumulative> ranks;
        /// By week index, for how many of the players, from the first, the ranks are written.
        std::array<int, WEEK_INDEXES> written{};
        /// By player, then by week index, his distribution in the form that the ranks take, and whether it is written
        /// yet and whether he is certain to score nothing; written by the first ranking that sifts him.
        std::vector<Cumulative> cumulatives;
        std::vector<std::uint8_t> cumulated;
        static constexpr std::uint8_t UNKNOWN = 0;
        static constexpr std::uint8_t KNOWN = 1;
        static constexpr std::uint8_t NOBODY = 2;

        static std::size_t entryOf(int week, int player) {
            return static_cast<std::size_t>(player) * WEEK_INDEXES + static_cast<std::size_t>(week);
        }
        std::vector<Cumulative>::iterator ranksAfter(int week, int player) {
            return ranks.begin() + static_cast<std::ptrdiff_t>(entryOf(week, player) * depth);
        }
        std::vector<Cumulative>::const_iterator ranksAfter(int week, int player) const {
            return ranks.begin() + static_cast<std::ptrdiff_t>(entryOf(week, player) * depth);
        }
    };
    struct Sifted {
        /// By position ID.
        std::vector<SiftedPosition> positions;
        /// False until a ranking of everything has noted the players.
        bool isNoted = false;
        /// `Projection::distributionsSet` when they were noted: the ranks hold only while it stays the same.
        std::uint64_t distributionsSet = 0;
    };

    /// The players in roster order with whom a team's later weeks last ranked a position, while every later week still
    /// holds the ranks that this left: a move that changes one side of a trade after another leaves the other side's
    /// players as they were, and their ranks need no sifting again.
    struct RankedPlayers {
        std::vector<const Projection*> players;
        bool isHeld = false;
    };
    struct LastRanking {
        /// By position ID.
        std::vector<RankedPlayers> positions;
        /// `Projection::distributionsSet` and `Projections::releases` when they were ranked.
        std::uint64_t distributionsSet = 0;
        std::uint64_t releases = 0;
    };

    /// A player whom a ranking met outside the noted players of his team, as a move brings him: his distributions in
    /// the form that the ranks take, by week index, as far as written. A search brings the same few again and again.
    struct Newcomer {
        const Projection* projection = nullptr;
        std::array<Cumulative, WEEK_INDEXES> cumulatives;
        std::array<bool, WEEK_INDEXES> isWritten{};
    };
    static constexpr std::size_t MOST_NEWCOMERS = 32;

    struct Place {
        double points = 0;
        const Distribution* distribution = nullptr; ///< Null while nobody holds the place.
    };

    /// Made on first use.
    TeamWeek& teamWeek(int team, Week week) {
        if (team >= 0 && team < std::ssize(_teams)) {
            TeamWeek& held = _teams[team].at(week.index);
            if (!held.tree.empty())
                return held;
        }
        return makeTeamWeek(team, week);
    }
    TeamWeek& makeTeamWeek(int team, Week week);
    static bool isMasked(const TeamWeek& held) {
        return held.tree.size() <= MASK_BITS && held.orderStatistics.size() <= MASK_BITS;
    }
    static bool isFlagged(std::uint64_t mask, std::size_t bit) { return bit < MASK_BITS && (mask >> bit & 1) != 0; }
    static void flag(TeamWeek& held, std::size_t entry) {
        if (entry < MASK_BITS)
            held.changedEntries |= std::uint64_t{1} << entry;
    }
    static void copyBack(TeamWeek& held, const TeamWeek& kept);
    /// With its offer and level, and no longer flagged.
    static void copyEntry(TeamWeek& held, const TeamWeek& kept, std::size_t entry);
    /// The week's total as it stands, even where it was put back.
    const Distribution& currentTotal(int team, Week week);
    void averageTeams(int team, Week week);
    void forgetRankings(int team);
    /// Which of the positions that the caller named have to be ranked again, in `_givenPositions`.
    void chooseRankedPositions(int team, std::span<const RosterPlayer> players, const LineupMarks& marks);
    Sifted& matchSifted(int team, std::span<const RosterPlayer> players, const LineupMarks& marks);
    /// His entry, made afresh where he has none.
    Newcomer& newcomer(const Projection* projection);
    void rankByPoints(Week week, std::span<const RosterPlayer> players, const LineupMarks& marks);
    void fillCurrentSlots(int team, Week week, TeamWeek& held, const LineupMarks& marks, bool store);
    void setSlot(TeamWeek& held, int index, const Distribution& distribution);
    /// Valid until the next call.
    const Cumulative& bestFor(const TeamWeek& held, const LineupPlan::Slot& slot);
    void fillFutureSlots(int team, Week week, TeamWeek& held, const LineupMarks& marks, bool store);
    double replacementLevel(int positionID);
    /// The bin that holds the position's level on its grid of a week or of the season.
    int floorBin(int positionID, bool isSeason);
    void sumTree(int team, Week week, TeamWeek& held);

    std::optional<LineupPlan> _plan;
    std::vector<std::array<TeamWeek, WEEK_INDEXES>> _teams;
    std::vector<std::array<TeamWeek, WEEK_INDEXES>> _kept;
    /// By team. It needs no copy for `restoreKept`, since a ranking checks it against its roster and the distributions
    /// before it takes anything from it.
    std::vector<Sifted> _sifted;
    /// By team.
    std::vector<LastRanking> _lastRankings;
    /// The first `_newcomerCount` hold while `Projection::distributionsSet` and `Projections::releases` stay as they
    /// were when they were written. Once there are as many as they may be, each new one takes the place of the oldest.
    std::vector<Newcomer> _newcomers;
    std::size_t _newcomerCount = 0;
    std::size_t _nextNewcomer = 0;
    std::uint64_t _newcomersDistributionsSet = 0;
    std::uint64_t _newcomersReleases = 0;

    // The working space of one evaluation.
    std::vector<int> _rankedWeeks;
    /// Valid during one ranking, which grows `_teams`, if at all, before it takes the first.
    std::vector<TeamWeek*> _rankedTeamWeeks;
    /// By later week and position ID: how many of its players come before the first that is sifted, `NOT_RANKED` where
    /// it is not ranked again, and how many of its ranks the players sifted so far have reached.
    std::vector<int> _firstSifted;
    static constexpr int NOT_RANKED = std::numeric_limits<int>::max();
    std::vector<int> _filled;
    /// By position ID: how many of the noted players the roster starts with, how many of its players have been seen,
    /// how many come before the first that any later week sifts, and whether some week has yet to keep the ranks that
    /// one of the noted players leaves.
    std::vector<int> _matched;
    /// By player of the roster, where the noted players of his position hold him; -1 where they do not, or where what
    /// they hold may be out of date.
    std::vector<int> _noted;
    std::vector<int> _seen;
    std::vector<int> _firstSiftedInAnyWeek;
    /// The positions that some slot lists, and those of them that the caller named.
    std::vector<std::size_t> _listedPositions;
    std::vector<std::size_t> _givenPositions;
    std::vector<bool> _isKeeping;
    /// By position ID, the roster's players in its order.
    std::vector<std::vector<const Projection*>> _playersOf;
    /// By position ID.
    std::vector<std::vector<Place>> _places;
    std::vector<int> _counters;
    std::vector<Cumulative> _carries;
    /// By carry, whether it still holds nobody: ordering against him changes nothing, to the last bit.
    std::vector<std::uint8_t> _isCarryEmpty;
    Cumulative _best;
    /// By position ID, the level that its slots are floored at in the team's weeks; NaN until asked. Then the bin that
    /// holds it on the grid of a week and on that of the season; -1 until asked.
    std::vector<double> _replacementLevels;
    std::vector<std::array<int, 2>> _floorBins;
    /// By entry of the tree, whether this evaluation changed it.
    std::vector<std::uint8_t> _changedEntries;
};

} // namespace tessellor
