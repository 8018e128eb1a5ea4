#pragma once

#include "support/engines/engines_test.h"

#include <utility>

namespace tessellor {

/// Values moves the slow and obvious way, for the engines to be checked against.
class MoveChecks : public EnginesTest {
protected:
    /// Who leaves a working roster, and who takes his slot.
    using Exchange = std::vector<std::pair<QString, QString>>;

    struct Standing {
        double chance = 0;
        double points = 0;
    };

    /// By team, from an evaluation of the whole league.
    std::vector<Standing> standings() {
        const PlayoffTable& table = simulator.inSeasonInit.rerunFullEval(false, true);
        std::vector<Standing> teams;
        for (int team = 0; team < league.numOfTeams(); ++team) {
            double chance = table[league.lastWeek() + 1][team][0];
            if (league.isDynastyLeague())
                chance = (chance + 0.61803398875 * table[19][team][0] + 0.38196601125 * table[20][team][0]) / 2;
            teams.push_back({chance, simulator.inSeasonInit.getTeamFantasyPoints(team)});
        }
        return teams;
    }

    /// By team.
    std::vector<double> gainsOf(const Exchange& exchange) {
        const std::vector<Standing> before = standings();
        const auto rosters = workingRosters();
        for (int team = 0; team < league.numOfTeams(); ++team) {
            for (const auto& [leaving, joining] : exchange) {
                const auto slot = std::ranges::find(rosters[team], leaving, &PlayerOnRoster::playerID);
                if (slot != rosters[team].end())
                    simulator.teamRosters.setPlayer(team, static_cast<int>(slot - rosters[team].begin()), {joining});
            }
        }
        std::vector<double> gains;
        for (const Standing& after : standings()) {
            const Standing& start = before[gains.size()];
            gains.push_back(start.chance > 0 ? after.chance - start.chance : after.points / start.points - 1);
        }
        simulator.inSeasonInit.resetAllTeamRoster();
        standings();
        return gains;
    }

    QString placeholderFor(const QString& playerID) const {
        return placeholderID(league.getPlayer(playerID)->positionID);
    }

    /// The working rosters and the simulator's tables are those of the league as it was calculated.
    void expectUndisturbed() {
        for (int team = 0; team < league.numOfTeams(); ++team) {
            std::vector<PlayerOnRoster> expected;
            for (const PlayerOnTeam& entry : league.getTeamRoster(team))
                expected.push_back({entry.playerID, entry.draftPick});
            EXPECT_EQ(simulator.teamRosters.getTeamRoster(team), expected);
            for (const int week : league.allFutureWeeks())
                EXPECT_EQ(simulator.variables.getTeamDist(week, team),
                          *LeagueDetails::instance().getTeamTotalDists(team, Week{week}));
        }
        EXPECT_EQ(titleRow(simulator.playoffs.run()), titleOdds());
    }

    /// Makes the team with the worst chance the user's, late enough for that chance to be 0.
    void loadAsEliminatedTeam() {
        load({.week = 14});
        calculate();
        const std::vector<double> odds = titleOdds();
        league.setMyTeamID(static_cast<int>(std::ranges::min_element(odds) - odds.begin()));
        ASSERT_EQ(odds[league.myTeamID()], 0);
    }
};

} // namespace tessellor
