// Loading the built-in presets.

#include "league/setup/league_configuration.h"
#include "league/setup/presets/daily_fantasy_data.h"
#include "league/setup/presets/dara_experts_contest.h"
#include "league/setup/presets/default_data.h"
#include "league/setup/presets/test_data.h"

namespace tessellor {
namespace {

// Fills a league from built-in preset data by way of its own setters, so that their checks and
// follow-up work apply. loadContest sets the core of a contest: provider, sizes, slots, positions
// and scoring. loadPreset starts with it and adds the season, rules, schedule, results, teams and
// players. The public methods pick a preset and set _changed last, because the setters they run
// through leave labels of their own there.
void loadContest(LeagueConfiguration& league, const ContestPreset& preset) {
    league.setLeagueProvider(preset.leagueProvider);
    league.setLeagueGmtOffset(preset.leagueGmtOffset);
    league.setUserGmtOffset(preset.userGmtOffset);
    league.setRosterSize(preset.rosterSize);
    league.setNumRegSeasonWeeks(preset.numRegSeasonWeeks);
    for (int slot = 0; slot < std::ssize(preset.lineupRequirements); ++slot)
        league.setLineupRequirement(slot, preset.lineupRequirements[slot]);
    for (int positionID = 0; positionID < std::ssize(preset.positions); ++positionID)
        league.setPosition(positionID, preset.positions[positionID]);
    league.setWaiverRules({});
    league.setKeeperRules({});
    // Points reach only groups that already have a scoring rule, since setScoringRulePoints stores
    // nothing for a group it cannot find.
    for (const auto& [group, positionIDs, points] : preset.scoring) {
        for (const int positionID : positionIDs)
            league.setScoringRulePoints(group, positionID, points);
    }
}

} // namespace

void LeagueConfiguration::loadPreset(const LeaguePreset& preset) {
    loadContest(*this, preset);
    setLeagueName(preset.leagueName);
    setMyTeamID(preset.myTeamID);
    // A preset without a week leaves the league's current week as it is.
    setNflWeek(preset.nflWeek.value_or(nflWeek()));
    setRegSeasonWinCriteria(preset.regSeasonWinCriteria);
    setWeeksPerPlayoffMatchup(preset.weeksPerPlayoffMatchup);
    setNumPlayoffTeams(preset.numPlayoffTeams);
    setRosterState(preset.rosterState);
    setDraftRounds(preset.draftRounds);
    setDraftType(preset.draftType);
    _settings.divisionNames = preset.divisionNames;

    // Runs after loadContest, which stores the position names looked up here. A name that matches
    // no standard position leaves the base ID untouched.
    for (int positionID = 0; positionID < numOfPositions(); ++positionID) {
        if (const std::optional<int> base = StandardPosition::forName(getPositionName(positionID)))
            setBaseProviderPosId(positionID, *base);
    }

    // Replaces the blank waiver rules from loadContest. setWaiverRules caps their last week at the
    // season's end, so the season settings above have to come first.
    setWaiverRules(preset.waiverRules);
    setTradeRules(preset.tradeRules);
    setVictoryPointRules(preset.victoryPointRules);
    setKeeperRules(preset.keeperRules);
    _rules.tradeOffers = preset.tradeOffers;

    // A week without games in the preset is skipped, which leaves the games already stored for it.
    for (int week = 0; week < std::ssize(preset.matchups); ++week) {
        if (const std::vector<Matchup>& games = preset.matchups[week]; !games.empty())
            setMatchups(week, {games.begin(), games.end()});
    }
    // Drops earlier results and gives each preset week an empty list before the points are filled
    // in.
    _season.results.assign(preset.weeklyResults.size(), WeekResults());
    for (int week = 0; week < std::ssize(preset.weeklyResults); ++week) {
        for (int teamID = 0; teamID < std::ssize(preset.weeklyResults[week]); ++teamID)
            setWeeklyResultFantasyPoints(week, teamID, preset.weeklyResults[week][teamID]);
    }

    for (const Team& team : preset.teams)
        setTeam(team.teamID, team);
    for (const Player& player : preset.players)
        setPlayer(player.playerID, player);
}

void LeagueConfiguration::setDefaultData() {
    loadPreset(DefaultData::preset());
    // The range includes both ends: 13 regular weeks set the counts for weeks 0 to 13. Taking them
    // from the stored lists makes the two agree.
    for (int week = 0; week <= numRegSeasonWeeks(); ++week)
        setNumOfMatchups(week, static_cast<int>(getMatchups(week).size()));
    _changed = QStringLiteral("setDefaultData");
}

QString LeagueConfiguration::setDaraExpertsContest() {
    loadPreset(DaraExpertsContest::preset());
    _changed = QStringLiteral("setDaraExpertsContest");
    // The team is looked up by index without a check, so the preset must supply a team at its own
    // myTeamID.
    return leagueName() + ": " + _teams[myTeamID()].name;
}

void LeagueConfiguration::setTestData() {
    loadPreset(TestData::preset());
    _changed = QStringLiteral("setTesttData");
}

// Loads only the core contest, so teams, players and schedule stay as they were. An unlisted sport
// loads nothing, yet _changed is still set.
void LeagueConfiguration::setFanDuelData(const QString& sport) {
    if (sport == Sport::NATIONAL_FOOTBALL_LEAGUE)
        loadContest(*this, DailyFantasyData::FanDuelNflData());
    else if (sport == Sport::NATIONAL_HOCKEY_LEAGUE)
        loadContest(*this, DailyFantasyData::FanDuelNhlData());
    else if (sport == Sport::NATIONAL_BASKETBALL_ASSOCIATION)
        loadContest(*this, DailyFantasyData::FanDuelNbaData());
    else if (sport == Sport::MAJOR_LEAGUE_BASEBALL)
        loadContest(*this, DailyFantasyData::FanDuelMlbData());
    _changed = QStringLiteral("setFanDuelData");
}

void LeagueConfiguration::setDraftKingsData(const QString& sport) {
    if (sport == Sport::MAJOR_LEAGUE_BASEBALL)
        loadContest(*this, DailyFantasyData::DraftKingsMlbData());
    _changed = QStringLiteral("setDraftKingsData");
}

} // namespace tessellor
