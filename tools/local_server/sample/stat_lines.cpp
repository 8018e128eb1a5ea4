/*
 * Builds the stat vector of an average game from fixed per-game rates scaled by a level.
 * sampleStatLine picks one of four builders by position, and each fills a vector whose order must
 * match the names in sampleStatLists, since nothing but position ties a number to its name.
 * Offensive builders write into fixed slots of a zeroed vector and add their points to entry 0 as
 * they go. The other three list their entries in order, with the points worked out first.
 */
#include "local_server/sample/stat_lines.h"

#include "local_server/sample/scoring.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace tessellor {
namespace {

using Line = std::vector<double>;
using Scoring = SampleScoring;

// Where each group of stats begins in an offensive player's vector.
constexpr int PASSING = 1;
// Each start follows from the size of the group before it: passing fills 14 entries, 1 to 14, so
// rushing starts at 15. Rushing takes 11, receiving 12, punting 2 and kicking 8, which ends at
// entry 47. A stat added to one group moves every later start and the total, and needs its name at
// the same place in sampleStatLists.
constexpr int RUSHING = 15;
constexpr int RECEIVING = 26;
constexpr int PUNTING = 38;
constexpr int KICKING = 40;
constexpr int OFFENCE_STATS = 48;

// Shares of a player's touchdowns.
constexpr double FROM_40_YARDS = 0.12;
constexpr double FROM_50_YARDS = 0.07;
constexpr double CONVERSIONS = 0.03;

// A share of fumbles, not of touchdowns like the three above.
constexpr double FUMBLES_LOST = 0.5;

// Overwrites entries from `first` on without a bounds check, so the list must fit its group.
void put(Line& line, int first, std::initializer_list<double> stats) {
    std::ranges::copy(stats, line.begin() + first);
}

// The upper tail of a normal distribution. A passer at level 1 has a mean of 255 yards and a
// deviation of 71.4, so 300 yards lies 0.63 deviations up and is reached in about 26% of games. At
// level 0 both mean and deviation are 0; the division then gives infinity for a positive mark, and
// the chance is 0.
double chanceToReach(double mark, double mean, double deviation) {
    return std::erfc((mark - mean) / (deviation * std::sqrt(2.0))) / 2;
}

/// Appends the chance of each band of a normal quantity; `tops` divide the bands.
void appendBands(Line& line, std::initializer_list<double> tops, double mean, double deviation) {
    // `rest` is the chance of lying above the previous top, so each band is the difference of two
    // tails. The tops must ascend, or a band would come out negative.
    double rest = 1;
    for (const double top : tops) {
        const double above = chanceToReach(top, mean, deviation);
        line.push_back(rest - above);
        rest = above;
    }
    // The open band above the last top takes what is left, so n tops give n + 1 entries that add
    // up to 1.
    line.push_back(rest);
}

void addPassing(Line& line, double level) {
    const double attempts = 35 * level;
    const double yards = 255 * level;
    const double touchdowns = 1.6 * level;
    const double interceptions = 0.85 * level;
    const double fumbles = 0.35 * level;
    // These chances overlap, unlike those of appendBands: a 360-yard game counts towards both 300
    // and 350.
    const auto reach = [yards](double mark) { return chanceToReach(mark, yards, 0.28 * yards); };
    put(line, PASSING,
        {attempts, 0.63 * attempts, yards, reach(300), reach(350), reach(400), CONVERSIONS * touchdowns, touchdowns,
         FROM_40_YARDS * touchdowns, FROM_50_YARDS * touchdowns, 0.06 * attempts, interceptions, fumbles,
         FUMBLES_LOST * fumbles});
    // Everything here is a multiple of `level`, which keeps the points proportional to it. The
    // chances for 300 yards and up are not, so they must stay out of the sum.
    line[0] += yards * Scoring::PASSING_YARD + interceptions * Scoring::INTERCEPTION_THROWN +
               touchdowns * (Scoring::PASSING_TOUCHDOWN + CONVERSIONS * Scoring::TWO_POINT_CONVERSION) +
               FUMBLES_LOST * fumbles * Scoring::FUMBLE_LOST;
}

/// Rushing and receiving end in the same ten stats, from the yards on.
void addGains(Line& line, int first, double touches, double yards, double touchdowns) {
    const double fumbles = 0.009 * touches;
    // The deviation is a larger share of the mean than in passing. An average back with 63.75
    // rushing yards reaches 100 in about 15% of games.
    const auto reach = [yards](double mark) { return chanceToReach(mark, yards, 0.55 * yards); };
    put(line, first,
        {yards, reach(100), reach(150), reach(200), CONVERSIONS * touchdowns, touchdowns, FROM_40_YARDS * touchdowns,
         FROM_50_YARDS * touchdowns, fumbles, FUMBLES_LOST * fumbles});
    // Yards and touchdowns are left to the callers, because rushing and receiving have scoring
    // constants of their own.
    line[0] += CONVERSIONS * touchdowns * Scoring::TWO_POINT_CONVERSION + FUMBLES_LOST * fumbles * Scoring::FUMBLE_LOST;
}

void addRushing(Line& line, double carries, double yardsPerCarry) {
    const double yards = carries * yardsPerCarry;
    const double touchdowns = 0.031 * carries;
    line[RUSHING] = carries;
    addGains(line, RUSHING + 1, carries, yards, touchdowns);
    line[0] += yards * Scoring::RUSHING_YARD + touchdowns * Scoring::RUSHING_TOUCHDOWN;
}

void addReceiving(Line& line, double catches, double yardsPerCatch, double touchdownsPerCatch) {
    const double yards = catches * yardsPerCatch;
    const double touchdowns = catches * touchdownsPerCatch;
    // Targets are derived from catches, at 64% caught: 3.2 catches mean 5 targets.
    put(line, RECEIVING, {catches, catches / 0.64});
    addGains(line, RECEIVING + 2, catches, yards, touchdowns);
    line[0] +=
        catches * Scoring::RECEPTION + yards * Scoring::RECEIVING_YARD + touchdowns * Scoring::RECEIVING_TOUCHDOWN;
}

void addKicking(Line& line, double level) {
    const double under40 = 1.0 * level;
    const double under50 = 0.46 * level;
    const double from50 = 0.18 * level;
    const double extraPoints = 2.2 * level;
    // Misses are a share of the kicks made from the same distance, not of the attempts. They are
    // listed but cost no points.
    put(line, KICKING,
        {under40, under50, from50, 0.05 * under40, 0.27 * under50, 0.6 * from50, extraPoints, 0.06 * extraPoints});
    line[0] += under40 * Scoring::FIELD_GOAL_UNDER_40 + under50 * Scoring::FIELD_GOAL_40_TO_49 +
               from50 * Scoring::FIELD_GOAL_FROM_50 + extraPoints * Scoring::EXTRA_POINT;
}

/// The sample leagues have no punters; their points are a common rule's, one for every forty yards.
void addPunting(Line& line, double level) {
    const double yards = 210 * level;
    put(line, PUNTING, {4.6 * level, yards});
    line[0] += yards / 40;
}

// Each helper adds to entry 0, so a position with two kinds of work gets the sum of both. That
// relies on the vector starting at zero.
Line offenceLine(SamplePosition position, double level, double style) {
    Line line(OFFENCE_STATS);
    switch (position) {
    case SamplePosition::QB:
        addPassing(line, level * (1 - 0.05 * style));
        // Style moves a quarterback's rushing far more than his passing: at level 1, style 1 gives
        // 6.12 carries and 95% of the passing, style -1 gives 0.68 carries and 105%.
        addRushing(line, 3.4 * level * (1 + 0.8 * style), 4.6);
        break;
    case SamplePosition::RB:
        addRushing(line, 15 * level * (1 + 0.2 * style), 4.25);
        addReceiving(line, 2.7 * level * (1 - 0.5 * style), 8.2, 0.033);
        break;
    case SamplePosition::WR: addReceiving(line, 5.3 * level * (1 - 0.12 * style), 13.4 + 2 * style, 0.085); break;
    case SamplePosition::TE: addReceiving(line, 3.7 * level, 11.2 + style, 0.088); break;
    case SamplePosition::K: addKicking(line, level); break;
    // Only punters should arrive here, as sampleStatLine sends defences, coaches and defensive
    // players elsewhere.
    default: addPunting(line, level); break;
    }
    return line;
}

Line defenceLine(double level) {
    const double sacks = 2.3 * level;
    const double interceptions = 0.85 * level;
    const double recoveries = 0.58 * level;
    const double touchdowns = 0.2 * level;
    const double safeties = 0.03 * level;
    const double points = sacks * Scoring::SACK + interceptions * Scoring::INTERCEPTION +
                          recoveries * Scoring::FUMBLE_RECOVERY + touchdowns * Scoring::DEFENCE_TOUCHDOWN +
                          safeties * Scoring::SAFETY;
    // What a defence allows falls as its level rises: level 1.5 means 275 yards and 13.5 points.
    // Neither figure enters `points`, which would otherwise stop being proportional to the level.
    const double yardsAllowed = 350 - 150 * (level - 1);
    const double pointsAllowed = 22.5 - 18 * (level - 1);

    // clang-format off
    Line line = {points, 4.4 * level, sacks, interceptions, 0.45 * touchdowns,
                 1.6 * recoveries, recoveries, 0.25 * touchdowns,
                 0.09 * level, 0.03 * level, 0.05 * touchdowns,
                 19, 0.15 * touchdowns, 48, 0.1 * touchdowns,
                 interceptions + recoveries, safeties, 0.31 * yardsAllowed, 0.69 * yardsAllowed, yardsAllowed};
    // clang-format on
    appendBands(line, {100, 200, 300, 350, 400, 450, 500, 550}, yardsAllowed, 78);
    line.push_back(pointsAllowed);
    // Real scores are whole numbers, so the tops lie halfway between them: 0.5 parts a shutout
    // from 1 point, 6.5 parts 6 from 7.
    appendBands(line, {0.5, 6.5, 13.5, 17.5, 21.5, 27.5, 34.5, 45.5}, pointsAllowed, 9.5);
    return line;
}

// The member order matters: averageDefender fills it by position and defenderLine unpacks it the
// same way.
struct DefenderGame {
    double tackles;
    double passesDefended;
    double sacks;
    double interceptions;
};

DefenderGame averageDefender(SamplePosition position) {
    switch (position) {
    case SamplePosition::DT: return {2.0, 0.08, 0.24, 0.005};
    case SamplePosition::DE: return {2.5, 0.14, 0.52, 0.01};
    case SamplePosition::LB: return {5.2, 0.3, 0.2, 0.06};
    case SamplePosition::CB: return {3.5, 0.9, 0.02, 0.17};
    default: return {4.3, 0.45, 0.06, 0.13};
    }
}

/// The sample leagues have no defensive players either; a tackle is a point, an assist half of one.
Line defenderLine(SamplePosition position, double level) {
    // A linebacker at level 1 gets 5.2 for tackles, 1.04 for assists, 0.3 for passes defended, 0.6
    // for sacks and 0.24 for interceptions, 7.38 points in all.
    const auto [tackles, defended, sacks, interceptions] = averageDefender(position);
    const double assists = 0.4 * tackles;
    const double points = tackles + assists / 2 + defended + 3 * sacks + 4 * interceptions;
    Line line = {points, tackles, assists, defended, sacks, interceptions, 0.1 * interceptions,
                 0.07,   0.04,    0.004,   0.002};
    // The entries are built for level 1 and scaled together, points included.
    for (double& stat : line)
        stat *= level;
    return line;
}

/// Five points for a win.
Line coachLine(double level) {
    // Level 1 wins half its games, which gives 2.5 points. Points scored start from the same 22.5
    // that an average defence allows.
    const double wins = level / 2;
    return {5 * wins, wins, 22.5 + 10 * (level - 1), 11 * wins};
}

} // namespace

// The names are split at single spaces, so a doubled space would add an empty name and shift the
// rest. The literals are joined, which is why each line but a list's last ends in a space.
std::vector<SampleStatList> sampleStatLists() {
    const auto names = [](const char* text) { return QString(text).split(' '); };
    return {
        {"Offensive Player",
         names("points passAtt passComp passYds pass300 pass350 pass400 pass2pt passTD passTD40 passTD50 sacked "
               "passInt passFum passFumLost rushAtt rushYds rush100 rush150 rush200 rush2pt rushTD rushTD40 rushTD50 "
               "rushFum rushFumLost rec targets recYds rec100 rec150 rec200 rec2pt recTD recTD40 recTD50 recFum "
               "recFumLost punts puntYds fg0 fg40 fg50 fgMiss0 fgMiss40 fgMiss50 pat patMiss")},
        {"Defensive Player", names("points tackles assists passDef sacks int intTD fumForced fumRec fumTD safeties")},
        {"Defense or Special Team Player",
         names("points passDef sacks int intTD fumForced fumRec fumTD blocks blockedPunts blockTD puntRetYds "
               "puntRetTD kickRetYds kickRetTD turnovers safeties rushYdsAllowed passYdsAllowed ydsAllowed yds0 "
               "yds100 yds200 yds300 yds350 yds400 yds450 yds500 yds550 ptsAllowed pts0 pts1 pts7 pts14 pts18 pts22 "
               "pts28 pts35 pts46")},
        {"Coach", names("points wins pointsScored margin")},
    };
}

// Relies on the enum keeping DT, DE, LB, CB and S next to each other.
bool isDefensivePlayer(SamplePosition position) {
    return position >= SamplePosition::DT && position <= SamplePosition::S;
}

// Defences and coaches must be picked out first, or they would fall through to the punter's case
// of offenceLine. Style matters only to quarterbacks, backs, receivers and tight ends.
std::vector<double> sampleStatLine(SamplePosition position, double level, double style) {
    if (position == SamplePosition::Defence)
        return defenceLine(level);
    if (position == SamplePosition::Coach)
        return coachLine(level);
    return isDefensivePlayer(position) ? defenderLine(position, level) : offenceLine(position, level, style);
}

} // namespace tessellor
