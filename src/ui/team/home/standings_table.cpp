/*
 * Adds up what each team has earned week by week and turns the sums into sorted rows.
 * `standingsRows` writes one block per division, or a single one, through `appendTeams`, which
 * takes each sum from `standingsValue`. What a week is worth is settled in `earnedIn`, by the
 * league's criteria.
 */
#include "ui/team/home/standings_table.h"

#include "league/results/league_details.h"
#include "league/setup/league_configuration.h"
#include "ui/shell/figure_texts.h"
#include "ui/style/palette.h"

#include <algorithm>
#include <cmath>

namespace tessellor {

namespace {

/// Scores that are no further apart than this are a tie.
constexpr double TIE_MARGIN = 0.0001;

constexpr unsigned HEADING_GROUND = 0x1996D3;
constexpr float HEADING_OPACITY = 0.06F;

const LeagueConfiguration& league() {
    return LeagueConfiguration::instance();
}

double pointsOf(int team, int week) {
    return league().hasWeeklyResult(week, team) ? league().getWeeklyResult(week, team).fantasyPoints : NaN;
}

double winsOf(int team, int week) {
    // A recorded outcome goes first; points are compared only where the week has none.
    if (const WeeklyResults& result = league().getWeeklyResult(week, team); !result.winLoss.empty())
        return result.wins();

    double wins = 0;
    // Each opponent with a result adds its own outcome, so a team with two games in a week can win
    // both.
    for (const int opponent : league().getTeamMatchups(week, team)) {
        if (!league().hasWeeklyResult(week, opponent))
            continue;
        const double lead = pointsOf(team, week) - pointsOf(opponent, week);
        // A lead of 0.1 is a win and one of 0.00005 a tie.
        wins += lead > TIE_MARGIN ? WeeklyResults::WIN : lead < -TIE_MARGIN ? WeeklyResults::LOSS : WeeklyResults::TIE;
    }
    return wins;
}

double earnedIn(int team, int week) {
    const QString& criteria = league().regSeasonWinCriteria();
    // Stands before the check of the week, so victory points are also asked for in playoff weeks,
    // where the other criteria earn nothing.
    if (criteria == RegSeasonWinCriteria::VICTORY_POINTS)
        return LeagueDetails::instance().getTeamVictoryPoints(team, Week{week});
    if (week > league().numRegSeasonWeeks())
        return 0;
    if (criteria == RegSeasonWinCriteria::FANTASY_POINTS)
        return league().getWeeklyResult(week, team).fantasyPoints;
    return league().matchups().empty() ? 0 : winsOf(team, week);
}

/// Without a division, all teams.
void appendTeams(RowModel::Rows& rows, std::optional<int> division, int selectedTeam) {
    struct Standing {
        int team;
        double value;
    };
    std::vector<Standing> standings;
    for (int team = 0; team < std::ssize(league().teams()); ++team) {
        if (!division || league().teams()[team].divisionID == division)
            standings.push_back({team, standingsValue(team)});
    }
    // NaN has no place in an order and would break the sort, so it ranks as 0. Teams with equal
    // values keep the order of their indexes.
    std::ranges::stable_sort(standings, std::ranges::greater(),
                             [](const Standing& standing) { return std::isnan(standing.value) ? 0 : standing.value; });

    for (const auto& [team, value] : standings) {
        rows.push_back({{"id", team},
                        {"name", league().teams()[team].name},
                        {"sum", oneDecimal(value)},
                        {"selected", team == selectedTeam}});
    }
}

} // namespace

double standingsValue(int team) {
    double sum = 0;
    // The current week is left out: in week 4 the sum covers weeks 1 to 3, and in week 1 it is 0.
    for (int week = 1; week < league().nflWeek(); ++week)
        sum += earnedIn(team, week);
    return sum;
}

RowModel::Rows standingsRows(int selectedTeam) {
    QColor headingGround = toColor(HEADING_GROUND);
    headingGround.setAlphaF(HEADING_OPACITY);

    RowModel::Rows rows;
    if (league().divisionNames().empty())
        appendTeams(rows, std::nullopt, selectedTeam);
    // A division's ID is its position among the names, so the first heading gets the teams with ID
    // 0.
    for (int division = 0; const QString& name : league().divisionNames()) {
        rows.push_back({{"heading", name}, {"tint", headingGround}});
        appendTeams(rows, division++, selectedTeam);
    }
    return rows;
}

} // namespace tessellor
