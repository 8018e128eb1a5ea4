#include "ui/draft/board/board_rows.h"

#include "engines/drafts.h"
#include "league/services/display_formats.h"
#include "league/setup/league_configuration.h"
#include "ui/draft/draft_picks.h"
#include "ui/draft/player_row.h"
#include "ui/shell/figure_texts.h"
#include "ui/shell/popups/team_picker.h"
#include "ui/style/palette.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tessellor {

namespace {

constexpr int ROWS_PER_BLOCK = 5;
constexpr int TEAM_NAME_LENGTH = 20;

QString joined(QStringList parts) {
    parts.removeAll(QString());
    return parts.join(" · ");
}

// A wide board has a column for every figure. A narrow one folds them into `summary` and `figures`, of two lines each.

RowModel::Row madePickCells(const DraftPick& entry, const QString& team) {
    RowModel::Row row = playerRow(entry.playerID);
    const QString nflTeam = row["nflTeam"].toString();
    const QString origin = nflTeam.isEmpty() ? QString() : joined({nflTeam, "Bye " + row["byeWeek"].toString()});
    const QString win = oneDecimal(entry.winProb * 100);
    row.insert({{"nameDetail", origin},
                {"win", win},
                {"summary", row["name"]},
                {"summaryDetail", joined({team, origin})},
                {"figures", row["points"]},
                {"figuresDetail", win.isEmpty() ? win : win + '%'},
                {"remove", ""},
                {"removeColor", toColor(Palette::DARK_GRAY13)}});
    return row;
}

RowModel::Row openPickCells(const QString& team, bool isNext) {
    if (isNext)
        return {{"name", "Next pick"}, {"summary", team}, {"summaryDetail", "Next pick"}, {"selected", true}};
    return {{"summary", team}, {"summaryColor", toColor(Palette::DARK_GRAY5)}};
}

} // namespace

QColor calculateBackgroundColor(double value, double max) {
    // Dividing first gives the leader exactly 255.
    const double level = value / (max > 0 ? max : 100) * 255;
    const auto channel = [](double amount) { return std::clamp(truncateToInt(amount), 0, 255); };
    return {channel(level - 128), channel(255 - 2 * level), channel(2 * level)};
}

RowModel::Rows titleOddsBars(const std::vector<double>& winProbabilities) {
    const auto chanceOf = [&](int team) { return std::isnan(winProbabilities[team]) ? 0 : winProbabilities[team]; };
    std::vector<int> teams(winProbabilities.size());
    std::iota(teams.begin(), teams.end(), 0);
    std::ranges::stable_sort(teams, std::ranges::greater(), chanceOf);

    RowModel::Rows rows;
    for (const int team : teams) {
        const double best = chanceOf(teams.front());
        rows.push_back({{"teamName", nameOfTeam(team)},
                        {"probability", chanceText(chanceOf(team))},
                        {"share", best > 0 ? chanceOf(team) / best : 0},
                        {"color", calculateBackgroundColor(chanceOf(team), best)},
                        {"isMine", team == LeagueConfiguration::instance().myTeamID()}});
    }
    return rows;
}

RowModel::Rows pickRows(std::optional<int> team, std::optional<int> openPick) {
    RowModel::Rows rows;
    for (const int pick : DraftPicks::of(team)) {
        const DraftPick& entry = *Drafts::instance().getDraftPick(pick);
        const QString owner = CompressNameForUI::compressTeamName(nameOfTeam(entry.team), TEAM_NAME_LENGTH);
        RowModel::Row row =
            entry.playerID.isEmpty() ? openPickCells(owner, pick == openPick) : madePickCells(entry, owner);
        row.insert({{"overallPick", pick}, {"rndPick", DraftPicks::roundAndPick(pick)}, {"team", owner}});
        if (entry.team == LeagueConfiguration::instance().myTeamID()) {
            for (const char* key : {"rndPickColor", "teamColor", "summaryColor"})
                row.insert(key, toColor(Palette::VIOLET));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

int rowToScrollTo(const RowModel::Rows& rows) {
    const auto marked = std::ranges::find_if(rows, [](const RowModel::Row& row) { return row.contains("selected"); });
    return marked == rows.end() ? 0 : static_cast<int>(marked - rows.begin()) / ROWS_PER_BLOCK * ROWS_PER_BLOCK;
}

} // namespace tessellor
