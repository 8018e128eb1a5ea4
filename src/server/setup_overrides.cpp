/*
 * Reads and writes those elements of the set-up whose stored form needs more than a plain getter
 * and setter. Positions and lineup slots are stored as they were before positions were merged, so
 * their functions pass through `beforeMerging`, and the readers rebuild the set-up with
 * `replaceStarters`. Teams and lineups are matched by `teamID`, whereas limits, rounds, points and
 * weekly results go by place in their list. Entries that do not fit the current set-up are mostly
 * skipped, which is why positions and teams have to be read before what refers to them.
 */
#include "server/setup_overrides.h"

#include "league/setup/league_configuration.h"
#include "league/setup/record_json.h"
#include "platform/coerce.h"
#include "platform/json.h"

#include <algorithm>
#include <ranges>
#include <span>

namespace tessellor::SetupOverrides {

namespace {

using Setup = LeagueConfiguration;

/// No league has more positions, slots, teams or divisions than this, whatever a document claims.
std::span<const Json> bounded(const Json& list) {
    const std::span<const Json> all = elements(list);
    // A longer list is cut and its rest ignored. The span only points into `list`, which has to
    // outlive it.
    return all.first(std::min<std::size_t>(all.size(), Setup::MAX_COUNT));
}

template <class List>
Json recordsToJson(const List& records) {
    // Made an array at once, so that no records give `[]` and not null, which would count as an
    // absent key.
    Json list = Json::array();
    for (const auto& each : records)
        list.push_back(toJson(each));
    return list;
}

// Keeps the order of the list and drops entries that are no position of the set-up: with 6
// positions, only 0 to 5 remain.
std::vector<int> positionIDsOf(const Setup& setup, const Json& list) {
    std::vector<int> positionIDs;
    for (const Json& stored : bounded(list)) {
        if (const std::optional<int> positionID = toIndex(stored, setup.numOfPositions()))
            positionIDs.push_back(*positionID);
    }
    return positionIDs;
}

// The slots, maxima and rows name positions by their index in `positions`, so the four lists only
// make sense together.
struct Starters {
    std::vector<Position> positions;
    std::vector<LineupSlot> requirements;
    std::vector<StarterMaximum> maxima;
    std::vector<LineupRow> rows;
};

/// Takes each merged position ("DE+DT") apart again, the last merge first.
Starters beforeMerging(Setup& setup) {
    // These are copies; the set-up itself stays merged until `replaceStarters` is called.
    Starters starters{setup.positions(), setup.lineupRequirements(), setup.starterMaxima(), setup.lineupRows()};
    // Gives `from` back to a list that has `into` but lacks `from`. The list must be in ascending
    // order: with `from` 3 and `into` 5, {2, 5} becomes {2, 3, 5}.
    const auto restore = [](LineupSlot& positionIDs, int from, int into) {
        if (std::ranges::count(positionIDs, into) > 0 && std::ranges::count(positionIDs, from) == 0)
            positionIDs.insert(std::ranges::upper_bound(positionIDs, from), from);
    };
    // The order matters when merges build on each other. If DE and then LB went into DT, its name
    // is "LB+DE+DT", and "DE+" is a prefix only after "LB+" has been removed.
    for (const auto& [from, into] : setup.lineupMatches() | std::views::reverse) {
        const QString prefix = starters.positions[from].name + '+';
        // Without the joined name this pair is not merged, so there is nothing to take apart.
        if (!starters.positions[into].name.startsWith(prefix))
            continue;
        starters.positions[into].name.remove(0, prefix.size());
        for (LineupSlot& slot : starters.requirements)
            restore(slot, from, into);
        for (std::vector<StarterMaximum>* caps : {&starters.maxima, &starters.rows}) {
            for (StarterMaximum& cap : *caps)
                restore(cap.positionIDs, from, into);
        }
    }
    return starters;
}

/// The slots made anew keep the site's rows and maxima where the rows still fit them.
void replaceStarters(Setup& setup, Starters starters) {
    // Positions come first because `isGone` compares with their new number. If 5 remain, a slot of
    // {4, 5, 6} shrinks to {4}.
    setup.clearPositions();
    for (const Position& position : starters.positions)
        setup.addPosition(position);
    setup.clearLineupRequirements();
    const auto isGone = [&](int positionID) { return positionID >= setup.numOfPositions(); };
    for (LineupSlot slot : starters.requirements) {
        std::erase_if(slot, isGone);
        // The current number of slots is the index just past the last, so this appends. A slot
        // left without positions is still passed on.
        setup.setLineupRequirement(setup.numOfLineupSlots(), std::move(slot));
    }
    for (std::vector<StarterMaximum>* caps : {&starters.maxima, &starters.rows}) {
        for (StarterMaximum& cap : *caps)
            std::erase_if(cap.positionIDs, isGone);
    }
    // Comes last, when the new slots that the rows must fit are in place.
    setup.keepLineupRows(std::move(starters.maxima), std::move(starters.rows));
}

int teamIDOf(const Json& stored) {
    // The fallback of -1 stands for an entry without a `teamID`.
    return toInt(member(stored, "teamID"), -1);
}

std::optional<int> indexOfTeam(const Setup& setup, const Json& stored) {
    // Gives the place in the list, not the ID: among teams with the IDs 3, 7 and 9, a stored 7
    // gives 1.
    const auto team = std::ranges::find(setup.teams(), teamIDOf(stored), &Team::teamID);
    return team != setup.teams().end() ? std::optional(static_cast<int>(team - setup.teams().begin())) : std::nullopt;
}

// Makes the set-up's teams those of the document. With teams 1, 2, 3 and a document of 2, 3, 4,
// team 1 is removed and 4 is appended.
void matchTeamList(Setup& setup, std::span<const Json> teams) {
    // Runs backwards because a removal moves the later teams down, which would make a forward loop
    // skip one.
    for (int index = static_cast<int>(setup.teams().size()) - 1; index >= 0; --index) {
        if (std::ranges::count(teams, setup.teams()[index].teamID, teamIDOf) == 0)
            setup.removeTeam(index);
    }
    for (const Json& stored : teams) {
        // Looked up afresh for each entry, so a second entry with the same `teamID` finds the team
        // just added and adds no other.
        if (!toIndex(member(stored, "teamID"), Setup::MAX_COUNT) || indexOfTeam(setup, stored))
            continue;
        setup.addTeam({});
        setup.getTeam(static_cast<int>(setup.teams().size()) - 1)->teamID = teamIDOf(stored);
    }
}

} // namespace

void readWeeksPerPlayoffMatchup(Setup& setup, const Json& weeks) {
    setup.setWeeksPerPlayoffMatchup(toInt(weeks));
    setup.setNumPlayoffTeams(setup.numPlayoffTeams()); // Only this counts the playoff weeks anew.
}

void readWaiverRules(Setup& setup, const Json& rules) {
    auto stored = recordFromJson<WaiverRules>(rules);
    stored.calendar = setup.waiverRules().calendar; // It is never stored, so the site's stays.
    setup.setWaiverRules(std::move(stored));
}

void readMatchups(Setup& setup, int week, const Json& games) {
    const auto stored = recordFromJson<WeekMatchups>(games);
    setup.setMatchups(week, stored);
    // Counts only the entries that hold a matchup: three entries of which one is empty give 2.
    setup.setNumOfMatchups(week, static_cast<int>(std::ranges::count_if(stored, &std::optional<Matchup>::has_value)));
}

void readResults(Setup& setup, int week, const Json& results) {
    for (int team = 0; team < std::ssize(setup.teams()); ++team) {
        // A team whose entry is not an object keeps the result it has, and entries beyond the last
        // team are not looked at.
        if (const Json& result = element(results, team); result.is_object())
            setup.setWeeklyResult(week, team, recordFromJson<WeeklyResults>(result));
    }
}

Json writePositions(Setup& setup) {
    // A position shown as "DE+DT" is stored as "DT", so the joined name does not get into the
    // document.
    return recordsToJson(beforeMerging(setup).positions);
}

void readPositions(Setup& setup, const Json& positions) {
    // Fetched before the positions are replaced, so that slots, maxima and rows can be laid over
    // the new ones.
    Starters starters = beforeMerging(setup);
    starters.positions.clear();
    for (const Json& position : bounded(positions))
        starters.positions.push_back(recordFromJson<Position>(position));
    replaceStarters(setup, std::move(starters));
}

Json writeLineupRequirements(Setup& setup) {
    return beforeMerging(setup).requirements;
}

void readLineupRequirements(Setup& setup, const Json& requirements) {
    Starters starters = beforeMerging(setup);
    starters.requirements.clear();
    for (const Json& slot : bounded(requirements))
        starters.requirements.push_back(positionIDsOf(setup, slot));
    replaceStarters(setup, std::move(starters));
}

void readOffPositions(Setup& setup, const Json& positionIDs) {
    setup.setOffPositions(positionIDsOf(setup, positionIDs));
}

Json writeRosterLimits(const Setup& setup) {
    Json limits = Json::array();
    // A missing limit is written as null and not left out, because the place in the list is the
    // position ID.
    for (const QString& limit : setup.maxRosterLimits())
        limits.push_back(limit.isNull() ? Json() : Json(limit));
    return limits;
}

void readRosterLimits(Setup& setup, const Json& limits) {
    // Clearing first means that a position without a stored limit ends up with none, not with the
    // site's.
    setup.clearMaxRosterLimits();
    for (int positionID = 0; positionID < setup.numOfPositions(); ++positionID) {
        if (const Json& limit = element(limits, positionID); !limit.is_null())
            setup.setMaxRosterLimit(positionID, toText(limit, Setup::NO_LIMIT));
    }
}

Json writeFirstRounds(const Setup& setup) {
    Json rounds = Json::array();
    for (const std::optional<int>& round : setup.firstRoundPerPositionId())
        rounds.push_back(round ? Json(*round) : Json());
    return rounds;
}

void readFirstRounds(Setup& setup, const Json& rounds) {
    // Unlike the roster limits, nothing is cleared here: a position without a usable stored round
    // keeps its present one.
    for (const int positionID : setup.usedPositionIDs()) {
        if (const std::optional<int> round = toIndex(element(rounds, positionID), Setup::MAX_COUNT))
            setup.setFirstRoundForPosition(positionID, *round);
    }
}

Json writeScoringRules(const Setup& setup) {
    return recordsToJson(setup.scoringRules());
}

void readScoringRules(Setup& setup, const Json& groups) {
    // Goes by the set-up's own groups, so the document can change points but cannot add a group.
    for (int group = 0; group < setup.getNumScoringRules(); ++group) {
        const auto stored = recordFromJson<ScoringRule>(element(groups, group));
        for (int positionID = 0; positionID < setup.numOfPositions(); ++positionID) {
            const std::vector<double>* points = stored.pointsOf(positionID);
            // Points are taken only if the position still has the type that the stored rule was
            // made for; otherwise the present points stay.
            if (points && setup.getPositionType(positionID) == stored.type)
                setup.setScoringRulePoints(group, positionID, *points);
        }
    }
}

Json writeTeams(const Setup& setup, std::initializer_list<const char*> fields) {
    Json teams = Json::array();
    for (const Team& team : setup.teams()) {
        const Json whole = toJson(team);
        // The ID is written whatever the fields are, since readers match by it. An empty field
        // list gives entries such as `{"teamID": 7}`.
        Json& stored = teams.emplace_back(Json{{"teamID", team.teamID}});
        for (const char* field : fields)
            stored[field] = member(whole, field);
    }
    return teams;
}

Team* findTeam(Setup& setup, const Json& stored) {
    // Without a match this asks for team -1. Callers test the result for null before they use it.
    return setup.getTeam(indexOfTeam(setup, stored).value_or(-1));
}

void readTeams(Setup& setup, const Json& teams) {
    // Only a manual league takes its list of teams from the document. In others, a stored team
    // that the set-up lacks is skipped below.
    if (setup.leagueProvider() == LeagueProvider::MANUAL)
        matchTeamList(setup, bounded(teams));
    for (const Json& stored : bounded(teams)) {
        if (Team* team = findTeam(setup, stored)) {
            // Falls back on the present value, so an entry without a name or division changes
            // nothing there.
            team->name = toText(member(stored, "name"), team->name);
            team->divisionID = toInt(member(stored, "divisionID"), team->divisionID);
        }
    }
}

void readDivisionNames(Setup& setup, const Json& names) {
    // One by one, because `removeAllDivisions` would also move the teams.
    while (!setup.divisionNames().empty())
        setup.removeDivision(0);
    for (const Json& name : bounded(names))
        setup.addDivisionName(toText(name));
}

void readMyTeamID(Setup& setup, const Json& teamID) {
    // The value is a place in the list of teams and not a `teamID`, hence the check against their
    // number.
    if (const std::optional<int> index = toIndex(teamID, setup.numOfTeams()))
        setup.setMyTeamID(*index);
}

Json writeLineups(const Setup& setup) {
    // Entries come in the order of the set-up's teams, so the same index fits both the entry and
    // `getTeamLineup`.
    Json teams = writeTeams(setup, {});
    for (int index = 0; index < std::ssize(teams); ++index)
        teams[index]["lineup"] = recordsToJson(setup.getTeamLineup(index));
    return teams;
}

void readLineups(Setup& setup, const Json& teams) {
    for (const Json& stored : bounded(teams)) {
        const std::optional<int> index = indexOfTeam(setup, stored);
        if (!index)
            continue;
        // The stored lineup replaces the present one as a whole; otherwise a shorter one would
        // leave old entries at its end. Teams that the document does not list keep theirs.
        setup.getTeamLineup(*index).clear();
        for (int entry = 0; const Json& info : bounded(member(stored, "lineup")))
            setup.setLineup(*index, entry++, recordFromJson<LineupInfo>(info));
    }
}

} // namespace tessellor::SetupOverrides
