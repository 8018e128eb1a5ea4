/*
 * Gathers a player's identity, bye week and projected season points into the row that the draft
 * lists extend, with the points both as a number for sorting and as text.
 */
#include "ui/draft/player_row.h"

#include "league/calendar/week.h"
#include "league/results/projections.h"
#include "league/setup/league_configuration.h"
#include "league/sport/common_modules.h"
#include "ui/shell/figure_texts.h"

#include <cmath>

namespace tessellor {

RowModel::Row playerRow(const QString& playerID) {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    const double projected = Projections::instance().getPlayerFantasyPoints(playerID, SEASON_TOTAL_WEEK);
    // A NaN compares false with every number and would upset sorting by `fantasyPoints`.
    const double points = std::isnan(projected) ? 0 : projected;
    const Player* known = league.getPlayer(playerID);
    // An ID unknown to the league still gets a complete row, with the ID as its name.
    const Player player = known ? *known : Player{.name = playerID, .positionID = -1};
    const int byeWeek = CommonModules::getByePeriod(player.nflTeam);

    return {{"playerID", playerID},
            {"name", player.name},
            {"pos", league.getPositionName(player.positionID)},
            {"nflTeam", player.nflTeam},
            {"byeWeek", byeWeek == 0 ? "-" : QString::number(byeWeek)},
            {"fantasyPoints", points},
            {"points", oneDecimal(points)}};
}

} // namespace tessellor
