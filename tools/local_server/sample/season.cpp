/*
 * Generates a professional season from a seed: teams, players, byes and fixtures once in the
 * constructor, and points and projections on demand. Each random draw is keyed by a purpose and by
 * numbers such as the player's and the week, so results need not be stored and do not depend on
 * the order of calls. `_players` and `_talents` run in parallel, one entry each per player.
 * Expected points are a player's level times his outlook for the week; actual points add luck, and
 * projections add a provider's opinion.
 */
#include "local_server/sample/season.h"

#include "local_server/sample/dice.h"
#include "local_server/sample/names.h"
#include "local_server/sample/stat_lines.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tessellor {
namespace {

using Purpose = Dice::Purpose;

constexpr qint64 MINUTE = 60'000;
constexpr qint64 HOUR = 60 * MINUTE;
constexpr qint64 DAY = 24 * HOUR;
constexpr qint64 FIRST_WEDNESDAY = 1'473'264'000'000; // 7 September 2016, 16:00 UTC

constexpr int FIRST_BYE_WEEK = 4;
// Must be even, or a bye week would leave one team without an opponent. The 32 teams fill the
// eight weeks from 4 to 11.
constexpr int TEAMS_PER_BYE_WEEK = 4;
constexpr int GAMES_PER_SEASON = 16;

struct ProTeamRow {
    int statsID;
    const char* code;
    const char* city;
    const char* nickname;
};

constexpr int PRO_TEAM_COUNT = 32;

/// In the order in which CBS numbers the teams' defences.
constexpr std::array<ProTeamRow, PRO_TEAM_COUNT> PRO_TEAMS = {{
    {22, "ARI", "Arizona", "Cardinals"},    {1, "ATL", "Atlanta", "Falcons"},
    {33, "BAL", "Baltimore", "Ravens"},     {2, "BUF", "Buffalo", "Bills"},
    {29, "CAR", "Carolina", "Panthers"},    {3, "CHI", "Chicago", "Bears"},
    {4, "CIN", "Cincinnati", "Bengals"},    {6, "DAL", "Dallas", "Cowboys"},
    {7, "DEN", "Denver", "Broncos"},        {8, "DET", "Detroit", "Lions"},
    {9, "GB", "Green Bay", "Packers"},      {11, "IND", "Indianapolis", "Colts"},
    {30, "JAC", "Jacksonville", "Jaguars"}, {12, "KC", "Kansas City", "Chiefs"},
    {15, "MIA", "Miami", "Dolphins"},       {16, "MIN", "Minnesota", "Vikings"},
    {18, "NO", "New Orleans", "Saints"},    {19, "NYG", "New York", "Giants"},
    {20, "NYJ", "New York", "Jets"},        {13, "OAK", "Oakland", "Raiders"},
    {21, "PHI", "Philadelphia", "Eagles"},  {23, "PIT", "Pittsburgh", "Steelers"},
    {14, "STL", "Los Angeles", "Rams"},     {24, "SD", "San Diego", "Chargers"},
    {25, "SF", "San Francisco", "49ers"},   {26, "SEA", "Seattle", "Seahawks"},
    {27, "TB", "Tampa Bay", "Buccaneers"},  {10, "TEN", "Tennessee", "Titans"},
    {28, "WAS", "Washington", "Redskins"},  {5, "CLE", "Cleveland", "Browns"},
    {17, "NE", "New England", "Patriots"},  {34, "HOU", "Houston", "Texans"},
}};

/// How a professional team staffs a position.
struct DepthChart {
    const char* code;
    // Also the count of numbers set aside for the position, in either size of season. It may not
    // exceed the length of `shares`, which is indexed by depth.
    int fullCount;
    // At most `fullCount`, or the numbers would run into those of the next position.
    int smallCount;
    std::array<double, 7> shares; ///< Of an average starter's output, by depth.
    double spread;                ///< Between players of one depth, relative.
    double volatility;            ///< Of one game's points, relative.
};

/// By `SamplePosition`.
constexpr std::array<DepthChart, 13> DEPTH_CHARTS = {{
    {"QB", 3, 1, {1, 0.06, 0.01}, 0.11, 0.38},
    {"RB", 5, 3, {1, 0.5, 0.22, 0.08, 0.03}, 0.24, 0.55},
    {"WR", 6, 4, {1, 0.72, 0.46, 0.22, 0.09, 0.04}, 0.2, 0.6},
    {"TE", 3, 1, {1, 0.3, 0.1}, 0.27, 0.65},
    {"K", 1, 1, {1}, 0.08, 0.5},
    {"DEF-ST", 1, 1, {1}, 0.13, 0.7},
    {"P", 1, 0, {1}, 0.1, 0.35},
    {"DT", 4, 0, {1, 0.8, 0.45, 0.2}, 0.2, 0.6},
    {"DE", 4, 0, {1, 0.8, 0.45, 0.2}, 0.22, 0.7},
    {"LB", 7, 0, {1.15, 0.95, 0.7, 0.4, 0.2, 0.1, 0.05}, 0.18, 0.45},
    {"CB", 6, 0, {1, 0.9, 0.6, 0.3, 0.12, 0.05}, 0.14, 0.55},
    {"S", 4, 0, {1, 0.88, 0.35, 0.12}, 0.16, 0.5},
    {"HC", 1, 0, {1}, 0.2, 0.9},
}};

// Takes the full counts even for a small season, so that a player has the same number, and with it
// the same name and talent, in both. The charts add up to 46: team 1 starts at number 46.
constexpr int playersPerTeam() {
    int count = 0;
    for (const DepthChart& chart : DEPTH_CHARTS)
        count += chart.fullCount;
    return count;
}

// The rows have to stay in the order of the enumerators, as the value itself is the index.
const DepthChart& depthChart(SamplePosition position) {
    return DEPTH_CHARTS[static_cast<std::size_t>(position)];
}

/// A factor around 1 with about this standard deviation, which is never negative and leans upwards, as talent does.
double scatter(double bell, double spread) {
    const double root = 1 + bell * spread / 2;
    // For a bell of mean 0 and variance 1, the square averages 1 + spread² / 4, so the division
    // brings the mean back to 1. With a spread of 0.2, a bell of 1 gives 1.21 / 1.01, about 1.2,
    // and a bell of -1 gives 0.81 / 1.01, about 0.8.
    return root * root / (1 + spread * spread / 4);
}

// Reads `proTeam`, which must be set before. Three of the IDs follow from the team's place in
// `PRO_TEAMS`, so reordering that table changes them: the last row, 31, gets 1932, 0532 and 132.
void nameDefence(SamplePlayer& defence, const SampleProTeam& team) {
    defence.firstName = team.city;
    defence.lastName = team.nickname;
    defence.statsID = QString::number(team.statsID);
    defence.cbsID = QString::number(1901 + defence.proTeam);
    defence.espnID = QString::number(60000 + team.statsID);
    defence.mflID = '0' + QString::number(501 + defence.proTeam);
    defence.rtfsID = QString::number(101 + defence.proTeam);
}

void namePerson(SamplePlayer& player, std::uint64_t seed, int number) {
    // Each number owns a stretch of `gap` IDs, and the draw picks one within it, so no two players
    // share an ID in a system. Number 10 has a `statsID` from 24050 to 24054. `first` enters the
    // draw to keep the systems' offsets apart.
    const auto id = [dice = Dice(seed, Purpose::ID), number](int first, int gap) {
        return QString::number(first + number * gap + dice.below(gap, number, first));
    };
    const SampleName name = sampleName(seed, number);
    player.firstName = name.first;
    player.lastName = name.last;
    player.statsID = id(24000, 5);
    player.cbsID = id(3'000'000, 131);
    player.espnID = id(40000, 7);
    player.mflID = id(9000, 3);
    player.rtfsID = id(3000, 2);
}

/// One game on Thursday night, one on Monday night, the others on Sunday, early or late.
qint64 kickOff(int week, int game, int gameCount) {
    // Game 0 is Thursday's and the last is Monday's, so of 14 games, 1 to 9 start early on Sunday
    // and 10 to 12 late.
    constexpr int FIRST_LATE_GAME = 10;
    const qint64 wednesday = SampleSeason::wednesdayOf(week);
    if (game == 0)
        return wednesday + DAY + 8 * HOUR + 25 * MINUTE;
    if (game == gameCount - 1)
        return wednesday + 5 * DAY + 8 * HOUR + 30 * MINUTE;
    return wednesday + 4 * DAY + (game < FIRST_LATE_GAME ? HOUR : 4 * HOUR + 25 * MINUTE);
}

std::vector<int> shuffledProTeams(const Dice& dice, int round) {
    std::vector<int> teams(PRO_TEAM_COUNT);
    std::iota(teams.begin(), teams.end(), 0);
    dice.shuffle(teams, round);
    return teams;
}

} // namespace

QString samplePositionCode(SamplePosition position) {
    return depthChart(position).code;
}

// The order matters: defences take their names from `_proTeams`, and the fixtures leave out the
// teams whose bye has been assigned.
SampleSeason::SampleSeason(SampleSize size, std::uint64_t seed) : _seed(seed) {
    for (const ProTeamRow& row : PRO_TEAMS)
        _proTeams.push_back({row.statsID, row.code, row.city, row.nickname});
    for (int team = 0; team < PRO_TEAM_COUNT; ++team)
        addPlayers(team, size);
    assignByes();
    scheduleGames();

    qint64 release = wednesdayOf(-WEEKS);
    for (const char* name : {"Gridiron Lab", "Snap Count", "Fourth Down Data"}) {
        // Releases are kept in seconds, unlike the milliseconds used elsewhere here.
        _providers.push_back({name, release / 1000});
        release += DAY;
    }
}

qint64 SampleSeason::wednesdayOf(int week) {
    // There is no week 0 in this count: 0 and -1 both mean the Wednesday before week 1, and -2 the
    // one before that.
    const int weeksOn = week >= 1 ? week - 1 : std::min(week, -1);
    return FIRST_WEDNESDAY + 7 * DAY * weeksOn;
}

const SamplePlayer& SampleSeason::player(int index) const {
    return _players.at(index);
}

const SampleProTeam& SampleSeason::proTeamOf(int player) const {
    return _proTeams[_players.at(player).proTeam];
}

// `system` names the member to compare, so one search serves every kind of ID. Gives -1 if nobody
// has it.
int SampleSeason::findPlayer(QString SamplePlayer::*system, const QString& id) const {
    const auto found = std::ranges::find(_players, id, system);
    return found == _players.end() ? -1 : static_cast<int>(found - _players.begin());
}

// Throws for a week outside the season, as `at` checks the index; `gameOf` and `outlook` inherit
// this.
const std::vector<SampleProGame>& SampleSeason::games(int week) const {
    return _games.at(week - 1);
}

// Null in the team's bye week. The pointer leads into `_games`, so it must not outlive the season.
const SampleProGame* SampleSeason::gameOf(int proTeam, int week) const {
    for (const SampleProGame& game : games(week)) {
        if (game.home == proTeam || game.away == proTeam)
            return &game;
    }
    return nullptr;
}

std::vector<double> SampleSeason::projection(int provider, int player, int period) const {
    const Talent& talent = _talents.at(player);
    const SamplePosition position = _players[player].position;
    const double spread = depthChart(position).spread;
    // A provider errs on a player in two ways: a lasting opinion, a third as wide as the spread of
    // talent at the position, and a small wobble that changes with each period.
    const double opinion = scatter(Dice(_seed, Purpose::ProviderOpinion).bell(provider, talent.number), spread / 3) *
                           scatter(Dice(_seed, Purpose::ProviderWeek).bell(provider, talent.number, period), 0.03);
    const double factor = outlook(player, period);
    const bool isBye = factor == 0;
    // A period past the last week stands for a whole season of 16 games. A bye counts no games,
    // which turns every stat into 0 while the line keeps its length.
    const int gameCount = isBye ? 0 : (period > WEEKS ? GAMES_PER_SEASON : 1);

    std::vector<double> line = sampleStatLine(position, talent.level * opinion * (isBye ? 1 : factor), talent.style);
    for (double& stat : line) {
        if (stat != 0)
            stat = std::round(stat * gameCount * 1000) / 1000;
    }
    return line;
}

double SampleSeason::expectedPoints(int player, int week) const {
    return pointsPerGame(player) * outlook(player, week);
}

double SampleSeason::pointsPerGame(int player) const {
    return _talents.at(player).pointsPerGame;
}

double SampleSeason::actualPoints(int player, int week) const {
    const double expected = expectedPoints(player, week);
    // Drawn from the seed, player and week, so asking again gives the same result. In a bye week
    // the expected 0 wipes out the luck.
    const double luck = Dice(_seed, Purpose::Outcome).bell(_talents[player].number, week);
    return std::round(10 * expected * scatter(luck, depthChart(_players[player].position).volatility)) / 10;
}

void SampleSeason::addPlayers(int proTeam, SampleSize size) {
    int firstNumber = proTeam * playersPerTeam();
    for (std::size_t row = 0; row < DEPTH_CHARTS.size(); ++row) {
        const DepthChart& chart = DEPTH_CHARTS[row];
        for (int depth = 0; depth < (size == SampleSize::Full ? chart.fullCount : chart.smallCount); ++depth) {
            const int number = firstNumber + depth;
            SamplePlayer& added = _players.emplace_back();
            added.position = static_cast<SamplePosition>(row);
            // Set before the naming below, which reads it for a defence.
            added.proTeam = proTeam;
            added.depth = depth;
            if (added.position == SamplePosition::Defence)
                nameDefence(added, _proTeams[proTeam]);
            else
                namePerson(added, _seed, number);

            const double level = chart.shares[depth] * scatter(Dice(_seed, Purpose::Talent).bell(number), chart.spread);
            // Half a bell, kept within -1 and 1: a bell of 3 would give 1.5 and becomes 1.
            const double style = std::clamp(Dice(_seed, Purpose::Style).bell(number) / 2, -1.0, 1.0);
            // Pushed in step with `_players`, as both are read with the same index. The first
            // entry of a stat line serves as the points per game.
            _talents.push_back({level, style, sampleStatLine(added.position, level, style)[0], number});
        }
        // Skips the numbers of players whom a small season leaves out: its running backs are 3 to
        // 5, yet the receivers start at 8, as in a full one.
        firstNumber += chart.fullCount;
    }
}

void SampleSeason::assignByes() {
    const std::vector<int> order = shuffledProTeams(Dice(_seed, Purpose::Bye), 0);
    // Places 0 to 3 of the shuffled order rest in week 4, and 28 to 31 in week 11.
    for (int i = 0; i < PRO_TEAM_COUNT; ++i)
        _proTeams[order[i]].byeWeek = FIRST_BYE_WEEK + i / TEAMS_PER_BYE_WEEK;
}

/// Week by week, each team meets the free team that it has met least; the one with fewer home games is the host.
void SampleSeason::scheduleGames() {
    std::array<std::array<int, PRO_TEAM_COUNT>, PRO_TEAM_COUNT> meetings{};
    std::array<int, PRO_TEAM_COUNT> homeGames{};
    for (int week = 1; week <= WEEKS; ++week) {
        std::vector<int> waiting = shuffledProTeams(Dice(_seed, Purpose::Pairing), week);
        std::erase_if(waiting, [&](int team) { return _proTeams[team].byeWeek == week; });
        // Taken before the loop, which empties `waiting` two teams at a time; `kickOff` needs the
        // full count to find the Monday game.
        const int gameCount = static_cast<int>(waiting.size()) / 2;
        for (int game = 0; game < gameCount; ++game) {
            int home = waiting.back();
            waiting.pop_back();
            // Among teams met equally often the first in the shuffled order is chosen, so the
            // pairings vary with the seed.
            const auto opponent = std::ranges::min_element(waiting, {}, [&](int team) { return meetings[home][team]; });
            int away = *opponent;
            waiting.erase(opponent);
            // `home` was only a provisional host. The swap has to precede the counts below; on
            // equal home games the first team drawn stays at home.
            if (homeGames[away] < homeGames[home])
                std::swap(home, away);
            ++homeGames[home];
            ++meetings[home][away];
            ++meetings[away][home];
            _games[week - 1].push_back({home, away, kickOff(week, game, gameCount)});
        }
    }
}

double SampleSeason::outlook(int player, int period) const {
    const int number = _talents.at(player).number;
    // Periods past the last week are future seasons, each less certain than the one before: a
    // spread of 0.08 for the first, 0.16 for the second.
    if (period > WEEKS)
        return scatter(Dice(_seed, Purpose::Ageing).bell(number), 0.08 * (period - WEEKS));

    const SamplePlayer& subject = _players[player];
    const SampleProGame* game = gameOf(subject.proTeam, period);
    // `projection` recognises a bye by this exact 0.
    if (!game)
        return 0;
    const bool atHome = game->home == subject.proTeam;
    // Keyed by opponent and position, not by player or week: a defence that is hard on
    // quarterbacks is so for all of them, all season.
    const double matchup =
        Dice(_seed, Purpose::Opponent).bell(atHome ? game->away : game->home, static_cast<int>(subject.position));
    const double form = Dice(_seed, Purpose::WeeklyForm).bell(number, period);
    return (atHome ? 1.02 : 0.98) * scatter(matchup, 0.07) * scatter(form, 0.03);
}

} // namespace tessellor
