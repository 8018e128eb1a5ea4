/*
 * Turns the results of a season calculation into grades, strengths and a line of advice. Chances
 * from `chanceOfPlaying` are graded by `gradeOf` against what an average team would have. Two
 * weekly tables supply the rest: the ranks give the strong and weak slots and weeks, and the
 * points over average give the advice. `TeamRating::of` ties these together and leaves the waiver
 * gains empty.
 */
#include "engines/team_rating.h"

#include "league/results/league_details.h"
#include "league/services/display_formats.h"
#include "league/setup/league_configuration.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tessellor {

namespace {

using CompressNumberForUI::convertNumberToString;

/// The least that a team's odds must be, as a multiple of an average team's, to earn each grade. Odds rather than
/// probabilities, so that one scale serves both a share of 1 in 12 and one of 2 in 3.
constexpr std::array<std::pair<double, const char*>, 5> GRADES{
    {{2, "A"}, {1.3, "B"}, {0.75, "C"}, {0.45, "D"}, {0.2, "D-"}}};

QString percent(double fraction) {
    return convertNumberToString(100 * fraction) + '%';
}

// Winning the league is treated as playing in the week after the last: with a last week of 17,
// this asks for week 18.
double titleChanceOf(int team) {
    return chanceOfPlaying(team, LeagueConfiguration::instance().lastWeek() + 1);
}

Grade gradeTitle(int team) {
    const int teams = LeagueConfiguration::instance().numOfTeams();
    const double chance = titleChanceOf(team);
    const double fairShare = 1.0 / std::max(1, teams);
    if (chance <= 0)
        return {gradeOf(chance, fairShare), "Your team can no longer win the league this season."};

    // Only strictly better chances count, so equal teams share a rank: 0.2, 0.1 and 0.1 rank 1, 2
    // and 2. The team itself adds nothing.
    int rank = 1;
    for (int other = 0; other < teams; ++other)
        rank += titleChanceOf(other) > chance ? 1 : 0;
    return {gradeOf(chance, fairShare),
            QString("Your team's chance to win the league is %1, which ranks %2 of %3. An average team's is %4.")
                .arg(percent(chance), QString::number(rank), QString::number(teams), percent(fairShare))};
}

void gradePlayoffs(TeamRating& rating, int team) {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    // Without playoff weeks `playoffs` stays unset, and the empty grade leaves just the text.
    if (league.numPlayoffWeeks() == 0) {
        rating.regularSeason = {"", "The regular season alone decides your league, so its grade is the overall one."};
        return;
    }

    const double reaches = std::min(1.0, chanceOfPlaying(team, league.numRegSeasonWeeks() + 1));
    // With 6 playoff places among 12 teams, an average team gets there with a chance of 0.5.
    const double fairToReach = static_cast<double>(league.numPlayoffTeams()) / std::max(1, league.numOfTeams());
    rating.regularSeason = {gradeOf(reaches, fairToReach),
                            QString("Your team's chance to reach the playoffs is %1. An average team's is %2.")
                                .arg(percent(reaches), percent(fairToReach))};

    // Only a team in the playoffs can win them, so the title chance is divided by the chance to
    // get there. A title chance of 0.12 and a chance of 0.6 to get there give 0.2, which among 6
    // playoff teams earns a "C". A team that cannot get there counts as 0, without a division.
    const double wins = reaches > 0 ? titleChanceOf(team) / reaches : 0;
    const double fairToWin = 1.0 / league.numPlayoffTeams();
    rating.playoffs = {gradeOf(wins, fairToWin),
                       reaches > 0 ? QString("Once in the playoffs, your team wins them %1 of the time. An average "
                                             "playoff team does %2 of the time.")
                                         .arg(percent(wins), percent(fairToWin))
                                   : "Your team is out of the race for the playoffs."};
}

/// Sorts labels by their rank: the best third of the league is strong, and the worst third weak.
class StrengthList {
public:
    void add(const QString& label, const BreakdownCell& rank) {
        const int teams = LeagueConfiguration::instance().numOfTeams();
        // With 12 teams, ranks 1 to 4 are strong, 9 to 12 weak and the rest neither. With 10 the
        // thirds shrink to 3 ranks, and the middle takes the remainder. The minimum of 1 keeps
        // both ends in use in a league of two.
        const int third = std::max(1, teams / 3);
        if (rank.value <= third)
            _strong.push_back(label);
        else if (rank.value > teams - third)
            _weak.push_back(label);
    }

    Strengths joined() const { return {_strong.join(", "), _weak.join(", ")}; }

private:
    QStringList _strong;
    QStringList _weak;
};

// `column` picks the total to judge by, so one table of ranks serves both the regular season and
// the playoffs.
Strengths starterStrengths(const Breakdown& ranks, int column) {
    StrengthList list;
    for (const BreakdownRow& row : ranks) {
        if (row.kind == BreakdownRow::Kind::Slot)
            list.add(row.label, row.cells[column]);
    }
    return list.joined();
}

Strengths weekStrengths(const Breakdown& ranks) {
    // The table must hold a row of kind `Team`, since the result is dereferenced at once.
    const BreakdownRow& team = *std::ranges::find(ranks, BreakdownRow::Kind::Team, &BreakdownRow::kind);
    StrengthList list;
    for (int week = 1; week <= LeagueConfiguration::instance().lastWeek(); ++week)
        list.add(QString::number(week), team.cells[BreakdownColumn::ofWeek(week)]);
    return list.joined();
}

/// Names the slot that trails the league the most, and the one that leads it the most.
QString adviceFrom(const Breakdown& pointsOverAverage) {
    std::vector<std::pair<double, QString>> margins;
    for (const BreakdownRow& row : pointsOverAverage) {
        double sum = 0;
        int weeks = 0;
        for (int week = 1; week <= LeagueConfiguration::instance().lastWeek(); ++week) {
            const BreakdownCell& cell = row.cells[BreakdownColumn::ofWeek(week)];
            // Empty weeks count neither in the sum nor in the divisor: margins of 3, none and -1
            // average 1 over two weeks.
            sum += cell.isEmpty() ? 0 : cell.value;
            weeks += cell.isEmpty() ? 0 : 1;
        }
        if (row.kind == BreakdownRow::Kind::Slot && weeks > 0)
            margins.emplace_back(sum / weeks, row.label);
    }
    // Must come before `minmax`, which needs at least one element.
    if (margins.empty())
        return "The season is over, so there is no lineup left to improve.";

    constexpr double NOTICEABLE_POINTS = 0.05;
    const auto [weakest, strongest] = std::ranges::minmax(margins);
    // A slot only 0.03 points behind is treated as level with the league; one 0.05 behind is
    // named.
    if (weakest.first > -NOTICEABLE_POINTS)
        return "No starting slot trails the league average. Look for depth against injuries and byes.";
    QString advice = QString("Look for help at %1, which trails the league average by %2 points a week.")
                         .arg(weakest.second, convertNumberToString(-weakest.first));
    // Past the check above the weakest slot is at least 0.05 behind, so the same slot cannot be
    // named in both sentences.
    if (strongest.first >= NOTICEABLE_POINTS) {
        advice += QString(" You have the most to offer in a trade at %1, which leads it by %2.")
                      .arg(strongest.second, convertNumberToString(strongest.first));
    }
    return advice;
}

} // namespace

// The two tables have to be filled before the advice and the strengths, which read them.
TeamRating TeamRating::of(int team) {
    TeamRating rating;
    rating.overall = gradeTitle(team);
    gradePlayoffs(rating, team);
    rating.weeklyRanks = weeklyBreakdown(team, BreakdownMeasure::Rank);
    rating.weeklyPointsOverAverage = weeklyBreakdown(team, BreakdownMeasure::PointsOverAverage);
    rating.advice = adviceFrom(rating.weeklyPointsOverAverage);
    rating.regularSeasonStarters = starterStrengths(rating.weeklyRanks, BreakdownColumn::regularSeasonTotal());
    rating.playoffStarters = starterStrengths(rating.weeklyRanks, BreakdownColumn::playoffTotal());
    rating.weeks = weekStrengths(rating.weeklyRanks);
    return rating;
}

// Compares odds, chance / (1 - chance), with a multiple of the fair share's odds. Both sides are
// multiplied out, so a chance of 1 needs no division by zero and gets an "A". With 12 teams, a
// chance of 0.15 has about 1.94 times the average odds: a "B".
QString gradeOf(double chance, double fairShare) {
    // Where every team gets there, every team is average.
    if (fairShare >= 1)
        return "C";
    // The thresholds fall from grade to grade, so the first one met is the best grade earned. A
    // chance of 0 meets none and ends as "F".
    for (const auto& [leastOdds, grade] : GRADES) {
        if (chance * (1 - fairShare) >= leastOdds * fairShare * (1 - chance))
            return grade;
    }
    return "F";
}

} // namespace tessellor
