#include "sites/cbs/schedule.h"

#include "league/calendar/week.h"
#include "league/setup/league_configuration.h"
#include "league/sport/common_modules.h"
#include "platform/coerce.h"
#include "platform/json.h"
#include "sites/site_text.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace tessellor::cbs {
namespace {

/// A game as one team's schedule shows it.
struct GameEntry {
    int week = 0;
    /// A team number, or a marker for nobody.
    QString opponent;
    /// "W 361.7-340.2": the team's points of the season so far come first.
    QString result;
    /// "3-1-0": wins, losses and ties so far.
    QString record;

    bool isFinal() const { return !result.isEmpty() && result.toLower() != "in progress"; }
};

std::vector<GameEntry> gameEntries(const OrderedJson& schedule) {
    std::vector<GameEntry> games;
    for (const OrderedJson& entry : elements(schedule)) {
        if (const int week = toInt(element(entry, 0)); week >= 1 && week <= NFL_WEEKS)
            games.push_back({week, toText(element(entry, 1)), toText(element(entry, 2)), toText(element(entry, 3))});
    }
    return games;
}

/// Nothing for a bye, a marker or a number that no team has.
std::optional<int> teamOf(const QString& number, const LeagueFacts& facts) {
    const bool isMarker = number == "99999" || number == "99998" || std::isnan(toNumber(number));
    return isMarker ? std::nullopt : facts.teamWithNumber(toInt(number));
}

/// Has an entry for every week that any team's schedule names.
std::map<int, WeekMatchups> matchupsByWeek(const OrderedJson& schedules, const LeagueFacts& facts) {
    std::map<int, WeekMatchups> weeks;
    std::map<int, std::set<QString>> teamsMet;
    for (const auto& [key, schedule] : members(schedules)) {
        const QString number = QString::fromStdString(key);
        const auto home = teamOf(number, facts);
        for (const GameEntry& game : gameEntries(schedule)) {
            if (teamsMet[game.week].contains(game.opponent))
                continue;
            teamsMet[game.week].insert(number);
            WeekMatchups& matchups = weeks[game.week];
            if (const auto away = teamOf(game.opponent, facts); home && away)
                matchups.emplace_back(Matchup{*home, *away});
        }
    }
    return weeks;
}

void storeResults(int team, std::vector<GameEntry> games, LeagueConfiguration& league) {
    std::erase_if(games, [&](const GameEntry& game) { return game.week > league.nflWeek() || !game.isFinal(); });
    std::ranges::stable_sort(games, {}, &GameEntry::week);

    struct Tally {
        int field; ///< Of the record.
        double result;
        int count = 0;
    };
    Tally tallies[] = {{0, WeeklyResults::WIN}, {2, WeeklyResults::TIE}, {1, WeeklyResults::LOSS}};
    double points = 0;
    for (std::size_t index = 0; index < games.size(); ++index) {
        const GameEntry& game = games[index];
        if (league.regSeasonWinCriteria() == RegSeasonWinCriteria::WINS) {
            for (Tally& tally : tallies) {
                for (const int total = toCount(piece(game.record, "-", tally.field)); tally.count < total;
                     ++tally.count)
                    league.setWeeklyResultWinLoss(game.week, team, tally.result);
            }
        }
        // Every game of a week shows the season total after that week, so the week is counted once, at its last game.
        if (index + 1 < games.size() && games[index + 1].week == game.week)
            continue;
        const double total = toInt(piece(piece(game.result, "-", 0), " ", 1));
        league.setWeeklyResultFantasyPoints(game.week, team, total - points);
        points = total;
    }
}

/// The simulator needs at least two divisions, all of one size.
void storeDivisions(const LeagueFacts& facts, LeagueConfiguration& league) {
    const auto isOfFirstSize = [&](const Division& division) {
        return division.members.size() == facts.divisions.front().members.size();
    };
    if (facts.divisions.size() < 2 || !std::ranges::all_of(facts.divisions, isOfFirstSize))
        return;
    for (int id = 0; const Division& division : facts.divisions) {
        league.setDivisionName(id, division.name);
        for (const int number : division.members) {
            if (Team* team = league.getTeam(facts.teamWithNumber(number).value_or(-1)))
                team->divisionID = id;
        }
        ++id;
    }
}

/// Without schedules only the season's points are known.
void spreadSeasonPoints(const OrderedJson& teams, const LeagueFacts& facts, LeagueConfiguration& league) {
    const int weeksPlayed = league.nflWeek() - 1;
    for (const OrderedJson& listed : elements(teams)) {
        const auto team = facts.teamWithNumber(toInt(member(listed, "number")));
        for (int week = 1; team && week <= weeksPlayed; ++week)
            league.setWeeklyResultFantasyPoints(week, *team, toNumber(member(listed, "standing"), 0) / weeksPlayed);
    }
}

} // namespace

void parseSchedulesXML(const OrderedJson& ldata, const LeagueFacts& facts, LeagueConfiguration& league) {
    for (int week = 1; week < league.nflWeek(); ++week) {
        for (const auto& [number, team] : facts.cbsToTeamId)
            league.setWeeklyResultFantasyPoints(week, team, 0);
    }

    const auto weeks = matchupsByWeek(member(ldata, "schedules"), facts);
    for (int week = 1; week <= std::max(league.numRegSeasonWeeks(), league.nflWeek()); ++week) {
        if (const auto games = weeks.find(week); games != weeks.end())
            CommonModules::reorderMatchups(week, games->second);
        else
            league.setMatchups(week, {});
    }
    CommonModules::ForceFantasyPointWinCriteria();
}

void parseStandingsOverallXML(const OrderedJson& ldata, const LeagueFacts& facts, LeagueConfiguration& league) {
    const auto& schedules = members(member(ldata, "schedules"));
    if (schedules.empty() ||
        std::ranges::any_of(schedules, [](const auto& team) { return elements(team.second).empty(); })) {
        spreadSeasonPoints(member(ldata, "team"), facts, league);
        return;
    }

    storeDivisions(facts, league);
    // A plain points league shows no result before its first week is over.
    if (league.nflWeek() <= 1 && facts.divisions.empty() && league.regSeasonWinCriteria() != RegSeasonWinCriteria::WINS)
        return;
    for (const auto& [number, schedule] : schedules) {
        if (const auto team = teamOf(QString::fromStdString(number), facts))
            storeResults(*team, gameEntries(schedule), league);
    }
}

} // namespace tessellor::cbs
