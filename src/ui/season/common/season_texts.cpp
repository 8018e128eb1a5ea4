/*
 * Turns changes and players into the short texts and list rows of the in-season pages.
 */
#include "ui/season/common/season_texts.h"

#include "engines/drop_player.h"
#include "league/services/display_formats.h"

#include <cmath>

namespace tessellor {

QString changeText(double change, const QString& unit) {
    // Multiplying by 100 leaves a NaN as it is, so percentChangeText() gives an empty text here
    // too, without a lone "%".
    if (std::isnan(change))
        return {};
    // A change of exactly 0 gets no "+".
    return (change > 0 ? "+" : "") + CompressNumberForUI::convertNumberToString(change) + unit;
}

QString percentChangeText(double change) {
    return changeText(100 * change, "%");
}

QString playerText(const QString& name, const QString& nflTeam) {
    return nflTeam.isEmpty() ? name : name + ", " + nflTeam;
}

QVariantMap playerRow(const DropPlayer& player) {
    return {{"player", playerText(player.name, player.team)}, {"pos", player.pos}};
}

QVariantList playerRows(const std::vector<DropPlayer>& players) {
    QVariantList rows;
    for (const DropPlayer& player : players)
        rows.push_back(playerRow(player));
    return rows;
}

} // namespace tessellor
