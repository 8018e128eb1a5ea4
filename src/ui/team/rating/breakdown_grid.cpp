/*
 * Lays ranks and win probabilities out as a grid of coloured cells. `breakdownHeader` and
 * `breakdownRows` both take their columns from `shownColumns`, so titles and cells line up only if
 * both are made for the same league and week. `cellOf` chooses the colour scale by the kind of
 * row, and both scales run through yellow in the middle.
 */
#include "ui/team/rating/breakdown_grid.h"

#include "league/calendar/nfl_week.h"
#include "league/setup/league_configuration.h"

#include <algorithm>

namespace tessellor {

namespace {

constexpr QColor GREEN(0, 180, 20);
constexpr QColor YELLOW(150, 150, 0);
constexpr QColor RED(180, 0, 20);

constexpr double PLAYOFF_MIDDLE_FACTOR = 0.8;
constexpr double EVEN_CHANCE = 50;
/// A chance this close to 0 or to 100 per cent has the full colour.
constexpr double CERTAINTY_MARGIN = 0.3;

QColor blend(const QColor& from, const QColor& to, double share) {
    // Figures beyond either end of a scale keep the colour of that end. Halfway from GREEN to
    // YELLOW is (75, 165, 10).
    const double t = std::clamp(share, 0.0, 1.0);
    const auto channel = [t](int a, int b) { return truncateToInt(a * (1 - t) + b * t); };
    return {channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue())};
}

struct Column {
    // The position in `BreakdownRow::cells`, not the place on the screen.
    int index;
    QString title;
    bool isTotal = false;
};

std::vector<Column> shownColumns() {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    std::vector<Column> columns;
    const auto addWeeks = [&](int first, int last) {
        for (int week = first; week <= last; ++week)
            columns.push_back({BreakdownColumn::ofWeek(week), "Wk" + QString::number(week)});
    };
    // With advice for week 13, 14 regular weeks and 16 as the last, the columns are Wk13, Wk14,
    // Reg Season Total, Wk15, Wk16 and Playoff Total. Once the regular season is over, the first
    // call adds nothing.
    addWeeks(adviceWeek(), league.numRegSeasonWeeks());
    columns.push_back({BreakdownColumn::regularSeasonTotal(), "Reg Season Total", true});
    addWeeks(league.numRegSeasonWeeks() + 1, league.lastWeek());
    columns.push_back({BreakdownColumn::playoffTotal(), "Playoff Total", true});
    return columns;
}

QVariantMap cellOf(const BreakdownRow& row, const Column& column) {
    // A row may hold fewer cells than there are columns; the rest are shown empty, and an empty
    // cell gets no "color" key.
    const BreakdownCell cell = column.index < std::ssize(row.cells) ? row.cells[column.index] : BreakdownCell();
    QVariantMap shown{{"text", cell.text}, {"isTotal", column.isTotal}};
    if (cell.isEmpty())
        return shown;
    shown["color"] = row.kind == BreakdownRow::Kind::WinProbability
                         ? calculateWinProbBackgroundColor(cell.value)
                         : calculateRankingBackgroundColor(cell.value, LeagueConfiguration::instance().numOfTeams(),
                                                           column.index > BreakdownColumn::regularSeasonTotal());
    return shown;
}

} // namespace

QColor calculateRankingBackgroundColor(double rank, int teams, bool isPlayoffs) {
    // For 12 teams the middle is 6.5, so rank 1 is green and rank 12 red. In the playoffs it is
    // 5.2, and full red begins at 9.4.
    const double middle = (teams + 1) / 2.0 * (isPlayoffs ? PLAYOFF_MIDDLE_FACTOR : 1);
    // At least 1, since a single team has its middle at 1 and would cause a division by zero.
    const double span = std::max(1.0, middle - 1);
    return rank < middle ? blend(GREEN, YELLOW, (rank - 1) / span) : blend(YELLOW, RED, (rank - middle) / span);
}

QColor calculateWinProbBackgroundColor(double percent) {
    // The span is 49.7, so 0.3 per cent is fully red, 50 yellow and 99.7 fully green.
    constexpr double SPAN = EVEN_CHANCE - CERTAINTY_MARGIN;
    return percent < EVEN_CHANCE ? blend(RED, YELLOW, (percent - CERTAINTY_MARGIN) / SPAN)
                                 : blend(YELLOW, GREEN, (percent - EVEN_CHANCE) / SPAN);
}

RowModel::Rows breakdownHeader() {
    RowModel::Rows header;
    for (const Column& column : shownColumns())
        header.push_back({{"title", column.title}, {"isTotal", column.isTotal}});
    return header;
}

RowModel::Rows breakdownRows(const Breakdown& ranks) {
    const std::vector<Column> columns = shownColumns();
    RowModel::Rows rows;
    for (const BreakdownRow& row : ranks) {
        QVariantList cells;
        for (const Column& column : columns)
            cells.push_back(cellOf(row, column));
        rows.push_back({{"position", row.label}, {"cells", cells}, {"isTeam", row.kind == BreakdownRow::Kind::Team}});
    }
    return rows;
}

} // namespace tessellor
