/*
 * Translates the site's worded rules and team list into league settings, and checks whether an
 * answer holds the main sections for it. The parse functions build on one another through the
 * league and `LeagueFacts`: `parseTeams` gives the team count, `parsePlayoffSettings` tells
 * `parseLeagueDetails` whether to guess the playoff teams, and `parseRules` uses the draft rounds
 * and season length set before it. Entries read with `required` must be there; those read with
 * `member` may be absent.
 */
#include "sites/cbs/league_settings.h"

#include "league/calendar/week.h"
#include "league/setup/league_configuration.h"
#include "platform/coerce.h"
#include "platform/json.h"
#include "sites/cbs/positions.h"
#include "sites/cbs/reading.h"
#include "sites/league_assembly.h"
#include "sites/site_text.h"

#include <algorithm>
#include <limits>
#include <set>
#include <tuple>

namespace tessellor::cbs {
namespace {

bool hasMembers(const OrderedJson& value) {
    return value.is_structured() && !value.empty();
}

/// The 14 of "Week 14".
int countBeside(const QString& word, const QString& phrase) {
    return toCount(replaceFirst(phrase, word));
}

void joinDivision(std::vector<Division>& divisions, const ListedTeam& team) {
    auto division = std::ranges::find(divisions, team.division, &Division::name);
    if (division == divisions.end())
        division = divisions.insert(division, {team.division, {}});
    division->members.push_back(team.number);
}

int regularSeasonWeeks(const OrderedJson& playoffs) {
    if (!hasMembers(playoffs))
        return NFL_WEEKS;
    const QString start = toText(required(playoffs, "Playoffs Start"));
    // Playoffs from "Week 15" leave 14 weeks; without playoffs, a season that ends in "Week 17"
    // has 17.
    const int weeks = start == "No Playoffs" ? countBeside("Week ", toText(required(playoffs, "Season Ends")))
                                             : countBeside("Week ", start) - 1;
    return std::clamp(weeks, 0, NFL_WEEKS);
}

/// Where the commissioner sets up the playoffs by hand, the site tells only how long they last. We guess that about
/// half the league gets in, and at least as many teams as it takes to fill those weeks.
int guessPlayoffTeams(int teams, int weeks) {
    // A bracket of n weeks needs at least 2^(n-1) + 1 teams, so 4 teams with 3 weeks (5 needed)
    // are cut to 2 weeks (3 needed).
    while (teams >= 2 && weeks > 1 && (1 << (weeks - 1)) + 1 > teams)
        --weeks;
    // Half the league is rounded down to an even number and capped at a full bracket. 10 teams
    // over 3 weeks give min(4, 8) = 4, which the next line raises to 4 + 2 = 6; 12 teams over 2
    // weeks give min(6, 4) = 4.
    const int halfTheLeague = std::min(2 * (teams / 4), 1 << weeks);
    return std::min(teams, weeks > 2 ? std::max(halfTheLeague, (1 << (weeks - 1)) + 2) : halfTheLeague);
}

/// Nothing when the site states no such limit.
std::optional<int> rosterLimit(const OrderedJson& rules, std::string_view name) {
    const OrderedJson& limits = member(member(rules, "rosterLimits"), name);
    // Null stays apart from a stated 0, so that callers fall back only when the limit is absent.
    if (limits.is_null())
        return std::nullopt;
    const OrderedJson& limit = element(limits, 0);
    // The larger number counts, so a minimum of 9 and a maximum of 10 give 10.
    return std::max(toCount(toText(member(limit, "max"))), toCount(toText(member(limit, "min"))));
}

const QString& waiverType(const QString& policy) {
    if (policy == "Add/Drops are handled by a waivers process.")
        return WaiverType::CBS_WAIVERS;
    if (policy == "Add/drops must be approved by the commissioner.")
        return WaiverType::CBS_WAIVER_BBIDA;
    // Any other wording, a missing policy included, ends up here.
    return WaiverType::CBS_FAAB_AUTO;
}

/// The single positions in their usual order, then unknown ones, then the combinations.
std::vector<PositionEntry> positionEntries(const OrderedJson& positions) {
    std::vector<PositionEntry> entries;
    for (const auto& [key, limits] : members(positions)) {
        const OrderedJson& limit = element(limits, 0);
        entries.push_back({QString::fromStdString(key), toCount(toText(member(limit, "active_min"))),
                           toCount(toText(member(limit, "active_max")))});
    }
    // Ties keep the site's order. "RB-WR" goes behind even an unknown single position, and "TQB",
    // "ID" and "DST" go behind another single position with the same `positionOrder`.
    std::ranges::stable_sort(entries, {}, [](const PositionEntry& entry) {
        const bool isCombination = entry.key.contains('-') || entry.key == "FLEX";
        const bool yieldsToTwin = entry.key == "TQB" || entry.key == "ID" || entry.key == "DST";
        return std::tuple(isCombination, positionOrder(entry.key).value_or(std::numeric_limits<int>::max()),
                          yieldsToTwin);
    });
    return entries;
}

} // namespace

// A section counts only as a non-empty object or list. `draftSettings` and the roster grid are not
// looked at, though the parsers require them.
bool isLeagueComplete(const OrderedJson& ldata) {
    constexpr std::string_view sections[] = {"leagueIdentity", "rosterLimits", "transactionSettings", "scoringSystem",
                                             "position"};
    const OrderedJson& rules = member(ldata, "rules");
    return hasMembers(member(ldata, "team")) && hasMembers(member(ldata, "schedules")) &&
           std::ranges::all_of(sections, [&](std::string_view section) { return hasMembers(member(rules, section)); });
}

std::vector<ListedTeam> listedTeams(const OrderedJson& ldata) {
    std::vector<ListedTeam> teams;
    for (const OrderedJson& team : elements(member(ldata, "team"))) {
        const QString number = toText(member(team, "number"));
        const OrderedJson& grid = required(member(ldata, "rostergrid"), number.toStdString());
        teams.push_back({toInt(number), toText(member(grid, "teamName")), toText(member(team, "division"))});
    }
    return teams;
}

QString listedLeagueName(const OrderedJson& rules) {
    return toText(member(member(rules, "leagueIdentity"), "League Name"));
}

void parseTeams(const OrderedJson& ldata, int myNumber, LeagueFacts& facts, LeagueConfiguration& league) {
    std::set<QString> names;
    for (int id = 0; const ListedTeam& team : listedTeams(ldata)) {
        facts.cbsToTeamId[team.number] = id;
        // Keeps the name as the site shows it, since picks are matched by that and not by the
        // altered name below.
        facts.teamNameToTeamId[team.name] = id;
        if (!team.division.isEmpty())
            joinDivision(facts.divisions, team);

        QString name = team.name;
        // Three teams named "Hawks" become "Hawks", "Hawks_" and "Hawks__".
        while (!names.insert(name).second)
            name += '_';
        league.setTeam(id, LeagueAssembly::newTeam(name));
        if (team.number == myNumber)
            league.setMyTeamID(id);
        ++id;
    }
}

void parsePlayoffSettings(const OrderedJson& rules, LeagueFacts& facts, LeagueConfiguration& league) {
    const OrderedJson& playoffs = member(rules, "schedulePlayoffs");
    facts.hasAutomaticPlayoffs = toText(member(playoffs, "Automatic Playoffs")) == "Yes";
    if (facts.hasAutomaticPlayoffs) {
        league.setWeeksPerPlayoffMatchup(1);
        league.setNumPlayoffTeams(toCount(toText(member(playoffs, "Number of Playoff Teams"))));
    }
    // 14 playoff teams in a league of 12 become 2.
    if (league.numPlayoffTeams() > league.numOfTeams())
        league.setNumPlayoffTeams(2);
}

void parseDraftConfiguration(const OrderedJson& rules, LeagueFacts& facts, LeagueConfiguration& league) {
    const OrderedJson& draft = required(rules, "draftSettings");
    const QString format = toText(member(draft, "Draft Format"));
    facts.isOfflineDraft = format == "Offline Draft";
    // Only this exact sentence means that there is no board; a missing format counts as set up.
    facts.isDraftBoardSetUp = format != "Your draft has not been set up.";

    const bool isStraight = toText(member(draft, "Draft Order Type")).toLower() == "non-snaking";
    league.setDraftType(isStraight ? DraftType::ROUNDROBIN : DraftType::SERPENTINE);
    // Of a text such as "15 Rounds, ..." the part before the comma gives 15. When the entry is
    // absent, rounds that are still 0 are filled in by `parseRules`.
    if (const OrderedJson& rounds = member(draft, "Draft Rounds"); !rounds.is_null())
        league.setDraftRounds(countBeside(" Rounds", piece(toText(rounds), ",", 0)));
}

void parseLeagueDetails(const OrderedJson& rules, const LeagueFacts& facts, LeagueConfiguration& league) {
    league.setKeeperRules({});
    league.setIsDynastyLeague(false);
    league.setLeagueProvider(LeagueProvider::CBS);
    league.setLeagueName(listedLeagueName(rules));

    const OrderedJson& playoffs = member(rules, "schedulePlayoffs");
    league.setNumRegSeasonWeeks(regularSeasonWeeks(playoffs));
    league.setWeeksPerPlayoffMatchup(1);
    if (facts.hasAutomaticPlayoffs)
        return;
    const int weeks = countBeside(" Weeks", toText(member(playoffs, "Playoffs Last")));
    // The guess may not use more weeks than the NFL season has left after the regular season,
    // whose length therefore has to be set above.
    league.setNumPlayoffTeams(
        guessPlayoffTeams(league.numOfTeams(), std::min(weeks, NFL_WEEKS - league.numRegSeasonWeeks())));
}

void parseRules(const OrderedJson& rules, LeagueConfiguration& league) {
    const QString gamesPerWeek = toText(member(member(rules, "schedulePlayoffs"), "Matchups Per Period"));
    const bool hasGames = !gamesPerWeek.isEmpty() && gamesPerWeek != "0";
    league.setRegSeasonWinCriteria(hasGames ? RegSeasonWinCriteria::WINS : RegSeasonWinCriteria::FANTASY_POINTS);

    if (const auto size = rosterLimit(rules, "Total Players")) {
        if (league.draftRounds() == 0)
            league.setDraftRounds(*size);
        // A league of 15 places that drafts 16 rounds gets a roster of 16, so that the picks fit.
        league.setRosterSize(std::max(*size, league.draftRounds()));
    }

    const QString policy = toText(member(member(rules, "transactionSettings"), "Add/Drop Policy"));
    league.setIsZeroBidsAllowed(true);
    league.setWaiverRules({.firstWeek = 1, .lastWeek = league.numRegSeasonWeeks(), .type = waiverType(policy)});
    LeagueAssembly::openTrades(league);

    // A stated limit of 0 starters is kept; "Active Players" counts only when "Starters" is
    // absent.
    const int starters = rosterLimit(rules, "Starters").value_or(rosterLimit(rules, "Active Players").value_or(0));
    applyPositions(positionEntries(member(rules, "position")), starters, league);
}

} // namespace tessellor::cbs
