/*
 * Sorts waiver moves by weighted value and lays them out as the league's waiver system takes them:
 * at once, as claims, or in rounds. `WaiverLists::of` looks up the system, trims the moves per
 * position dropped and, where the system has bids, prices them. Trimming must come before pricing,
 * because a net bid depends on the next move still in the list.
 */
#include "engines/waiver_lists.h"

#include "league/setup/enumerations.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace tessellor {

namespace {

constexpr int MAX_ROUND_ROWS = 100;
/// The weighted value that is worth half of the budget that is left.
constexpr double HALF_BUDGET_VALUE = 0.25;

enum class Layout {
    Nothing,
    ImmediateOnly,
    ImmediateAndClaims,
    Rounds, ///< Each round repeats the list, less the claims that the earlier rounds should have won.
    Groups, ///< One round for each position to drop from.
};

struct System {
    Layout layout = Layout::Nothing;
    bool hasBids = false;
};

// An unknown type yields `Layout::Nothing`, which leaves all lists empty but `locked`.
System systemOf(const QString& type) {
    using namespace WaiverType;
    const std::map<QString, System> systems{
        {CBS_APPROVE, {Layout::ImmediateAndClaims, false}},
        {CBS_WAIVERS, {Layout::ImmediateAndClaims, false}},
        {CBS_FREE_FOR_ALL, {Layout::ImmediateAndClaims, false}},
        {CBS_FAAB_APPROVE, {Layout::ImmediateAndClaims, true}},
        {CBS_FAAB_AUTO, {Layout::ImmediateAndClaims, true}},
        {OTHER_WAIVER_FCFS, {Layout::ImmediateOnly, false}},
        {OTHER_WAIVER_BBID, {Layout::Rounds, true}},
        {CBS_WAIVER_BBIDA, {Layout::Rounds, true}},
        {ESPN_WAIVER_BBID, {Layout::Rounds, true}},
        {YAHOO_FAAB, {Layout::Rounds, true}},
        {MFL_WAIVER_REVERSE, {Layout::Rounds, false}},
        {RTFS_WAIVER_GROUPS, {Layout::Groups, true}},
    };
    const auto found = systems.find(type);
    return found == systems.end() ? System{} : found->second;
}

// Calls the predicate once per move, in order; callers rely on that for predicates that count or
// remember.
template <typename Predicate>
WaiverMoves select(const WaiverMoves& moves, Predicate isWanted) {
    WaiverMoves selected;
    for (const WaiverMove& move : moves) {
        if (isWanted(move))
            selected.push_back(move);
    }
    return selected;
}

/// Even if every other team took one of them first, the last would be left.
WaiverMoves bestPerDropPosition(const WaiverMoves& moves, int teams) {
    // Counts the moves seen per dropped position. With 10 teams, the eleventh move that drops from
    // the same position is left out.
    std::map<int, int> taken;
    return select(moves, [&](const WaiverMove& move) { return ++taken[move.droppedPosID] <= teams; });
}

std::map<int, WaiverMoves> byDropPosition(const WaiverMoves& moves) {
    std::map<int, WaiverMoves> groups;
    for (const WaiverMove& move : moves)
        groups[move.droppedPosID].push_back(move);
    return groups;
}

// Needs the moves in descending order of value, so that the search forward finds the best
// alternative.
void addBids(WaiverMoves& moves, const WaiverTerms& terms) {
    const auto worth = [&](const WaiverMove& move) {
        // With a budget of 100, a value of 0.25 is worth 50 and one of 0.75 is worth 75; the worth
        // never reaches the whole budget. A negative budget counts as 0.
        return std::max(0, terms.budget) * move.weightedValue / (move.weightedValue + HALF_BUDGET_VALUE);
    };
    const auto asBid = [&](double amount) { return std::max<double>(terms.minimumBid, roundHalfUp(amount)); };

    for (auto move = moves.begin(); move != moves.end(); ++move) {
        // Losing a player loses every claim on him, so the fall-back is the next move for somebody else.
        const auto fallBack =
            std::find_if(move, moves.end(), [&](const WaiverMove& other) { return other.playerID != move->playerID; });
        move->grossBid = asBid(worth(*move));
        // Bids only the advantage over the fall-back: worth 75 against 50 gives a net bid of 25.
        // Without a fall-back the net bid equals the gross bid, and neither goes below the
        // minimum.
        move->netBid = asBid(worth(*move) - (fallBack == moves.end() ? 0 : worth(*fallBack)));
    }
}

std::vector<WaiverMoves> biddingRounds(const WaiverMoves& claims, const WaiverTerms& terms, bool hasBids) {
    // There are as many rounds as positions to drop from among the claims. That is never more than
    // there are claims, so `first` below stays within the list.
    std::vector<WaiverMoves> rounds(byDropPosition(claims).size());
    for (int index = 0; index < std::ssize(rounds); ++index) {
        // With 12 teams, 30 claims and 3 positions, the rounds hold claims 1 to 12, 2 to 30 and 3
        // to 30.
        const int limit = index == 0 ? std::min(terms.teams, MAX_ROUND_ROWS) : MAX_ROUND_ROWS;
        const auto first = claims.begin() + index;
        WaiverMoves& round = rounds[index];
        round.assign(first, first + std::min<std::ptrdiff_t>(limit, claims.end() - first));

        // Money goes into the first round alone, and there not into a claim that no rival is left to contest.
        for (int row = 0; hasBids && row < std::ssize(round); ++row) {
            if (index > 0 || row == terms.teams - 1)
                round[row].netBid = terms.minimumBid;
        }
    }
    return rounds;
}

bool isImmediate(const WaiverMove& move) {
    return !move.isLocked && !move.isOnWaivers;
}

} // namespace

WaiverLists WaiverLists::of(WaiverMoves moves, const WaiverTerms& terms) {
    const System system = systemOf(terms.type);
    std::ranges::stable_sort(moves, std::ranges::greater(), &WaiverMove::weightedValue);
    const auto claimsOf = [&](const WaiverMoves& wanted) {
        WaiverMoves claims = bestPerDropPosition(wanted, terms.teams);
        if (system.hasBids)
            addBids(claims, terms);
        return claims;
    };

    WaiverLists lists;
    if (system.layout == Layout::Rounds) {
        lists.final = claimsOf(moves);
        lists.rounds = biddingRounds(lists.final, terms, system.hasBids);
    } else if (system.layout == Layout::Groups) {
        // Bids are worked out inside each group, so a fall-back always drops from the same
        // position.
        for (const auto& [position, group] : byDropPosition(moves))
            lists.rounds.push_back(claimsOf(group));
    } else if (system.layout != Layout::Nothing) {
        lists.immediate = bestPerDropPosition(select(moves, isImmediate), terms.teams);
        if (system.layout == Layout::ImmediateAndClaims)
            lists.final = claimsOf(select(moves, std::not_fn(isImmediate)));
    }
    // Cuts from the end: for groups, those with the highest position IDs go first.
    if (terms.maxRounds > 0 && std::ssize(lists.rounds) > terms.maxRounds)
        lists.rounds.resize(terms.maxRounds);

    std::set<QString> listed;
    // Tests the lock first, so only locked moves enter `listed`. As the moves are sorted, the best
    // one for each added player stays.
    lists.locked =
        select(moves, [&](const WaiverMove& move) { return move.isLocked && listed.insert(move.playerID).second; });
    return lists;
}

} // namespace tessellor
