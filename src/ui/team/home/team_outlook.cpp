/*
 * Shapes the figures of the last calculation into the numbers and rows that describe one team's
 * prospects. They come from `LeagueDetails`, except that a game after the regular season takes its
 * chance from `Variables`. An unknown figure is NaN: `orZero` turns it into 0 for sums, shares and
 * sort keys, while the texts are made from the figure as it came.
 */
#include "ui/team/home/team_outlook.h"

#include "league/calendar/nfl_week.h"
#include "league/results/league_details.h"
#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "simulator/calculator_store.h"
#include "ui/shell/figure_texts.h"
#include "ui/shell/popups/team_picker.h"

#include <algorithm>
#include <cmath>

namespace tessellor {

namespace {

const LeagueConfiguration& league() {
    return LeagueConfiguration::instance();
}

double orZero(double value) {
    return std::isnan(value) ? 0 : value;
}

double chanceAgainst(int team, int opponent) {
    // With 14 regular weeks, NFL week 14 still reads the chance of the scheduled matchup, and week
    // 15 the playoff one.
    if (league().nflWeek() <= league().numRegSeasonWeeks())
        return LeagueDetails::instance().getWinProbByMatchup(team, opponent, Week{adviceWeek()});
    return Variables::instance().getPlayoffWinProbs(adviceWeek(), team, opponent);
}

} // namespace

double championshipChance(int team) {
    return LeagueDetails::instance().getPlayoffProjection(LeagueDetails::championshipRow(), team, 0);
}

double playoffChance(int team) {
    double chance = 0;
    // A team finishes in one place only, so the chances may be added: 0.25, 0.15, NaN and 0.1 make
    // 0.5.
    for (int place = 0; place < league().numPlayoffTeams(); ++place)
        chance += orZero(LeagueDetails::instance().getPlayoffProjection(LeagueDetails::seedingRow(), team, place));
    return chance;
}

double projectedPoints(int team) {
    return LeagueDetails::instance().getBasicTeamFantasyPoints(Week{adviceWeek()}, team);
}

QString championshipOf(const QString& season) {
    return season + " Championship";
}

RowModel::Rows laterSeasonChances(int team) {
    if (!league().isDynastyLeague())
        return {};
    // The later seasons are read by the same call as this year's title, with a week index of their
    // own in place of the championship row and again place 0.
    const auto row = [team](const QString& season, int weekIndex) -> RowModel::Row {
        return {{"title", championshipOf(season)},
                {"chance", chanceText(LeagueDetails::instance().getPlayoffProjection(Week{weekIndex}, team, 0))}};
    };
    return {row(Global::getNextYear(), NEXT_YEAR_WEEK), row(Global::getYearPlusTwo(), YEAR_PLUS_TWO_WEEK)};
}

RowModel::Rows rosterProjections(int team) {
    struct Entry {
        // Borrowed from the league; the entries live no longer than this call.
        const Player* player;
        double week;
        double total;
    };
    std::vector<Entry> entries;
    for (const InitPlayerOnRoster& record : LeagueDetails::instance().getInitRoster(team)) {
        // A player whom the league does not know is left out. Past the last NFL week the week's
        // figure is NaN, as `fantasyPoints` must not be read at that index.
        if (const Player* player = league().getPlayer(record.playerID))
            entries.push_back({player, adviceWeek() <= NFL_WEEKS ? record.fantasyPoints[adviceWeek()] : NaN,
                               record.fantasyPoints[SEASON_TOTAL_WEEK]});
    }
    // Positions ascend, and the minus sign puts the highest total first within each. Totals are
    // compared as rounded, so players whose rounded totals are equal keep the order of the roster.
    std::ranges::stable_sort(entries, {}, [](const Entry& entry) {
        return std::pair(entry.player->positionID, -roundHalfUp(orZero(entry.total), 1));
    });

    RowModel::Rows rows;
    for (const auto& [player, week, total] : entries) {
        rows.push_back({{"playerID", player->playerID},
                        {"name", player->nflTeam.isEmpty() ? player->name : player->name + ", " + player->nflTeam},
                        {"pos", league().getPositionName(player->positionID)},
                        {"week", oneDecimal(week)},
                        {"total", oneDecimal(total)}});
    }
    return rows;
}

// A chance of 0.625 gives the text "62.5%" and a share of 0.625; an unknown one gives a share of
// 0.
RowModel::Row FantasyPointsVsTeams::setAllData(int myTeamId, int opponentId) {
    const double chance = chanceAgainst(myTeamId, opponentId);
    return {{"week", adviceWeek()},
            {"weekWin", oneDecimal(chance * 100) + '%'},
            {"share", orZero(chance)},
            {"team", nameOfTeam(myTeamId)},
            {"teamFP", oneDecimal(projectedPoints(myTeamId))},
            {"vsTeam", nameOfTeam(opponentId)},
            {"projectedFP", oneDecimal(projectedPoints(opponentId))}};
}

RowModel::Rows FantasyPointsVsTeams::ofTeam(int team) {
    RowModel::Rows rows;
    if (league().regSeasonWinCriteria() == RegSeasonWinCriteria::FANTASY_POINTS)
        return rows;
    for (const int opponent : league().getTeamMatchups(adviceWeek(), team))
        rows.push_back(setAllData(team, opponent));
    return rows;
}

} // namespace tessellor
