/*
 * Reads the teams, the draft order and the rosters into the league. The roll that readTeams
 * returns ties them together: a team's place in it is its ID, and the other two readers use it to
 * turn the site's keys and labels into IDs. So readTeams must come first, and the roll must keep
 * its order afterwards.
 */
#include "sites/espn/teams.h"

#include "platform/coerce.h"
#include "platform/json.h"
#include "sites/espn/league_settings.h"
#include "sites/league_assembly.h"
#include "sites/site_text.h"

#include <algorithm>
#include <numeric>

namespace tessellor::espn {
namespace {

/// The elements of a team in its division's list.
enum TeamField { NAME, OWNER, KEY };

/// The site joins a team's location and nickname with a double blank in some places and not in others.
QString withoutDoubleBlank(const QString& name) {
    return replaceFirst(name, "  ");
}

/// Team IDs by place, with -1 where no team is; empty when a label or a place makes no sense.
std::vector<int> listedOrder(const OrderedJson& draftOrder, const TeamRoll& roll) {
    // A place that no label fills keeps its -1, which makes the caller turn the whole order down.
    std::vector<int> order(roll.entries.size(), -1);
    for (const auto& [label, value] : members(draftOrder)) {
        const std::optional<int> team = roll.teamWithLabel(QString::fromStdString(label));
        const int place = toInt(value);
        // One bad entry voids the whole list, since a partial order could not be told from a full
        // one by place alone.
        if (!team || place < 1 || place > std::ssize(order))
            return {};
        order[place - 1] = *team;
    }
    return order;
}

// A player without a slot text counts as a reserve.
bool isStartingSlot(const QString& slot) {
    return !slot.isEmpty() && !LeagueAssembly::isReservePlace(slot);
}

} // namespace

std::optional<int> TeamRoll::teamWithKey(const OrderedJson& key) const {
    const auto found = std::ranges::find(entries, toText(key), &Entry::key);
    return found == entries.end() ? std::nullopt : std::optional(static_cast<int>(found - entries.begin()));
}

std::optional<int> TeamRoll::teamWithLabel(const QString& label) const {
    // Cuts at the last underscore, so the team's name may hold some itself: "Big_Cats_Joe Smith"
    // gives "Big_Cats" and "Joe Smith". Without an underscore, cut is -1, the name comes out empty
    // and the whole label is taken as the owner.
    const qsizetype cut = label.lastIndexOf('_');
    const QString name = withoutDoubleBlank(label.first(std::max<qsizetype>(0, cut))).trimmed();
    const QString owner = label.sliced(cut + 1).trimmed();
    const auto found =
        std::ranges::find_if(entries, [&](const Entry& entry) { return entry.name == name && entry.owner == owner; });
    return found == entries.end() ? std::nullopt : std::optional(static_cast<int>(found - entries.begin()));
}

TeamRoll readTeams(const OrderedJson& answer, LeagueConfiguration& league) {
    TeamRoll roll;
    QStringList names;
    std::vector<int> divisionIDs;
    // Holds each distinct size once: divisions of 4, 4 and 4 leave one entry, and 5, 5 and 4 leave
    // two, at which point the divisions are dropped.
    std::set<std::size_t> divisionSizes;
    for (int divisionID = 0; const OrderedJson& division : elements(member(answer, "divisions"))) {
        const auto& teams = elements(member(division, "teams"));
        league.setDivisionName(divisionID, toText(member(division, "divisionName")));
        divisionSizes.insert(teams.size());
        for (const OrderedJson& team : teams) {
            names.append(withoutDoubleBlank(toText(element(team, NAME))));
            divisionIDs.push_back(divisionID);
            roll.entries.push_back({names.back().trimmed(), inParentheses(toText(element(team, OWNER))).trimmed(),
                                    toText(element(team, KEY))});
        }
        ++divisionID;
    }

    // Only the league gets the numbered names. The roll has its own copies from before this step,
    // because the labels of the draft order are compared with the names as the site gives them.
    names = LeagueAssembly::distinctNames(names, LeagueAssembly::Namesakes::AllNumbered);
    const std::optional<int> budget = waiverBudget(member(answer, "settings"));
    for (int id = 0; id < names.size(); ++id) {
        // Teams are added in the order of the roll, and this is what makes the index there serve
        // as the team ID.
        league.addTeam({.name = names[id], .divisionID = divisionIDs[id]});
        if (budget)
            league.getTeam(id)->waiverBiddingBucks = *budget;
    }
    if (divisionSizes.size() > 1)
        league.removeAllDivisions();
    LeagueAssembly::keepPlayoffsPossible(league);
    // Falls back to the first team when the site's key matches none.
    league.setMyTeamID(roll.teamWithKey(member(answer, "myTeamId")).value_or(0));
    return roll;
}

void readDraftOrder(const OrderedJson& draftOrder, const TeamRoll& roll, LeagueConfiguration& league) {
    std::vector<int> byTeamID(roll.entries.size());
    std::iota(byTeamID.begin(), byTeamID.end(), 0);
    const std::vector<int> listed = listedOrder(draftOrder, roll);
    // Takes the roster size as it is now, so the lineup and bench must be settled before this
    // call.
    league.setDraftRounds(league.rosterSize());
    // Accepts the list only if each team stands in it exactly once. For three teams {2, 0, 1}
    // passes, while {2, -1, 1} or an empty list gives way to 0, 1, 2.
    league.setInitDraftOrder(std::ranges::is_permutation(listed, byTeamID) ? listed : byTeamID);
}

std::set<QString> readRosters(const OrderedJson& rosters, const TeamRoll& roll, LeagueConfiguration& league) {
    std::set<QString> rostered;
    for (const OrderedJson& roster : elements(rosters)) {
        const std::optional<int> team = roll.teamWithKey(member(roster, "teamName"));
        if (!team)
            continue;
        // Players and positions are parallel lists, so one index serves both, and it may move on
        // only after the slot is read and the lineup set.
        for (int place = 0; const OrderedJson& player : elements(member(roster, "players"))) {
            const QString playerID = toText(player);
            const QString slot = toText(element(member(roster, "positions"), place));
            rostered.insert(playerID);
            league.setPlayerOnTeam(*team, {.playerID = playerID});
            league.setLineup(*team, place++, {.playerID = playerID, .isStarter = isStartingSlot(slot)});
        }
    }
    // processPlayerInfo takes such a set, to enter these players even where the league lacks their
    // position.
    return rostered;
}

} // namespace tessellor::espn
