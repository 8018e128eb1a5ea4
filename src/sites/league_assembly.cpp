#include "sites/league_assembly.h"

#include "sites/starter_maxima.h"

#include "league/calendar/week.h"
#include "league/services/event_log.h"
#include "league/services/global.h"
#include "league/setup/presets/default_data.h"

#include <QHash>

#include <algorithm>

namespace tessellor::LeagueAssembly {

namespace {

int plausibleCount(int count) {
    return std::clamp(count, 0, LeagueConfiguration::MAX_COUNT);
}

} // namespace

const QString& positionTypeOf(int basePosition) {
    switch (basePosition) {
    case StandardPosition::DEF_ST:
    case StandardPosition::ST:
    case StandardPosition::D: return PositionType::DEFENSE_OR_SPECIAL_TEAM_PLAYER;
    case StandardPosition::DL:
    case StandardPosition::LB:
    case StandardPosition::DB: return PositionType::DEFENSIVE_PLAYER;
    case StandardPosition::HC: return PositionType::COACH;
    default: return PositionType::OFFENSIVE_PLAYER;
    }
}

void reportUncountedRules(const QString& moduleID, int number, const QString& site, const QStringList& codes) {
    if (codes.isEmpty())
        return;
    const QString list = codes.join(", ");
    EventLog::instance().append(site + " scoring rules not counted: " + list + '\n');
    Global::utility().reportWarning(moduleID, number, {list});
}

void openWaivers(LeagueConfiguration& league, const QString& type, WaiverCalendar calendar) {
    WaiverRules rules{.firstWeek = 1, .lastWeek = league.numRegSeasonWeeks(), .type = type, .isOpen = true};
    if (calendar == WaiverCalendar::Default)
        rules.calendar = DefaultData::waiverCalendar();
    league.setWaiverRules(rules);
}

void openTrades(LeagueConfiguration& league) {
    league.setTradeRules({.firstWeek = 1, .lastWeek = league.numRegSeasonWeeks()});
}

KeeperRules usualKeeperRules(int maxNumberOfKeepers) {
    return {.isKeeperLeague = true,
            .maxNumberOfKeepers = maxNumberOfKeepers,
            .earliestRound = 4,
            .roundPenalty = 2,
            .roundUFA = 12};
}

void keepPlayoffsPossible(LeagueConfiguration& league) {
    if (league.numPlayoffTeams() <= league.numOfTeams())
        return;
    league.setNumPlayoffTeams(2);
    league.setNumRegSeasonWeeks(NFL_WEEKS - 1);
    league.setRegSeasonWinCriteria(RegSeasonWinCriteria::FANTASY_POINTS);
}

void setMockRoomRules(LeagueConfiguration& league, int rosterSize, const QString& waiverType) {
    constexpr int REGULAR_WEEKS = 14;
    league.setLeagueName(MOCK_ROOM_NAME);
    league.setRegSeasonWinCriteria(RegSeasonWinCriteria::FANTASY_POINTS);
    league.setDraftType(DraftType::SERPENTINE);
    league.setNumRegSeasonWeeks(REGULAR_WEEKS);
    league.setWeeksPerPlayoffMatchup(1);
    league.setNumPlayoffTeams(1);
    league.setRosterSize(rosterSize);
    league.setDraftRounds(rosterSize);
    openWaivers(league, waiverType);
    openTrades(league);
    league.setKeeperRules({});
}

int addPosition(LeagueConfiguration& league, const QString& name, std::optional<int> basePosition) {
    const int positionID =
        league.addPosition({name, basePosition ? positionTypeOf(*basePosition) : QStringLiteral("unknown")});
    league.setBaseProviderPosId(positionID, basePosition.value_or(league.getBaseProviderPosId(positionID - 1)));
    return positionID;
}

int positionFor(const LeagueConfiguration& league, const QString& name) {
    static const QHash<QString, QStringList> substitutes{{"CB", {"DB"}}, {"S", {"DB"}},  {"DE", {"DL"}},
                                                         {"DT", {"DL"}}, {"DL", {"DT"}}, {"NT", {"DL", "DT"}}};
    int positionID = league.getPositionID(name);
    for (const QString& substitute : substitutes.value(name)) {
        if (positionID < 0)
            positionID = league.getPositionID(substitute);
    }
    return positionID;
}

bool isReservePlace(const QString& name) {
    static const QStringList reserves{"bench", "bn", "ir"};
    return reserves.contains(name, Qt::CaseInsensitive);
}

void setLineupSlots(LeagueConfiguration& league, int starters, int defensiveStarters,
                    const std::vector<StarterRow>& rows) {
    std::vector<CommonModules::StarterLimits> limits;
    limits.reserve(rows.size());
    for (const StarterRow& row : rows) {
        limits.push_back({.minimum = plausibleCount(row.limits.minimum),
                          .maximum = plausibleCount(row.limits.maximum),
                          .isDefensive = row.limits.isDefensive});
    }
    starters = plausibleCount(starters);
    defensiveStarters = std::clamp(defensiveStarters, 0, starters);

    RowSlots lineup;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        lineup.rowPositions.push_back(rows[row].positionIDs);
        lineup.rowMaxima.push_back(std::max(limits[row].minimum, limits[row].maximum));
    }
    for (auto& rowNumbers : CommonModules::ConvertFlexPositions(starters, defensiveStarters, limits)) {
        LineupSlot slot;
        for (const int rowNumber : rowNumbers) {
            for (const int positionID : rows[rowNumber].positionIDs) {
                if (std::ranges::find(slot, positionID) == slot.end())
                    slot.push_back(positionID);
            }
        }
        league.setLineupRequirement(league.numOfLineupSlots(), std::move(slot));
        lineup.slotRows.push_back(std::move(rowNumbers));
    }
    // Flex slots shared by several rows let a row start more than its maximum, so the lineup is held to it as well.
    for (StarterMaximum& maximum : starterMaxima(lineup))
        league.addStarterMaximum(std::move(maximum));
    // A locked starter keeps the slot that the site gave him, and with it one of the rows that the slot was made of.
    for (std::size_t row = 0; row < rows.size(); ++row)
        league.addLineupRow({rows[row].positionIDs, lineup.rowMaxima[row]});
}

Team newTeam(const QString& name) {
    return {.name = name, .waiverBiddingBucks = STANDARD_WAIVER_BUDGET, .auctionBiddingBucks = STANDARD_AUCTION_BUDGET};
}

QStringList distinctNames(const QStringList& names, Namesakes style) {
    QHash<QString, int> total;
    for (const QString& name : names)
        ++total[name.toLower()];

    QHash<QString, int> seen;
    QStringList distinct;
    for (const QString& name : names) {
        const QString key = name.toLower();
        const int earlier = seen[key]++;
        const int number = style == Namesakes::AllNumbered && total[key] > 1 ? earlier + 1 : earlier;
        distinct.append(number == 0 ? name : name + '#' + QString::number(number));
    }
    return distinct;
}

Player unknownPlayer(const QString& playerID, int positionID) {
    return {.name = "Unkown", .positionID = positionID, .nflTeam = "FA", .playerID = playerID};
}

double gameResult(double points, double pointsAgainst) {
    if (points > pointsAgainst)
        return WeeklyResults::WIN;
    return points < pointsAgainst ? WeeklyResults::LOSS : WeeklyResults::TIE;
}

void storeGame(LeagueConfiguration& league, int week, const Matchup& game, double homePoints, double awayPoints) {
    league.setWeeklyResultFantasyPoints(week, game.homeTeam, homePoints);
    league.setWeeklyResultFantasyPoints(week, game.awayTeam, awayPoints);
    league.setWeeklyResultWinLoss(week, game.homeTeam, gameResult(homePoints, awayPoints));
    league.setWeeklyResultWinLoss(week, game.awayTeam, gameResult(awayPoints, homePoints));
}

} // namespace tessellor::LeagueAssembly
