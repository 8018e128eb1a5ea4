/*
 * Sets up a league with teams, schedule, draft order and empty lineups, and then chooses players
 * for it. makeUndraftedLeague() comes first, since makeSamplePick() writes into the lineups it
 * lays out. SampleDrafter sorts the players into one pool per position, best first, and for each
 * pick weighs the top of every pool against what the team already holds. The choice depends only
 * on the season and the rosters, so the same league drafts the same way each time.
 */
#include "local_server/sample/drafter.h"

#include "local_server/sample/dice.h"
#include "local_server/sample/names.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace tessellor {
namespace {

struct TeamName {
    const char* name;
    const char* abbreviation;
};

// Also the limit on the number of teams: a seventeenth makes at() throw.
constexpr std::array<TeamName, 16> TEAM_NAMES = {{
    {"Harbor Hawks", "HAWK"},
    {"Iron Mules", "MULE"},
    {"Murphy's Law", "LAW"},
    {"Red Zone Rebels", "REB"},
    {"Smash & Dash", "DASH"},
    {"Night Owls", "OWL"},
    {"Café Blitz", "CAFE"},
    {"Prairie Storm", "STRM"},
    {"Copper Foxes", "FOX"},
    {"Sunday Drivers", "SUN"},
    {"Granite Bears", "GRAN"},
    {"Lakeside Otters", "OTTR"},
    {"Desert Vipers", "VIP"},
    {"Pocket Rockets", "PKT"},
    {"Timber Wolves", "WOLF"},
    {"Flea Flickers", "FLEA"},
}};

constexpr std::array DIVISION_NAMES = {"East", "Central", "West", "North"};

/// Owners' names come from beyond the numbers that the players use.
constexpr int FIRST_OWNER_NUMBER = 5000;

/// How owners think about a position.
struct Appetite {
    // Counts only the slots reserved for the position, not the one that RB, WR and TE share.
    int starters;
    int most;
    double usual;        ///< How many a team ends up with.
    double reserveWorth; ///< Each reserve is worth this much of the player before him.
    bool waitsForLastRounds;
};

constexpr int UNLIMITED = 99;
constexpr int LAST_ROUNDS = 5;
constexpr int SHORTLIST = 4;

/// By `SamplePosition`.
constexpr std::array<Appetite, 6> APPETITES = {{
    {1, 2, 2, 0.4, false},
    {2, UNLIMITED, 5.5, 0.8, false},
    {2, UNLIMITED, 5.5, 0.8, false},
    {1, 2, 2, 0.35, false},
    {1, 1, 1.5, 0, true},
    {1, 2, 1.5, 0.4, true},
}};

/// A round robin by the circle method, begun again when every team has met every other.
std::vector<SampleGame> weekOfGames(int teamCount, int week) {
    // The last team stays put while the others turn around it. With four teams, week 1 pairs 0-3
    // and 1-2, week 2 pairs 1-3 and 2-0, and week 3 pairs 2-3 and 0-1. The number of teams must be
    // even, or somebody is left without a game.
    const int circle = teamCount - 1;
    const int turn = (week - 1) % circle;
    std::vector<SampleGame> games;
    for (int i = 0; i < teamCount / 2; ++i) {
        const int one = (turn + i) % circle;
        const int other = i == 0 ? circle : (turn + circle - i) % circle;
        // The fixed team would otherwise be named second every week, so its side alternates with
        // the week. The other pairs alternate by their place in the circle.
        const bool swapped = (i == 0 ? week : i) % 2 == 0;
        games.push_back(swapped ? SampleGame{other, one} : SampleGame{one, other});
    }
    return games;
}

// Every other round runs backwards. With 12 teams, team 7 has picks 8, 17 and 32: place 8 in round
// 1, place 5 in round 2 and place 8 again in round 3. A pick's overall number is its index plus
// one, which SampleDraft relies on to find it.
std::vector<SamplePick> serpentineOrder(int teamCount, int rounds) {
    std::vector<SamplePick> picks;
    for (int round = 1; round <= rounds; ++round) {
        for (int place = 1; place <= teamCount; ++place) {
            const int team = round % 2 == 1 ? place - 1 : teamCount - place;
            picks.push_back({(round - 1) * teamCount + place, round, place, team});
        }
    }
    return picks;
}

} // namespace

SampleLeague makeUndraftedLeague(const SampleSeason& season, const SampleLeagueOptions& options, const QString& name) {
    using enum SamplePosition;
    SampleLeague league;
    league.name = name;
    league.myTeam = options.myTeam;
    league.week = options.week;
    league.regularWeeks = options.regularWeeks;
    league.playoffTeams = options.playoffTeams;
    league.rosterSize = options.rosterSize;
    league.tradeDeadlineWeek = options.regularWeeks - 2;
    league.secondsPerPick = 90;
    league.lineupSlots = {{{QB}}, {{RB}}, {{RB}}, {{WR}}, {{WR}}, {{TE}}, {{RB, WR, TE}}, {{K}}, {{Defence}}};

    for (int division = 0; division < options.divisions; ++division)
        league.divisions.emplace_back(DIVISION_NAMES.at(division));
    for (int index = 0; index < options.teams; ++index) {
        const SampleName owner = sampleName(season.seed(), FIRST_OWNER_NUMBER + index);
        SampleTeam& team = league.teams.emplace_back();
        team.name = TEAM_NAMES.at(index).name;
        team.abbreviation = TEAM_NAMES[index].abbreviation;
        team.owner = owner.first + ' ' + owner.last;
        // Integer division cuts the teams into consecutive blocks: 12 teams in 3 divisions give 0
        // to 3, 4 to 7 and 8 to 11.
        team.division = index * options.divisions / options.teams;
    }
    for (int week = 1; week <= options.regularWeeks; ++week)
        league.schedule[week] = weekOfGames(options.teams, week);
    league.draft = serpentineOrder(options.teams, options.rosterSize);

    SampleLineup empty;
    // A lineup has one entry for each slot, in the order of lineupSlots, even while it is empty.
    empty.starters.assign(league.lineupSlots.size(), NO_SAMPLE_PLAYER);
    for (int week = 1; week <= league.lineupWeek(); ++week)
        league.lineups[week].assign(league.teams.size(), empty);
    return league;
}

// Records a pick in the draft, on the roster and on the bench of the current lineup, which must
// stay in step. It does not check whether the player is free: that is up to the caller.
void makeSamplePick(SampleLeague& league, SamplePick& pick, int player, qint64 now) {
    pick.player = player;
    pick.madeAt = now;
    league.teams[pick.team].roster.push_back(player);
    league.lineups[league.lineupWeek()][pick.team].bench.push_back(player);
}

SampleDrafter::SampleDrafter(const SampleSeason& season, SampleLeague& league)
    : _season(season), _league(league), _pools(APPETITES.size()) {
    for (int player = 0; player < std::ssize(season.players()); ++player) {
        const auto position = static_cast<std::size_t>(season.player(player).position);
        // Positions beyond the table of appetites are never drafted by these teams.
        if (position < _pools.size())
            _pools[position].players.push_back(player);
    }
    for (std::size_t position = 0; position < _pools.size(); ++position) {
        std::vector<int>& players = _pools[position].players;
        // A stable sort keeps equal players in season order, so ties fall the same way with every
        // standard library.
        std::ranges::stable_sort(players, std::greater(), [&](int player) { return season.pointsPerGame(player); });
        // The floor is what a player is worth who is left over after a usual draft. With 12 teams
        // and 2 per team, 24 are taken, so index 24, the 25th best, sets it. Each position needs
        // at least one player.
        const auto drafted =
            static_cast<std::size_t>(APPETITES[position].usual * static_cast<int>(league.teams.size()));
        _pools[position].floor = season.pointsPerGame(players[std::min(drafted, players.size() - 1)]);
        // Comes after the floor is set, so that the floor does not sink as the draft goes on and a
        // drafter built halfway judges like one built at the start.
        std::erase_if(players, [&](int player) { return league.ownerOf(player) >= 0; });
    }
}

void SampleDrafter::makePick(SamplePick& pick, qint64 now) {
    const int player = choose(pick);
    std::erase(_pools[static_cast<std::size_t>(_season.player(player).position)].players, player);
    makeSamplePick(_league, pick, player, now);
}

int SampleDrafter::choose(const SamplePick& pick) const {
    std::array<int, APPETITES.size()> held{};
    for (const int player : _league.teams[pick.team].roster)
        ++held.at(static_cast<std::size_t>(_season.player(player).position));
    int startersMissing = 0;
    for (std::size_t position = 0; position < held.size(); ++position)
        startersMissing += std::max(0, APPETITES[position].starters - held[position]);
    // Includes the present pick, so it is 1 in the last round.
    const int picksLeft = _league.rosterSize - pick.round + 1;

    const Dice taste(_season.seed(), Dice::Purpose::DraftTaste);
    int best = NO_SAMPLE_PLAYER;
    double bestWorth = 0;
    for (std::size_t position = 0; position < held.size(); ++position) {
        const Appetite& appetite = APPETITES[position];
        // Counts the candidate himself: a team with two RBs and two starting places would be
        // taking its first reserve.
        const int reserves = std::max(0, held[position] + 1 - appetite.starters);
        // A position is passed over when the team has its fill, when every pick left is needed for
        // a missing starter, or when it is too early for it. With rosters of 15, the late
        // positions open in round 11, where 5 picks are left.
        if (held[position] >= appetite.most || (reserves > 0 && picksLeft <= startersMissing) ||
            (appetite.waitsForLastRounds && picksLeft > LAST_ROUNDS))
            continue;
        const Pool& pool = _pools[position];
        for (int rank = 0; rank < SHORTLIST && rank < std::ssize(pool.players); ++rank) {
            const int player = pool.players[rank];
            // A team's opinion of a player strays by up to about 21 percent and is the same in
            // every round, since the throw depends only on the team and the player.
            const double opinion = 1 + 0.06 * taste.bell(pick.team, _season.player(player).statsID.toInt());
            // The added half point keeps players at or below the floor above zero, so that they
            // can still be chosen. A player with 15 points, an opinion of 1.06 and a floor of 10
            // has a surplus of 6.4.
            const double surplus = std::max(_season.pointsPerGame(player) * opinion - pool.floor, 0.0) + 0.5;
            // A starter has exponent 0 and keeps his full surplus, even where reserveWorth is 0.
            // At 0.8, the 6.4 above shrink to 5.12 for a first reserve and to about 4.1 for a
            // second.
            const double worth = surplus * std::pow(appetite.reserveWorth, reserves);
            if (worth > bestWorth) {
                best = player;
                bestWorth = worth;
            }
        }
    }
    // Reached when every position was passed over or had an empty pool.
    if (best == NO_SAMPLE_PLAYER)
        throw std::length_error("The sample season has too few players for this league");
    return best;
}

} // namespace tessellor
