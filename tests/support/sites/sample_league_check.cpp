/*
 * Compares the league that was loaded into LeagueConfiguration with the sample league that it came
 * from. The two number things differently, so teams are matched by name, and positions are
 * translated to base position IDs on both sides. expectEverything() goes from the rules and teams
 * to the checks that build on them, and stops early if the teams do not match up. Most checks
 * ignore order, since a loaded league may list the same things in another sequence.
 */
#include "support/sites/sample_league_check.h"

#include "league/setup/league_configuration.h"
#include "league/sport/common_modules.h"
#include "local_server/sample/scoring.h"
#include "support/platform/printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace tessellor {

namespace {

using testing::UnorderedElementsAreArray;

const LeagueConfiguration& league() {
    return LeagueConfiguration::instance();
}

// The common ground for comparing positions; a code that is not a standard position becomes -1.
int basePosition(SamplePosition position) {
    return StandardPosition::forName(samplePositionCode(position)).value_or(-1);
}

/// By item name; every other item scores nothing. "Touchdown" stands for one of any length.
std::map<QString, double> samplePoints(int group) {
    using Points = SampleScoring;
    // These two items count in passing, rushing and receiving alike. Kicking and defence return
    // maps of their own without them.
    std::map<QString, double> points{{"2-Point Conversion", Points::TWO_POINT_CONVERSION},
                                     {"Lost Fumble", Points::FUMBLE_LOST}};
    switch (group) {
    case ScoringRule::PASSING:
        points.insert({{"Yard", Points::PASSING_YARD},
                       {"Touchdown", Points::PASSING_TOUCHDOWN},
                       {"Interception", Points::INTERCEPTION_THROWN}});
        return points;
    case ScoringRule::RUSHING:
        points.insert({{"Yard", Points::RUSHING_YARD}, {"Touchdown", Points::RUSHING_TOUCHDOWN}});
        return points;
    case ScoringRule::RECEIVING:
        points.insert({{"Reception", Points::RECEPTION},
                       {"Yard", Points::RECEIVING_YARD},
                       {"Touchdown", Points::RECEIVING_TOUCHDOWN}});
        return points;
    case ScoringRule::KICKING:
        return {{"0-39 Yard Fieldgoal", Points::FIELD_GOAL_UNDER_40},
                {"40-49 Yard Fieldgoal", Points::FIELD_GOAL_40_TO_49},
                {"50+ Yard Fieldgoal", Points::FIELD_GOAL_FROM_50},
                {"Point After Touchdown", Points::EXTRA_POINT}};
    default:
        return {{"Sack", Points::SACK},
                {"Interception", Points::INTERCEPTION},
                {"Recovered Fumble", Points::FUMBLE_RECOVERY},
                {"Safety", Points::SAFETY},
                {"Touchdown", Points::DEFENCE_TOUCHDOWN}};
    }
}

// The scoring groups worth checking for a position. Any position not named here is taken to run
// and catch.
std::vector<int> groupsOf(int basePositionID) {
    switch (basePositionID) {
    case StandardPosition::QB: return {ScoringRule::PASSING, ScoringRule::RUSHING};
    case StandardPosition::K: return {ScoringRule::KICKING};
    case StandardPosition::DEF_ST: return {ScoringRule::TEAM_DEFENSE};
    default: return {ScoringRule::RUSHING, ScoringRule::RECEIVING};
    }
}

void expectGroup(int group, int positionID) {
    const std::vector<double>* points = league().getScoringRulePoints(group, positionID);
    const QStringList& items = ScoringRule::RULE_SETS[group];
    // Guards the indexing below against a missing or shorter list. A failure ends only this
    // group's check.
    ASSERT_TRUE(points && std::ssize(*points) == items.size());

    // Not const, because looking up an unlisted name with [] inserts 0, and that is the expected
    // score of such an item.
    std::map<QString, double> expected = samplePoints(group);
    for (qsizetype item = 0; item < items.size(); ++item) {
        // Touchdowns split by length all map to the one sample value. Kicking is left out because
        // "Point After Touchdown" has the same ending but a value of its own.
        const QString name =
            items[item].endsWith(" Touchdown") && group != ScoringRule::KICKING ? "Touchdown" : items[item];
        EXPECT_NEAR((*points)[item], expected[name], 1e-9) << items[item].toStdString();
    }
}

} // namespace

// Translates a sample team's index into the league's by its name: if the sample's team 0 stands
// third in the league, the result is 2. A name that is not found gives -1. Names must differ
// within a league, since the first match wins.
int SampleLeagueCheck::teamID(int team) const {
    const auto found = std::ranges::find(league().teams(), sample.teams[team].name, &Team::name);
    return found == league().teams().end() ? -1 : static_cast<int>(found - league().teams().begin());
}

void SampleLeagueCheck::expectBoard(const SiteDraftBoard& board) const {
    // With equal sizes and each sample pick looked up below, an extra entry on the board cannot go
    // unnoticed.
    ASSERT_EQ(board.size(), sample.draft.size());
    for (const SamplePick& pick : sample.draft) {
        const SitePick& entry = board.at(pick.overall);
        EXPECT_EQ(entry.teamID, teamID(pick.team)) << pick.overall;
        // "open" stands for a pick without a player, so a pick that is made on one side only fails
        // as well.
        EXPECT_EQ(entry.player ? entry.player->playerID : "open", pick.isMade() ? playerID(pick.player) : "open");
    }
}

void SampleLeagueCheck::expectEverything() const {
    expectRules();
    expectTeams();
    // A failed ASSERT leaves only the function that it stands in, so the stop has to be repeated
    // here. The later checks look teams up by teamID() and would otherwise work with teams that
    // were not found.
    if (testing::Test::HasFatalFailure())
        return;
    expectRosters();
    expectLineups();
    expectSchedule();
    expectResults();
    expectScoring();
    expectDraft();
}

void SampleLeagueCheck::expectRules() const {
    EXPECT_EQ(league().leagueName(), sample.name);
    EXPECT_EQ(league().numRegSeasonWeeks(), sample.regularWeeks);
    EXPECT_EQ(league().numPlayoffTeams(), sample.playoffTeams);
    EXPECT_EQ(league().lastWeek(), sample.lastWeek());
    EXPECT_EQ(league().rosterSize(), sample.rosterSize);
    EXPECT_EQ(league().regSeasonWinCriteria(), RegSeasonWinCriteria::WINS);

    // Each slot becomes a set of base positions, so the order within a slot does not matter.
    std::vector<std::set<int>> loaded;
    for (const LineupSlot& slot : league().lineupRequirements()) {
        loaded.emplace_back();
        for (const int positionID : slot)
            loaded.back().insert(league().getBaseProviderPosId(positionID));
    }
    std::vector<std::set<int>> expected;
    for (const SampleSlot& slot : sample.lineupSlots) {
        expected.emplace_back();
        for (const SamplePosition position : slot.positions)
            expected.back().insert(basePosition(position));
    }
    // The order of the slots is free but their number counts: two equal slots in the sample need
    // two equal ones in the league.
    EXPECT_THAT(loaded, UnorderedElementsAreArray(expected));
}

void SampleLeagueCheck::expectTeams() const {
    // Together with finding each sample team by name below, the equal count rules out surplus
    // teams.
    ASSERT_EQ(league().teams().size(), sample.teams.size());
    for (int team = 0; team < std::ssize(sample.teams); ++team) {
        const Team* loaded = league().getTeam(teamID(team));
        ASSERT_NE(loaded, nullptr) << sample.teams[team].name.toStdString();
        if (!sample.divisions.empty()) {
            // Compared by name, as the league's division IDs need not follow the sample's order.
            EXPECT_EQ(league().getDivisionName(loaded->divisionID), sample.divisions[sample.teams[team].division]);
        }
    }
    EXPECT_EQ(league().myTeamID(), teamID(sample.myTeam));
}

void SampleLeagueCheck::expectRosters() const {
    for (int team = 0; team < std::ssize(sample.teams); ++team) {
        SCOPED_TRACE(sample.teams[team].name.toStdString());
        std::vector<QString> expected;
        for (const int player : sample.teams[team].roster) {
            expected.push_back(playerID(player));
            const Player* known = league().getPlayer(playerID(player));
            // Has to be an ASSERT because the next lines read through the pointer. It ends the
            // whole roster check, the remaining teams included.
            ASSERT_NE(known, nullptr) << season.player(player).name().toStdString();
            EXPECT_EQ(league().getBaseProviderPosId(known->positionID), basePosition(season.player(player).position));
            // Compares pro teams by their stats ID, which can be had from both sides.
            EXPECT_EQ(CommonModules::getDefStatsID(known->nflTeam), season.proTeamOf(player).statsID);
        }
        std::vector<QString> loaded;
        for (const PlayerOnTeam& entry : league().getTeamRoster(teamID(team)))
            loaded.push_back(entry.playerID);
        // The order on the roster is free, but a missing, extra or doubled player fails.
        EXPECT_THAT(loaded, UnorderedElementsAreArray(expected));
    }
}

void SampleLeagueCheck::expectLineups() const {
    for (int team = 0; team < std::ssize(sample.teams); ++team) {
        SCOPED_TRACE(sample.teams[team].name.toStdString());
        const SampleLineup& lineup = sample.lineup(sample.lineupWeek(), team);
        std::vector<std::pair<QString, bool>> expected;
        // The whole roster is expected, with true for those among the week's starters and false
        // for the bench.
        for (const int player : sample.teams[team].roster)
            expected.emplace_back(playerID(player), std::ranges::count(lineup.starters, player) > 0);

        std::vector<std::pair<QString, bool>> loaded;
        for (const LineupInfo& entry : league().getTeamLineup(teamID(team))) {
            // Places without a player are skipped, as the sample side lists players only.
            if (!entry.playerID.isEmpty())
                loaded.emplace_back(entry.playerID, entry.isStarter);
        }
        EXPECT_THAT(loaded, UnorderedElementsAreArray(expected));
    }
}

void SampleLeagueCheck::expectSchedule() const {
    const auto pairing = [&](int home, int away) {
        // Where the home team is not known, the smaller ID goes first: (5, 2) and (2, 5) both
        // become (2, 5). Where it is known, they stay different, so swapped sides fail.
        return isHomeTeamKnown || home < away ? std::pair(home, away) : std::pair(away, home);
    };
    for (const auto& [week, games] : sample.schedule) {
        std::vector<std::pair<int, int>> expected;
        for (const SampleGame& game : games)
            expected.push_back(pairing(teamID(game.home), teamID(game.away)));
        std::vector<std::pair<int, int>> loaded;
        // The matchups may have empty places, which are no games and are left out.
        for (const std::optional<Matchup>& matchup : league().getMatchups(week)) {
            if (matchup)
                loaded.push_back(pairing(matchup->homeTeam, matchup->awayTeam));
        }
        EXPECT_THAT(loaded, UnorderedElementsAreArray(expected)) << "week " << week;
    }
}

void SampleLeagueCheck::expectResults() const {
    for (const auto& [week, games] : sample.schedule) {
        // A week that is not played yet has no points or outcome to compare.
        if (!sample.isPlayed(week))
            continue;
        const auto expectSide = [&, inWeek = week](int team, int opponent) {
            SCOPED_TRACE(testing::Message() << "week " << inWeek << ", team " << team);
            const double points = sample.lineup(inWeek, team).points;
            // The expected outcome follows from the sample's points, not the loaded ones. With
            // 101.5 to 98, the lead is 3.5 and a win for one side; the call for the other side
            // gets -3.5 and a loss. Leads under 1e-6 count as ties, so that rounding in sums does
            // not decide a game.
            const double lead = points - sample.lineup(inWeek, opponent).points;
            const WeeklyResults& loaded = league().getWeeklyResult(inWeek, teamID(team));
            EXPECT_NEAR(loaded.fantasyPoints, points, weeklyPointsTolerance);
            // Exactly one outcome per week is allowed; a second entry would fail.
            EXPECT_THAT(loaded.winLoss, testing::ElementsAre(std::abs(lead) < 1e-6 ? WeeklyResults::TIE
                                                             : lead > 0            ? WeeklyResults::WIN
                                                                                   : WeeklyResults::LOSS));
        };
        for (const SampleGame& game : games) {
            expectSide(game.home, game.away);
            expectSide(game.away, game.home);
        }
    }
}

void SampleLeagueCheck::expectScoring() const {
    // A set, so that a position that fits several slots is checked once. Positions that no slot
    // accepts are not checked.
    std::set<int> positionIDs;
    for (const LineupSlot& slot : league().lineupRequirements())
        positionIDs.insert(slot.begin(), slot.end());
    for (const int positionID : positionIDs) {
        // The group is chosen by base position, but the points are read under the league's own
        // position ID.
        for (const int group : groupsOf(league().getBaseProviderPosId(positionID))) {
            SCOPED_TRACE((league().getPositionName(positionID) + ": " + ScoringRule::CATEGORIES[group]).toStdString());
            expectGroup(group, positionID);
        }
    }
}

void SampleLeagueCheck::expectDraft() const {
    EXPECT_EQ(league().rosterState(), sample.isDrafting() ? RosterState::DRAFT : RosterState::INSEASON);
    EXPECT_EQ(league().draftRounds(), sample.rosterSize);
    for (int team = 0; team < std::ssize(sample.teams); ++team) {
        // Collects the team's overall pick numbers: picks 1 and 20 for this team give {1, 20}. The
        // comparison below keeps the order, so the league has to list them in the sequence of the
        // sample draft.
        std::vector<int> expected;
        for (const SamplePick& pick : sample.draft) {
            if (pick.team == team)
                expected.push_back(pick.overall);
        }
        const Team* loaded = league().getTeam(teamID(team));
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->draftPicks, expected) << sample.teams[team].name.toStdString();
    }
}

} // namespace tessellor
