/*
 * Builds the tables of a preset from short descriptions, so that position IDs, item indexes and
 * draft picks are computed instead of typed out. `withTouchdowns` extends a list of named points,
 * and `scoringOf` turns such a list into numbers in the order of `ScoringRule::RULE_SETS`. The
 * functions share no state.
 */
#include "league/setup/presets/league_preset.h"

#include <QDateTime>

#include <numeric>

namespace tessellor::PresetTables {

std::vector<int> idsBetween(int first, int last) {
    std::vector<int> ids(last - first + 1);
    std::iota(ids.begin(), ids.end(), first);
    return ids;
}

// A position's ID is its index in the result, so the order of the names matters.
std::vector<Position> positionsOf(std::initializer_list<std::pair<QString, QStringList>> namesByType) {
    std::vector<Position> positions;
    for (const auto& [type, names] : namesByType) {
        for (const QString& name : names)
            positions.push_back({name, type});
    }
    return positions;
}

PresetScoring scoringOf(ScoringRule::Group group, std::vector<int> positionIDs, const NamedPoints& points) {
    const QStringList& items = ScoringRule::RULE_SETS.at(group);
    PresetScoring scoring{group, std::move(positionIDs), std::vector<double>(items.size())};
    // A name must match an item of the group exactly: an unknown one gives index -1, on which `at`
    // throws. Of two equal names the later one holds.
    for (const auto& [item, value] : points)
        scoring.points.at(items.indexOf(QLatin1String(item))) = value;
    return scoring;
}

NamedPoints withTouchdowns(double touchdown, NamedPoints points) {
    for (const char* item : {"0-39 Yard Touchdown", "40-49 Yard Touchdown", "50+ Yard Touchdown"})
        points.emplace_back(item, touchdown);
    points.emplace_back("2-Point Conversion", 2);
    return points;
}

std::vector<Team> twelveTeams(const QString& namePrefix, int divisions, int draftRounds, int auctionBucks) {
    constexpr int TEAMS = 12;
    std::vector<Team> teams;
    for (int teamID = 0; teamID < TEAMS; ++teamID) {
        // Integer division cuts the teams into blocks: with 3 divisions, teams 0 to 3 get division
        // 0, 4 to 7 get 1 and 8 to 11 get 2.
        Team team{.teamID = teamID,
                  .name = namePrefix + QString::number(teamID + 1),
                  .divisionID = teamID * divisions / TEAMS,
                  .waiverBiddingBucks = 100,
                  .auctionBiddingBucks = auctionBucks};
        // The order turns around each round: team 0 gets picks 1, 24 and 25, team 11 gets 12, 13
        // and 36.
        for (int round = 0; round < draftRounds; ++round)
            team.draftPicks.push_back(round * TEAMS + (round % 2 == 0 ? teamID + 1 : TEAMS - teamID));
        teams.push_back(std::move(team));
    }
    return teams;
}

std::map<int, double> weeklyDates(int firstWeek, QDate firstDay, int hour) {
    constexpr int LAST_WEEK = 16;
    std::map<int, double> dates;
    QDateTime date(firstDay, QTime(hour, 0), Qt::UTC);
    for (int week = firstWeek; week <= LAST_WEEK; ++week, date = date.addDays(7))
        dates[week] = static_cast<double>(date.toMSecsSinceEpoch());
    return dates;
}

} // namespace tessellor::PresetTables
