#include "sites/league_assembly.h"

#include "league/setup/presets/default_data.h"

#include <QHash>

#include <algorithm>

namespace tessellor::LeagueAssembly {

namespace {

int plausibleCount(int count) {
    return std::clamp(count, 0, LeagueConfiguration::MAX_COUNT);
}

} // namespace

void openWaivers(LeagueConfiguration& league, const QString& type) {
    league.setWaiverRules({.firstWeek = 1,
                           .lastWeek = league.numRegSeasonWeeks(),
                           .type = type,
                           .isOpen = true,
                           .calendar = DefaultData::waiverCalendar()});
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

    for (const auto& rowNumbers : CommonModules::ConvertFlexPositions(starters, defensiveStarters, std::move(limits))) {
        LineupSlot slot;
        for (const int rowNumber : rowNumbers) {
            for (const int positionID : rows[rowNumber].positionIDs) {
                if (std::ranges::find(slot, positionID) == slot.end())
                    slot.push_back(positionID);
            }
        }
        league.setLineupRequirement(league.numOfLineupSlots(), std::move(slot));
    }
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

std::optional<int> markDraftedOnRoster(LeagueConfiguration& league, const PlayerOnTeam& drafted) {
    for (int teamID = 0; teamID < std::ssize(league.teams()); ++teamID) {
        auto& roster = league.getTeam(teamID)->roster;
        if (const auto entry = std::ranges::find(roster, drafted.playerID, &PlayerOnTeam::playerID);
            entry != roster.end()) {
            *entry = drafted;
            return teamID;
        }
    }
    return std::nullopt;
}

} // namespace tessellor::LeagueAssembly
