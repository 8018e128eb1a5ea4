// The league's rules, teams and season.

#include "league/calendar/week.h"
#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "league/sport/common_modules.h"
#include "platform/look_up.h"
#include "sites/league_assembly.h"
#include "sites/site_text.h"
#include "sites/yahoo/loaded_league.h"
#include "sites/yahoo/positions.h"

#include <algorithm>

namespace tessellor::yahoo {

namespace {

/// Fills a mock draft's room with placeholders for those who have yet to join, and puts it into seating order.
void addDummyTeams(std::vector<TeamEntry>& teams, const QString& leagueKey, int seats) {
    // With four seats and teams 1 and 3 present, numbers 2 and 4 are added and the loop ends at
    // four teams.
    for (int number = 1; number <= seats && std::ssize(teams) != seats; ++number) {
        const QString key = teamKey(leagueKey, number);
        if (std::ranges::find(teams, key, &TeamEntry::team_key) == teams.end())
            teams.push_back({.team_key = key, .name = "Team " + QString::number(number)});
    }
    // Placeholders were appended at the end, and addTeam numbers the teams in the order of this
    // list, so the sort decides their IDs in the league.
    std::ranges::stable_sort(teams, {}, &TeamEntry::team_id);
}

// The result is the division's place in the settings, which fits because addTeams adds the names
// in that order. A team with no division or an unlisted one gets 0, the same as the first
// division.
int divisionOf(const TeamEntry& team, const std::vector<Division>& divisions) {
    const auto division = std::ranges::find(divisions, team.division_id, &Division::division_id);
    return team.division_id.isEmpty() || division == divisions.end() ? 0
                                                                     : static_cast<int>(division - divisions.begin());
}

// A bye appears as an opponent in the matchup and is told by its name alone.
bool isBye(const ScoreboardTeam& team) {
    const QString name = replaceFirst(team.name, "  ");
    return name == "Playoff Bye" || name == "Bye";
}

} // namespace

// The order of the steps matters. The scoring points feed the roster positions, the mock limits
// look those positions up, and the scoreboard finds its teams through what addTeams stored. Only
// the first settings record is used. Missing settings throw before anything is written, but
// missing teams throw from addTeams, when the rules are already in _league.
SiteDraftBoard LoadedLeague::assemble(const LeagueAnswers& answers, const PlayerList& players) {
    if (answers.LeagueSettingsArray.empty())
        throw AssemblyError("The league has no settings");
    const LeagueSettings& settings = answers.LeagueSettingsArray.front();

    applyRules(answers.selectedLeague, settings);
    _scoringRulePoints = convertScoring(settings.stat_categories, settings.stat_modifiers);
    applyRosterPositions(_league, settings.roster_positions, _scoringRulePoints);
    if (_isMockDraft)
        limitMockRosters();
    savePlayers(players);

    addTeams(answers, settings);
    LeagueAssembly::keepPlayoffsPossible(_league);

    applyScoreboard(answers.LeagueScoreboardArray);
    CommonModules::ForceFantasyPointWinCriteria();
    CommonModules::balanceDivisions();
    return applyDraft(answers.DraftResultArray);
}

void LoadedLeague::applyRules(const LeagueEntry& entry, const LeagueSettings& settings) {
    _league.setLeagueProvider(LeagueProvider::YSS);
    _league.setLeagueName(entry.name);
    // Only "head" decides the season by wins; any other scoring type goes by fantasy points.
    _league.setRegSeasonWinCriteria(entry.scoring_type == "head" ? RegSeasonWinCriteria::WINS
                                                                 : RegSeasonWinCriteria::FANTASY_POINTS);
    _league.setDraftType(settings.is_auction_draft ? DraftType::AUCTION : DraftType::SERPENTINE);

    _league.setWeeksPerPlayoffMatchup(1);
    _league.setNumRegSeasonWeeks(settings.regularSeasonWeeks());
    // Without playoffs the site's own number is ignored and a single team is set.
    _league.setNumPlayoffTeams(settings.uses_playoff ? settings.num_playoff_teams : 1);

    // Bench and reserve places count as well: one QB, two WR and five BN make a roster of 8 and a
    // draft of 8 rounds. The cap applies at each step, so the running total stays within
    // MAX_COUNT.
    int rosterSize = 0;
    for (const RosterPosition& place : settings.roster_positions)
        rosterSize = std::min(rosterSize + place.count, LeagueConfiguration::MAX_COUNT);
    _league.setRosterSize(rosterSize);
    _league.setDraftRounds(rosterSize);

    LeagueAssembly::openWaivers(_league,
                                settings.waiver_type == "FR" ? WaiverType::YAHOO_FAAB : WaiverType::OTHER_WAIVER_FCFS);
    LeagueAssembly::openTrades(_league);
    // LeagueSettings carries neither keeper rules nor a dynasty mark, so both are set outright and
    // do not keep what the league held before.
    _league.setKeeperRules({});
    _league.setIsDynastyLeague(false);
}

void LoadedLeague::limitMockRosters() {
    for (const auto& [name, limit] : {std::pair{TEAM_DEFENSE, "2"}, {"QB", "3"}, {"K", "1"}}) {
        // A league without the position gives a negative ID and gets no limit for it.
        if (const int positionID = _league.getPositionID(name); positionID >= 0)
            _league.setMaxRosterLimit(positionID, limit);
    }
}

void LoadedLeague::addTeams(const LeagueAnswers& answers, const LeagueSettings& settings) {
    for (const Division& division : settings.divisions)
        _league.addDivisionName(division.name);

    // The first team alone tells whether the lineups are in. If it has no players, the teams come
    // from teamPlayers and nobody is marked as a starter.
    const bool hasLineups = !answers.TeamRosterArray.empty() && !answers.TeamRosterArray.front().players.empty();
    std::vector<TeamEntry> teams = hasLineups ? answers.TeamRosterArray : answers.teamPlayers;
    if (_isMockDraft && !hasLineups)
        addDummyTeams(teams, answers.selectedLeague.league_key, settings.max_teams);
    if (teams.empty())
        throw AssemblyError("The league has no teams");

    for (const TeamEntry& team : teams)
        addTeam(team, divisionOf(team, settings.divisions), hasLineups);
    // A user's team that is unknown or has no key falls back to team 0, the first one added.
    _league.setMyTeamID(lookUp(_teamIDs, answers.MyTeam.team_key).value_or(0));

    // These names come from teamPlayers even when the teams themselves were taken from
    // TeamRosterArray. Placeholders are not among them and get no entry.
    if (_isMockDraft) {
        for (const TeamEntry& team : answers.teamPlayers)
            _mockTeamNames[team.team_key] = Global::removeSpcialCharacters(team.name);
    }
}

void LoadedLeague::addTeam(const TeamEntry& entry, int divisionID, bool hasLineup) {
    // The count before the team is added is the ID it will have, so the lineup can be written
    // under it before addTeam runs.
    const int teamID = _league.numOfTeams();
    Team team{.name = Global::removeSpcialCharacters(entry.name), .divisionID = divisionID};
    for (const RosterEntry& player : entry.players) {
        const QString playerID = leaguePlayerID(player.player_id, player.display_position, player.editorial_team_abbr);
        // The roster's size before the push serves as the lineup place, so place n and roster
        // entry n are the same player. The push has to stay after this call.
        _league.setLineup(teamID, static_cast<int>(team.roster.size()),
                          {.playerID = playerID,
                           .isStarter = hasLineup && !LeagueAssembly::isReservePlace(player.selected_position)});
        team.roster.push_back({.playerID = playerID});
        _rosterPlayerIDs.insert(playerID);
    }
    _league.addTeam(std::move(team));
    // Teams without a key stay out of the map, where they would overwrite one another and answer a
    // lookup for an empty key.
    if (!entry.team_key.isEmpty())
        _teamIDs[entry.team_key] = teamID;
}

void LoadedLeague::applyScoreboard(const std::vector<ScoreboardMatchup>& scoreboard) {
    std::map<int, WeekMatchups> gamesByWeek;
    for (const ScoreboardMatchup& game : scoreboard) {
        if (game.week < 1 || game.week > NFL_WEEKS)
            continue;
        // The week gets its entry before byes and unknown teams are skipped, so a week with
        // nothing but byes is still passed on below, with an empty list.
        WeekMatchups& games = gamesByWeek[game.week];
        if (game.teams.size() < 2 || std::ranges::any_of(game.teams, isBye))
            continue;
        const ScoreboardTeam& away = game.teams[0];
        const ScoreboardTeam& home = game.teams[1];
        const std::optional<int> awayID = findTeam(away);
        const std::optional<int> homeID = findTeam(home);
        if (!awayID || !homeID)
            continue;
        const Matchup matchup{.homeTeam = *homeID, .awayTeam = *awayID};
        games.emplace_back(matchup);
        // A game without a winner or a tie goes into the schedule only; its points are not stored.
        if (game.isPlayed())
            LeagueAssembly::storeGame(_league, game.week, matchup, home.team_points_total, away.team_points_total);
    }

    for (const auto& [week, games] : gamesByWeek) {
        // Weeks beyond both the regular season and the current NFL week are left alone: with 14
        // regular weeks and the NFL in week 15, week 15 is taken over and week 16 is not.
        if (week <= std::max(_league.numRegSeasonWeeks(), _league.nflWeek()))
            CommonModules::reorderMatchups(week, games);
    }
}

// A team with a key is looked up by that key alone, and an unknown key does not fall back to the
// name. Names pass through the same clean-up as in addTeam, or they would not match the stored
// ones.
std::optional<int> LoadedLeague::findTeam(const ScoreboardTeam& team) const {
    if (!team.team_key.isEmpty())
        return lookUp(_teamIDs, team.team_key);
    const Team* named = _league.getTeamByName(Global::removeSpcialCharacters(team.name));
    return named ? std::optional(named->teamID) : std::nullopt;
}

} // namespace tessellor::yahoo
