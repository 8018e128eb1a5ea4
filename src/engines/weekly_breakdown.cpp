/*
 * Builds a table of how a team compares with the league by week: one row per lineup slot, one for
 * the whole team, then a pair of rows per game with the opponent's strength and the chance to win.
 * `standing` supplies the ranks or point differences, and `expected` averages them where the
 * opponent is still open. NaN stands for "nothing to show" throughout, and `cellOf` turns it into
 * an empty cell. Weeks before `adviceWeek()` stay empty.
 */
#include "engines/weekly_breakdown.h"

#include "league/calendar/nfl_week.h"
#include "league/results/league_details.h"
#include "league/services/display_formats.h"
#include "league/setup/league_configuration.h"
#include "platform/lists.h"
#include "simulator/distribution_math.h"
#include "simulator/roster_player.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace tessellor {

namespace {

using CompressNumberForUI::convertNumberToString;
using PointsOf = std::function<double(int team, int week)>;

/// An opponent and how likely he is.
struct Opponent {
    int team = 0;
    double weight = 1;
};

double teamPoints(int team, int week) {
    return LeagueDetails::instance().getTeamFantasyPoints(team, Week{week});
}

// For the current NFL week the points come from the player in the starting lineup, with 0 for a
// slot without one; for other weeks they are the stored slot points.
double slotPoints(int team, int week, int slot) {
    const LeagueDetails& details = LeagueDetails::instance();
    if (week != LeagueConfiguration::instance().nflWeek())
        return details.getFantasyPoints(team, Week{week}, slot, false);
    const QStringList& starters = details.getStartingLineup(Week{week}, team);
    return holds(starters, slot) ? RosterPlayer::of(starters[slot]).points(week) : 0;
}

/// Where a team stands among the real teams by its points from week `first` to `last`.
double standing(int team, const PointsOf& pointsOf, int first, int last, BreakdownMeasure measure) {
    const auto total = [&](int of) {
        double sum = 0;
        for (int week = first; week <= last; ++week)
            sum += pointsOf(of, week);
        return sum;
    };
    // An empty range, such as a week already past, gives NaN instead of a tie at 0 points.
    const double own = first <= last ? total(team) : NaN;
    if (std::isnan(own))
        return NaN;

    const int teams = LeagueConfiguration::instance().numOfTeams();
    int rank = 1;
    double leaguePoints = 0;
    for (int other = 0; other < teams; ++other) {
        const double points = total(other);
        // Only strictly better teams push the rank down, so ties share it: 120, 110, 110 and 90
        // points rank 1, 2, 2 and 4.
        rank += points > own ? 1 : 0;
        leaguePoints += points;
    }
    // The average includes the team itself: with the totals above it is 107.5, so the first team
    // gets 12.5.
    return measure == BreakdownMeasure::Rank ? rank : own - leaguePoints / teams;
}

BreakdownCell cellOf(double value, bool isWholeRank, const QString& unit = {}) {
    if (std::isnan(value))
        return {};
    return {value, (isWholeRank ? numberToText(value) : convertNumberToString(value)) + unit};
}

BreakdownRow emptyRow(BreakdownRow::Kind kind, const QString& label) {
    // Columns are used as indexes directly and weeks count from 1, so cell 0 stays empty and the
    // size is one more than the last column.
    return {kind, label, std::vector<BreakdownCell>(BreakdownColumn::playoffTotal() + 1)};
}

void fillStandings(BreakdownRow& row, int team, const PointsOf& pointsOf, BreakdownMeasure measure) {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    const auto fill = [&](int column, int first, int last) {
        // Moving the start up to `adviceWeek()` makes totals cover only the weeks still ahead.
        // With an advice week of 5, week 3 becomes the range 5 to 3, which is empty.
        const double value = standing(team, pointsOf, std::max(first, adviceWeek()), last, measure);
        row.cells[column] = cellOf(value, measure == BreakdownMeasure::Rank);
    };
    for (int week = 1; week <= league.lastWeek(); ++week)
        fill(BreakdownColumn::ofWeek(week), week, week);
    fill(BreakdownColumn::regularSeasonTotal(), 1, league.numRegSeasonWeeks());
    fill(BreakdownColumn::playoffTotal(), league.numRegSeasonWeeks() + 1, league.lastWeek());
}

/// "QB", "RB (1)", "RB (2)", "RB | WR".
QString slotLabel(int slot) {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    const std::vector<LineupSlot>& lineup = league.lineupRequirements();
    QStringList names;
    for (const int position : lineup[slot])
        names.push_back(league.getPositionName(position));

    // Walks back to the first of the adjacent equal slots; the distance from there gives the
    // number in the label. Equal slots that are not adjacent are not counted together.
    int first = slot;
    while (first > 0 && lineup[first - 1] == lineup[slot])
        --first;
    const bool isRepeated = first < slot || (holds(lineup, slot + 1) && lineup[slot + 1] == lineup[slot]);
    return names.join(" | ") + (isRepeated ? " (" + QString::number(slot - first + 1) + ")" : "");
}

/// For each of the team's games of the week, whom it meets. Until a playoff week is scheduled, that may be any team
/// that is still playing by then.
std::vector<std::vector<Opponent>> gamesOf(int team, int week) {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    std::vector<std::vector<Opponent>> games;
    // Here the opponents are known: each is a game of his own with weight 1. A week without
    // matchups returns no games, and its cells stay empty.
    if (week <= league.numRegSeasonWeeks() || (week == league.nflWeek() && league.hasMatchupList(week))) {
        for (const int opponent : league.getTeamMatchups(week, team))
            games.push_back({{opponent}});
        return games;
    }
    // Otherwise there is a single game, against the whole field weighted by the chance of still
    // playing.
    std::vector<Opponent>& field = games.emplace_back();
    for (int other = 0; other < league.numOfTeams(); ++other) {
        if (other != team)
            field.push_back({other, chanceOfPlaying(other, week)});
    }
    return games;
}

/// NaN when nobody is left to meet.
double expected(const std::vector<Opponent>& opponents, const std::function<double(int opponent)>& valueOf) {
    double sum = 0;
    double weights = 0;
    for (const Opponent& opponent : opponents) {
        sum += opponent.weight * valueOf(opponent.team);
        weights += opponent.weight;
    }
    // Dividing by the weights means they need not add up to 1: values 2 and 5 with weights 0.5 and
    // 0.25 give 2.25 / 0.75 = 3.
    return weights > 0 ? sum / weights : NaN;
}

double winPercent(int team, int opponent, int week) {
    const Distribution* own = LeagueDetails::instance().getTeamTotalDists(team, Week{week});
    const Distribution* other = LeagueDetails::instance().getTeamTotalDists(opponent, Week{week});
    // A missing distribution on either side gives NaN, which `expected` carries through to an
    // empty cell.
    return own && other ? 100 * F6::run(*own, *other) : NaN;
}

void addGameRows(Breakdown& rows, int team, BreakdownMeasure measure) {
    const std::size_t firstRow = rows.size();
    for (int week = adviceWeek(); week <= LeagueConfiguration::instance().lastWeek(); ++week) {
        // Going back to the first game row each week lets the nth games of all weeks share a pair
        // of rows.
        std::size_t row = firstRow;
        for (const std::vector<Opponent>& opponents : gamesOf(team, week)) {
            // A pair is added only when a week has more games than any before it. If one week has
            // two games, the second pair stays empty in weeks with one.
            if (row == rows.size()) {
                rows.push_back(emptyRow(BreakdownRow::Kind::Opponent, "Opponent Rank"));
                rows.push_back(emptyRow(BreakdownRow::Kind::WinProbability, "Win Probability"));
            }
            const int column = BreakdownColumn::ofWeek(week);
            const double strength =
                expected(opponents, [&](int opponent) { return standing(opponent, teamPoints, week, week, measure); });
            const double percent = expected(opponents, [&](int opponent) { return winPercent(team, opponent, week); });
            // An average over several possible opponents may be fractional, so only a single
            // opponent's rank is shown as a whole number.
            rows[row++].cells[column] = cellOf(strength, measure == BreakdownMeasure::Rank && opponents.size() == 1);
            rows[row++].cells[column] = cellOf(percent, false, "%");
        }
    }
}

} // namespace

// Playoff weeks shift by one to make room for the regular season total. With 14 regular weeks of
// 17, week 14 is column 14, the total 15, week 15 column 16 and the playoff total 19.
int BreakdownColumn::ofWeek(int week) {
    return week < regularSeasonTotal() ? week : week + 1;
}

int BreakdownColumn::regularSeasonTotal() {
    return LeagueConfiguration::instance().numRegSeasonWeeks() + 1;
}

int BreakdownColumn::playoffTotal() {
    return LeagueConfiguration::instance().lastWeek() + 2;
}

Breakdown weeklyBreakdown(int team, BreakdownMeasure measure) {
    Breakdown rows;
    for (int slot = 0; slot < LeagueConfiguration::instance().numOfLineupSlots(); ++slot) {
        const auto pointsOf = [slot](int of, int week) { return slotPoints(of, week, slot); };
        fillStandings(rows.emplace_back(emptyRow(BreakdownRow::Kind::Slot, slotLabel(slot))), team, pointsOf, measure);
    }
    fillStandings(rows.emplace_back(emptyRow(BreakdownRow::Kind::Team, "Your Rank")), team, teamPoints, measure);
    // Comes last because it appends its rows behind those already there and counts from that
    // point.
    addGameRows(rows, team, measure);
    return rows;
}

double chanceOfPlaying(int team, int week) {
    const PlayoffTable& playoffs = LeagueDetails::instance().PlayoffProjections();
    // A week or team that the projections do not cover counts as 0, which gives it no weight among
    // possible opponents.
    if (!holds(playoffs, week) || !holds(playoffs[week], team))
        return 0;
    // Adds up the team's entries for the week: 0.3 and 0.2 make 0.5.
    return std::accumulate(playoffs[week][team].begin(), playoffs[week][team].end(), 0.0);
}

} // namespace tessellor
