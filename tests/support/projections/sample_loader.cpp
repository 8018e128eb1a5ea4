/*
 * Copies a generated season and league into the app's global stores. The sport data goes in first,
 * because the projections and the league need it. `loadSampleLeague` then empties the league
 * configuration and writes rules, positions, teams, schedule and lineups into it. Two kinds of key
 * hold the stores together: players go by their stats ID, and teams by their index in the sample.
 */
#include "support/projections/sample_loader.h"

#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "local_server/sample/documents.h"
#include "local_server/sample/scoring.h"
#include "projections/manual_players.h"
#include "projections/projection_customizations.h"
#include "projections/stat_projections.h"

#include <algorithm>

namespace tessellor {
namespace {

using Scoring = SampleScoring;

// Five hours behind UTC, or -18,000,000 ms, in every week: daylight saving is not considered.
// League and user get the same offset, so their local times agree.
constexpr double EASTERN_OFFSET_MS = -5 * 3'600'000;

void setRules(LeagueConfiguration& league, const SampleLeague& sample) {
    league.setLeagueProvider(LeagueProvider::MANUAL);
    league.setLeagueName(sample.name);
    // Week 0 is not passed on: 3 stays 3 and -2 stays -2, but 0 becomes -1.
    league.setNflWeek(sample.week > 0 ? sample.week : std::min(sample.week, -1));
    league.setNumRegSeasonWeeks(sample.regularWeeks);
    league.setRegSeasonWinCriteria(RegSeasonWinCriteria::WINS);
    league.setWeeksPerPlayoffMatchup(1);
    league.setNumPlayoffTeams(sample.playoffTeams);
    league.setLeagueGmtOffset(EASTERN_OFFSET_MS);
    league.setUserGmtOffset(EASTERN_OFFSET_MS);
    league.setRosterState(sample.isDrafting() ? RosterState::DRAFT : RosterState::INSEASON);
    league.setRosterSize(sample.rosterSize);
    // A round for each roster place, so that a complete draft fills the rosters exactly.
    league.setDraftRounds(sample.rosterSize);
    league.setDraftType(DraftType::SERPENTINE);
    league.setWaiverRules(
        {.firstWeek = 1, .lastWeek = sample.lastWeek(), .type = WaiverType::OTHER_WAIVER_BBID, .isOpen = true});
    league.setTradeRules({.firstWeek = 1, .lastWeek = sample.tradeDeadlineWeek});
    league.setKeeperRules({});

    // For a test that changes to victory points: 2 for the best third of the week, 1 for the middle third, 2 for a win.
    VictoryPointRules victoryPoints{.pointsPerWin = 2};
    const int teams = static_cast<int>(sample.teams.size());
    for (int rank = 0; rank < teams; ++rank) {
        // Integer division sorts the ranks into thirds 0, 1 and 2. With ten teams, ranks 0 to 3
        // give 0 and earn 2 points, ranks 4 to 6 give 1 and earn 1, and ranks 7 to 9 give 2 and
        // earn nothing.
        const int third = 3 * rank / teams;
        victoryPoints.pointsPerRank.push_back(2 - third);
    }
    league.setVictoryPointRules(victoryPoints);
}

// Gives one number for each rule of the group, in the order of `RULE_SETS`, because the result
// carries no names. A rule without an entry in the map counts 0. An entry whose name the group
// does not have is dropped without notice, so a misspelt rule shows only as a 0.
std::vector<double> pointsFor(ScoringRule::Group group, const std::map<QString, double>& pointsByRule) {
    std::vector<double> points;
    for (const QString& rule : ScoringRule::RULE_SETS[group]) {
        // Touchdown rules that are split by yards share the one value given as "Touchdown", so the
        // maps need not list each distance.
        const auto found = pointsByRule.find(rule.endsWith(" Yard Touchdown") ? "Touchdown" : rule);
        points.push_back(found == pointsByRule.end() ? 0 : found->second);
    }
    return points;
}

// The position gets all four groups, whatever it is: a quarterback who catches a pass scores for
// it, and a kicker who throws one does too.
void setOffensiveScoring(LeagueConfiguration& league, int position) {
    // The map is taken by value because two entries shared by the groups are added to it.
    // `pointsFor` drops them again for a group that has no such rule.
    const auto set = [&](ScoringRule::Group group, std::map<QString, double> points) {
        points["2-Point Conversion"] = Scoring::TWO_POINT_CONVERSION;
        points["Lost Fumble"] = Scoring::FUMBLE_LOST;
        league.setScoringRulePoints(group, position, pointsFor(group, points));
    };
    set(ScoringRule::PASSING, {{"Yard", Scoring::PASSING_YARD},
                               {"Touchdown", Scoring::PASSING_TOUCHDOWN},
                               {"Interception", Scoring::INTERCEPTION_THROWN}});
    set(ScoringRule::RUSHING, {{"Yard", Scoring::RUSHING_YARD}, {"Touchdown", Scoring::RUSHING_TOUCHDOWN}});
    set(ScoringRule::RECEIVING, {{"Reception", Scoring::RECEPTION},
                                 {"Yard", Scoring::RECEIVING_YARD},
                                 {"Touchdown", Scoring::RECEIVING_TOUCHDOWN}});
    set(ScoringRule::KICKING, {{"0-39 Yard Fieldgoal", Scoring::FIELD_GOAL_UNDER_40},
                               {"40-49 Yard Fieldgoal", Scoring::FIELD_GOAL_40_TO_49},
                               {"50+ Yard Fieldgoal", Scoring::FIELD_GOAL_FROM_50},
                               {"Point After Touchdown", Scoring::EXTRA_POINT}});
}

// Each way for a defence to score a touchdown is a rule of its own here, all with the same value.
// Rules of the group that are not listed count 0.
void setDefenceScoring(LeagueConfiguration& league, int position) {
    const std::map<QString, double> points = {
        {"Sack", Scoring::SACK},
        {"Interception", Scoring::INTERCEPTION},
        {"Recovered Fumble", Scoring::FUMBLE_RECOVERY},
        {"Safety", Scoring::SAFETY},
        {"Interception Touchdown", Scoring::DEFENCE_TOUCHDOWN},
        {"Recovered Fumble Touchdown", Scoring::DEFENCE_TOUCHDOWN},
        {"Blocked Punt or Field Goal Touchdown", Scoring::DEFENCE_TOUCHDOWN},
        {"Punt Return Touchdown", Scoring::DEFENCE_TOUCHDOWN},
        {"Kickoff Return Touchdown", Scoring::DEFENCE_TOUCHDOWN},
    };
    league.setScoringRulePoints(ScoringRule::TEAM_DEFENSE, position, pointsFor(ScoringRule::TEAM_DEFENSE, points));
}

void setPositions(LeagueConfiguration& league, const SampleLeague& sample) {
    using enum SamplePosition;
    // The order matters. Each position must get the ID that equals its `SamplePosition` value,
    // because the lineup slots below use `samplePositionID` and not the ID returned here.
    for (const SamplePosition position : {QB, RB, WR, TE, K, Defence}) {
        const QString name = samplePositionCode(position);
        const bool isDefence = position == Defence;
        const int id = league.addPosition(
            {name, isDefence ? PositionType::DEFENSE_OR_SPECIAL_TEAM_PLAYER : PositionType::OFFENSIVE_PLAYER});
        league.setBaseProviderPosId(id, StandardPosition::forName(name).value());
        if (isDefence)
            setDefenceScoring(league, id);
        else
            setOffensiveScoring(league, id);
    }
    for (const SampleSlot& slot : sample.lineupSlots) {
        LineupSlot positionIDs;
        for (const SamplePosition position : slot.positions)
            positionIDs.push_back(samplePositionID(position));
        // The present number of slots is the index of the next one, so the slots keep the sample's
        // order.
        league.setLineupRequirement(league.numOfLineupSlots(), positionIDs);
    }
}

void setTeams(LeagueConfiguration& league, const SampleSeason& season, const SampleLeague& sample) {
    for (const QString& division : sample.divisions)
        league.addDivisionName(division);
    // The index in `sample.teams` becomes the team's ID. Picks, games and lineups name teams by
    // the same index, so the order must not change on the way.
    for (int teamID = 0; teamID < std::ssize(sample.teams); ++teamID) {
        const SampleTeam& source = sample.teams[teamID];
        Team team{.teamID = teamID,
                  .name = source.name,
                  .divisionID = source.division,
                  .waiverBiddingBucks = source.waiverBudget,
                  .auctionBiddingBucks = 1000};
        for (const SamplePick& pick : sample.draft) {
            if (pick.team == teamID)
                team.draftPicks.push_back(pick.overall);
        }
        for (const int player : source.roster) {
            // A player on the roster whom nobody drafted gets pick 0; one taken 14th overall gets
            // 14.
            const auto pick = std::ranges::find(sample.draft, player, &SamplePick::player);
            team.roster.push_back({.playerID = season.player(player).statsID,
                                   .draftPick = pick == sample.draft.end() ? 0 : pick->overall});
        }
        league.setTeam(teamID, team);
    }
    league.setMyTeamID(sample.myTeam);
}

// Writes one side of a game, so each game needs two calls with the teams swapped. At 101.5 to 98
// the first call stores a win and the second a loss. Both compare the same two numbers exactly, so
// a tie needs equal points and the two sides cannot disagree.
void setResult(LeagueConfiguration& league, const SampleLeague& sample, int week, int team, int opponent) {
    const double scored = sample.lineup(week, team).points;
    const double conceded = sample.lineup(week, opponent).points;
    const double outcome =
        scored == conceded ? WeeklyResults::TIE : (scored > conceded ? WeeklyResults::WIN : WeeklyResults::LOSS);
    league.setWeeklyResult(week, team, {.fantasyPoints = scored, .victoryPoints = 0, .winLoss = {outcome}});
}

void setSchedule(LeagueConfiguration& league, const SampleLeague& sample) {
    for (const auto& [week, games] : sample.schedule) {
        WeekMatchups matchups;
        for (const SampleGame& game : games)
            matchups.emplace_back(Matchup{game.home, game.away});
        league.setMatchups(week, matchups);
        // Counts games, not teams: six for twelve teams that all play.
        league.setNumOfMatchups(week, static_cast<int>(games.size()));
        // Weeks still to come keep their matchups but get no results.
        if (!sample.isPlayed(week))
            continue;
        for (const SampleGame& game : games) {
            setResult(league, sample, week, game.home, game.away);
            setResult(league, sample, week, game.away, game.home);
        }
    }
}

/// The sample's slots are in lineup order already.
void setLineups(LeagueConfiguration& league, const SampleSeason& season, const SampleLeague& sample) {
    for (int team = 0; team < std::ssize(sample.teams); ++team) {
        const SampleLineup& lineup = sample.lineup(sample.lineupWeek(), team);
        int entry = 0;
        for (const int player : lineup.starters) {
            if (player != NO_SAMPLE_PLAYER)
                league.setLineup(team, entry, {.playerID = season.player(player).statsID, .isStarter = true});
            // An empty slot uses up its entry too, so that later starters stay in their own slots.
            // Starters 7, none, 9 go to entries 0 and 2, and the bench begins at entry 3.
            ++entry;
        }
        for (const int player : lineup.bench)
            league.setLineup(team, entry++, {.playerID = season.player(player).statsID});
    }
}

} // namespace

void loadSampleSportInfo(const SampleSeason& season, int week) {
    Global::setCurrentTime(SampleSeason::wednesdayOf(week));
    Global::applySportInfo(SampleDocuments::meta(season));
}

void loadSampleProjections(const SampleSeason& season) {
    for (int provider = 0; provider < std::ssize(season.providers()); ++provider) {
        StatDocument document;
        for (int player = 0; player < std::ssize(season.players()); ++player) {
            StatVectors& periods = document[season.player(player).statsID];
            // Periods count from 1 and `PERIODS` is included. They are appended in order, so their
            // place in the list is what tells them apart.
            for (int period = 1; period <= SampleSeason::PERIODS; ++period)
                periods.append(season.projection(provider, player, period));
        }
        // The provider's index is its key in the store. The document is moved out, and the next
        // provider starts with a new, empty one.
        StatProjections::instance().setStatProjections(provider, std::move(document));
    }
    // Runs after the loop, when every provider's document is in the store.
    ProjectionCustomizations::instance().init();
}

void loadSampleLeague(const SampleSeason& season, const SampleLeague& sample) {
    LeagueConfiguration& league = LeagueConfiguration::instance();
    // Needed when a second league is loaded: divisions, positions and lineup slots are added to
    // what is there, so without this they would pile up and the new position IDs would no longer
    // match.
    league.clear();
    setRules(league, sample);
    setPositions(league, sample);
    setTeams(league, season, sample);
    setSchedule(league, sample);
    setLineups(league, season, sample);
    fillManualLeaguePlayers();
    // Comes after the last write, so that loading does not itself leave the league marked as
    // changed.
    league.resetChanged();
}

} // namespace tessellor
