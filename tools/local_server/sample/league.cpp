/*
 * Builds a sample league from a season, then answers questions about it and changes it on request.
 * The draft fills the rosters, lineups and points follow from the rosters, and the playoff games
 * come last, since seeds and winners are read from those points. Standings are not stored: they
 * are worked out from `schedule` and `lineups` at each call. Roster moves and new starters touch
 * only the lineup of `lineupWeek()`, so the weeks before it keep the players who scored their
 * points.
 */
#include "local_server/sample/league.h"

#include "local_server/sample/drafter.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

namespace tessellor {
namespace {

constexpr int NOBODY = -1;

bool holds(const std::vector<int>& list, int item) {
    return std::ranges::find(list, item) != list.end();
}

// `record` compares scores with `==`, so each sum is brought back to the double nearest its tenth;
// without this, 0.1 + 0.2 would not tie with 0.3.
double inTenths(double points) {
    return std::round(points * 10) / 10;
}

// The fewest rounds whose bracket holds every team: 6 teams need 3, as 4 < 6 <= 8. With 0 or 1
// team there are no playoffs.
int playoffRounds(int playoffTeams) {
    int rounds = 0;
    while (1 << rounds < playoffTeams)
        ++rounds;
    return rounds;
}

/// Gives each player in turn a slot of his own position, else the flex slot, else a place on the bench.
SampleLineup lineUp(const SampleSeason& season, const std::vector<SampleSlot>& lineupSlots,
                    const std::vector<int>& players) {
    SampleLineup lineup;
    lineup.starters.assign(lineupSlots.size(), NO_SAMPLE_PLAYER);
    const auto start = [&](int player, bool inFlex) {
        for (std::size_t i = 0; i < lineupSlots.size(); ++i) {
            if (lineup.starters[i] == NO_SAMPLE_PLAYER && lineupSlots[i].isFlex() == inFlex &&
                lineupSlots[i].takes(season.player(player).position)) {
                lineup.starters[i] = player;
                return true;
            }
        }
        return false;
    };
    // Earlier players choose first. Of three running backs for RB, RB and RB/WR/TE, the first two
    // take the RB slots and the third the flex slot.
    for (const int player : players) {
        if (!start(player, false) && !start(player, true))
            lineup.bench.push_back(player);
    }
    return lineup;
}

SampleLineup bestLineup(const SampleSeason& season, const SampleLeague& league, int team, int week) {
    // Most points first; players level on points stay in roster order, as a multimap puts an equal
    // key after the earlier ones.
    std::multimap<double, int, std::greater<>> byPoints;
    for (const int player : league.teams[team].roster)
        byPoints.emplace(season.expectedPoints(player, week), player);
    std::vector<int> players;
    players.reserve(byPoints.size());
    for (const auto& [points, player] : byPoints)
        players.push_back(player);
    return lineUp(season, league.lineupSlots, players);
}

void playWeeks(const SampleSeason& season, SampleLeague& league) {
    for (auto& [week, lineups] : league.lineups) {
        for (int team = 0; team < std::ssize(lineups); ++team) {
            // The user has yet to look at the coming week, which leaves the app something to recommend.
            const bool keepsLastLineup = team == league.myTeam && week == league.week && week > 1;
            SampleLineup& lineup = lineups[team];
            // The new lineup also sets `points` back to 0, which a week not yet played keeps.
            lineup = bestLineup(season, league, team, keepsLastLineup ? week - 1 : week);
            if (!league.isPlayed(week))
                continue;
            for (const int player : lineup.starters) {
                if (player != NO_SAMPLE_PLAYER)
                    lineup.points = inTenths(lineup.points + season.actualPoints(player, week));
            }
        }
    }
}

/// The seeds, from 0, down a fixed bracket: 0, 3, 1, 2 for two rounds.
std::vector<int> bracketOrder(int rounds) {
    std::vector<int> order = {0};
    // Each round sets a seed against the one that brings their sum to 2^round - 1: {0}, then {0,
    // 1}, then {0, 3, 1, 2}. Seeds 0 and 1 thus stay in opposite halves and can meet only in the
    // final.
    for (int round = 1; round <= rounds; ++round) {
        std::vector<int> wider;
        for (const int seed : order)
            wider.insert(wider.end(), {seed, (1 << round) - 1 - seed});
        order = std::move(wider);
    }
    return order;
}

/// The better seed is at home and wins a tie.
void playPlayoffs(SampleLeague& league) {
    const std::vector<int> teamOfSeed = league.seeding();
    std::vector<int> alive = bracketOrder(playoffRounds(league.playoffTeams));
    // The current week gets its pairings while its points are still 0. The better seeds then pass
    // as winners, but no later round reads them.
    for (int week = league.regularWeeks + 1; week <= league.lineupWeek(); ++week) {
        std::vector<int> winners;
        for (std::size_t i = 0; i < alive.size(); i += 2) {
            // `std::minmax` returns references into `alive`, so `alive` may be replaced only after
            // this loop.
            const auto [better, worse] = std::minmax(alive[i], alive[i + 1]);
            winners.push_back(better);
            // A seed beyond the playoff teams is an empty place and gives its opponent a bye. With
            // 6 teams, seeds 0 and 1 draw the empty 7 and 6 and go through without a game.
            if (worse >= league.playoffTeams)
                continue;
            const SampleGame game{teamOfSeed[better], teamOfSeed[worse]};
            league.schedule[week].push_back(game);
            if (league.lineup(week, game.away).points > league.lineup(week, game.home).points)
                winners.back() = worse;
        }
        alive = std::move(winners);
    }
}

} // namespace

bool SampleSlot::takes(SamplePosition position) const {
    return std::ranges::find(positions, position) != positions.end();
}

int SampleLeague::lastWeek() const {
    return regularWeeks + playoffRounds(playoffTeams);
}

int SampleLeague::lineupWeek() const {
    return std::clamp(week, 1, lastWeek());
}

bool SampleLeague::isPlayed(int inWeek) const {
    return inWeek >= firstWeek && inWeek < week && inWeek <= lastWeek();
}

const SampleLineup& SampleLeague::lineup(int inWeek, int team) const {
    return lineups.at(inWeek).at(team);
}

int SampleLeague::ownerOf(int player) const {
    for (int team = 0; team < std::ssize(teams); ++team) {
        if (holds(teams[team].roster, player))
            return team;
    }
    return NOBODY;
}

std::map<SamplePosition, SampleStarterRange> SampleLeague::starterRanges() const {
    std::map<SamplePosition, SampleStarterRange> ranges;
    for (const SampleSlot& slot : lineupSlots) {
        for (const SamplePosition position : slot.positions) {
            // A flex slot may go to another position, so it raises only `most`: RB, RB and
            // RB/WR/TE give 2 to 3 for RB.
            ranges[position].fewest += slot.isFlex() ? 0 : 1;
            ++ranges[position].most;
        }
    }
    return ranges;
}

bool SampleLeague::uses(SamplePosition position) const {
    return std::ranges::any_of(lineupSlots, [position](const SampleSlot& slot) { return slot.takes(position); });
}

SampleRecord SampleLeague::record(int team) const {
    SampleRecord total;
    for (const auto& [inWeek, games] : schedule) {
        // Playoff games share `schedule`; counting them would shift the very seeds from which the
        // bracket was drawn.
        if (inWeek > regularWeeks || !isPlayed(inWeek))
            continue;
        for (const SampleGame& game : games) {
            if (game.home != team && game.away != team)
                continue;
            const double scored = lineup(inWeek, team).points;
            const double conceded = lineup(inWeek, game.home == team ? game.away : game.home).points;
            total.wins += scored > conceded;
            total.losses += scored < conceded;
            total.ties += scored == conceded;
            total.pointsFor = inTenths(total.pointsFor + scored);
            total.pointsAgainst = inTenths(total.pointsAgainst + conceded);
        }
    }
    return total;
}

std::vector<int> SampleLeague::seeding() const {
    std::vector<std::pair<int, double>> standing;
    for (int team = 0; team < std::ssize(teams); ++team) {
        const SampleRecord total = record(team);
        // 3 wins and a tie make 7 and rank above 3 wins, 6. Points decide between equals, and the
        // stable sort leaves teams level on both in index order.
        standing.emplace_back(2 * total.wins + total.ties, total.pointsFor);
    }
    std::vector<int> order(teams.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](int team) { return standing[team]; });

    std::set<int> ledDivisions;
    std::vector<int> leaders;
    std::vector<int> others;
    for (const int team : order)
        (ledDivisions.insert(teams[team].division).second ? leaders : others).push_back(team);
    leaders.insert(leaders.end(), others.begin(), others.end());
    return leaders;
}

bool SampleLeague::setStarters(const SampleSeason& season, int team, const std::vector<int>& players) {
    std::vector<int> bench = teams.at(team).roster;
    for (const int player : players) {
        // Erasing from a copy of the roster catches strangers and repeats alike: a player named
        // twice is gone by the second time.
        if (std::erase(bench, player) == 0)
            return false;
    }
    SampleLineup chosen = lineUp(season, lineupSlots, players);
    // `chosen.bench` holds those who found no slot; the team's real bench is what is left of the
    // roster copy.
    if (!chosen.bench.empty())
        return false;
    SampleLineup& current = lineups[lineupWeek()][team];
    current.starters = std::move(chosen.starters);
    current.bench = std::move(bench);
    return true;
}

bool SampleLeague::addAndDrop(int team, int added, int dropped) {
    std::vector<int>& roster = teams.at(team).roster;
    const bool adds = added != NO_SAMPLE_PLAYER;
    const bool drops = dropped != NO_SAMPLE_PLAYER;
    // Every check precedes the first change. A full roster can sign a player only if it drops
    // another in the same call.
    if ((adds && ownerOf(added) != NOBODY) || (drops && !holds(roster, dropped)) ||
        (adds && !drops && std::ssize(roster) >= rosterSize))
        return false;

    SampleLineup& current = lineups[lineupWeek()][team];
    if (drops) {
        std::erase(roster, dropped);
        std::erase(current.bench, dropped);
        // The slot is opened, not removed, since `starters` matches `lineupSlots` index by index.
        std::ranges::replace(current.starters, dropped, NO_SAMPLE_PLAYER);
    }
    if (adds) {
        roster.push_back(added);
        current.bench.push_back(added);
    }
    return true;
}

SampleLeague makeSampleLeague(const SampleSeason& season, const SampleLeagueOptions& options) {
    constexpr qint64 PICK_GAP_MS = 40'000;
    SampleLeague league = makeUndraftedLeague(season, options, "Sunday Legends");
    // Week 6 gives `wednesdayOf(-2)`, two weeks before the first Wednesday; week -3 gives
    // `wednesdayOf(-4)`, a week before the current one.
    const qint64 draftDay = SampleSeason::wednesdayOf(std::min(options.week, -1) - 1);
    SampleDrafter drafter(season, league);
    for (SamplePick& pick : league.draft)
        drafter.makePick(pick, draftDay + pick.overall * PICK_GAP_MS);
    playWeeks(season, league);
    playPlayoffs(league);
    return league;
}

} // namespace tessellor
