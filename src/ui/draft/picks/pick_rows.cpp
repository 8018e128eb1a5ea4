/*
 * Builds the rows behind the pick pages and puts them in order. Candidates and free agents both
 * start from `playerRow` and gain the keys of the draft button; the need columns are condensed
 * from the candidates alone. Formatted figures travel with their raw numbers, which `HeaderSort`
 * compares in place of the texts.
 */
#include "ui/draft/picks/pick_rows.h"

#include "league/services/display_formats.h"
#include "league/setup/league_configuration.h"
#include "simulator/free_agents.h"
#include "ui/draft/player_row.h"
#include "ui/shell/figure_texts.h"
#include "ui/style/palette.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace tessellor {

namespace {

constexpr std::size_t RECOMMENDATIONS_SHOWN = 10;

RowModel::Row draftableRow(const QString& playerID) {
    RowModel::Row row = playerRow(playerID);
    // The bye week is already text here, so a player without one reads "Bye -".
    row.insert({{"nameDetail", "Bye " + row["byeWeek"].toString()},
                {"draft", ""},
                {"draftColor", toColor(Palette::DARK_GRAY6)}});
    return row;
}

/// The key of the number behind a column of formatted figures; null for a column of texts.
const char* numberKeyOf(const QString& column) {
    // Compared as texts, 95.5 would come after 210.4.
    if (column == "points")
        return "fantasyPoints";
    return column == "win" ? "winProb" : nullptr;
}

} // namespace

RowModel::Rows recommendationRows(const std::vector<DraftRecommendation>& candidates) {
    RowModel::Rows rows;
    for (const DraftRecommendation& candidate : candidates) {
        if (rows.size() == RECOMMENDATIONS_SHOWN)
            break;
        RowModel::Row row = draftableRow(candidate.playerID);
        // Inserting replaces keys that exist, so the candidate's own position wins over the one
        // from `playerRow`, which may not know the player.
        row.insert({{"pos", LeagueConfiguration::instance().getPositionName(candidate.positionID)},
                    {"winProb", candidate.winProb},
                    {"win", chanceText(candidate.winProb)},
                    {"winColor", toColor(Palette::SKY_BLUE3)},
                    {"selected", rows.empty()}});
        // Only the best candidate's button has the theme's colour.
        if (rows.empty())
            row.remove("draftColor");
        rows.push_back(std::move(row));
    }
    return rows;
}

RowModel::Rows freeAgentRows(int positionID) {
    RowModel::Rows rows;
    for (const FreeAgent& agent : FreeAgents::instance().getFreeAgents(positionID))
        rows.push_back(draftableRow(agent.playerID));
    // This sorts by the raw points, highest first. A later sort by the user is stable and keeps
    // this order among equals.
    HeaderSort{"points", true}.apply(rows);
    return rows;
}

bool searchPlayer(const QString& keyword, const QString& name) {
    const QString wanted = keyword.trimmed().toLower();
    const QString found = name.trimmed().toLower();
    // The empty name is excluded because every keyword contains an empty string, so a nameless row
    // would match any search.
    return wanted.isEmpty() || (!found.isEmpty() && (found.contains(wanted) || wanted.contains(found)));
}

RowModel::Rows needByPositionColumns(const std::vector<DraftRecommendation>& candidates) {
    std::map<int, double> needs;
    for (const DraftRecommendation& candidate : candidates)
        needs.try_emplace(candidate.positionID, candidate.winProb * 100);
    if (needs.empty())
        return {};

    const auto [lowest, highest] = std::ranges::minmax_element(needs, {}, [](const auto& need) { return need.second; });
    // The axis runs between whole percents around the values, so that small differences show.
    // Needs of 12.4 and 18.2 give an axis from 12 to 19 and shares of about 0.06 and 0.89. Its
    // length is 0 only if all needs are the same whole number, and the columns are then full.
    const double axisStart = std::floor(lowest->second);
    const double axisLength = std::ceil(highest->second) - axisStart;
    RowModel::Rows columns;
    for (const int positionID : LeagueConfiguration::instance().usedPositionIDs()) {
        if (!needs.contains(positionID))
            continue;
        const double need = needs.at(positionID);
        columns.push_back({{"posName", LeagueConfiguration::instance().getPositionName(positionID)},
                           {"label", CompressNumberForUI::convertNumberToString(need)},
                           {"share", axisLength > 0 ? (need - axisStart) / axisLength : 1},
                           {"color", calculateColumnFill(need, lowest->second, highest->second)}});
    }
    return columns;
}

QColor calculateColumnFill(double value, double minimum, double maximum) {
    // Each channel reaches full strength at half the span. Between 10 and 20, a value of 15 gives
    // 255 for both, and 17.5 gives red 255 and green 127. The value has to lie within the range,
    // or a channel turns negative.
    const auto channel = [span = maximum - minimum](double distance) {
        return span > 0 ? truncateToInt(255 * std::min(1.0, 2 * distance / span)) : 0;
    };
    return {channel(value - minimum), channel(maximum - value), 0};
}

void HeaderSort::tap(const QString& column) {
    // Must precede the change of `key`, as it compares with the column tapped before.
    isDescending = column == key && !isDescending;
    key = column;
}

void HeaderSort::apply(RowModel::Rows& rows) const {
    if (key.isEmpty())
        return;
    // A null key becomes an empty string, which selects the comparison as text.
    const QString numberKey = numberKeyOf(key);
    const auto isLess = [&](const RowModel::Row& a, const RowModel::Row& b) {
        if (!numberKey.isEmpty())
            return a[numberKey].toDouble() < b[numberKey].toDouble();
        return a[key].toString().compare(b[key].toString(), Qt::CaseInsensitive) < 0;
    };
    std::ranges::stable_sort(rows, [&](const RowModel::Row& a, const RowModel::Row& b) {
        // Swapping the arguments keeps equal rows in place; negating `isLess` would call each of
        // two equals smaller, which the sort does not allow.
        return isDescending ? isLess(b, a) : isLess(a, b);
    });
}

} // namespace tessellor
