// Teams, their rosters and draft picks, and the player dictionary.

#include "league/setup/league_configuration.h"
#include "league/setup/sparse_list.h"
#include "platform/lists.h"

#include <algorithm>

namespace tessellor {
namespace {

// addTeam gives these two budgets to every team it appends, whatever the passed team held.
constexpr int STANDARD_WAIVER_BUCKS = 100;
constexpr int STANDARD_AUCTION_BUCKS = 1000;

// Takes out U+0020 only, so tabs and other white space still count in a comparison. The by-value
// parameter leaves the caller's string as it was.
QString withoutBlanks(QString text) {
    return text.remove(u' ');
}

bool equalsIgnoringCase(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

/// Rounds count from 0.
bool runsForward(const QString& draftType, int round) {
    if (draftType == DraftType::ROUNDROBIN)
        return true;
    // With the third-round reversal, rounds 0 to 4 run forward, backward, backward, forward,
    // backward: from round 2 on, the parity is flipped. Other types that reach this line simply
    // alternate.
    const bool turnWasSkipped = draftType == DraftType::THIRDROUNDREVERSAL && round >= 2;
    return (round % 2 == 0) != turnWasSkipped;
}

} // namespace

Team* LeagueConfiguration::getTeam(int teamID) {
    return SparseList::find(_teams, teamID);
}

const Team* LeagueConfiguration::getTeam(int teamID) const {
    return SparseList::find(_teams, teamID);
}

// An exact match anywhere wins over a looser one earlier in the list. The second pass ignores
// either blanks or case, but not both at once: "My Team" is found by "MyTeam" and by "MY TEAM",
// not by "myteam".
Team* LeagueConfiguration::getTeamByName(const QString& name) {
    auto team = std::ranges::find(_teams, name, &Team::name);
    if (team == _teams.end()) {
        team = std::ranges::find_if(_teams, [&name](const Team& candidate) {
            return withoutBlanks(candidate.name) == withoutBlanks(name) || candidate.name.toUpper() == name.toUpper();
        });
    }
    return team == _teams.end() ? nullptr : &*team;
}

void LeagueConfiguration::setTeam(int teamID, Team team) {
    // The slot decides the ID, so a team copied from another slot can't carry its old one along.
    team.teamID = teamID;
    SparseList::store(_teams, teamID, std::move(team));
    // teamsInDraft() refills this cache only when it is empty, so whatever alters the teams or
    // their conferences must clear it.
    _teamsInDraft.clear();
    _changed = QStringLiteral("setTeam");
}

void LeagueConfiguration::addTeam(Team team) {
    const int lastID = _teams.empty() ? -1 : std::min(_teams.back().teamID, SparseList::MAX_INDEX);
    // The new ID lies above both the last team's ID and the highest index in use: twelve teams
    // ending in ID 11 give max(12, 12) = 12. An empty list gives 0.
    team.teamID = std::max(static_cast<int>(_teams.size()), lastID + 1);
    team.waiverBiddingBucks = STANDARD_WAIVER_BUCKS;
    team.auctionBiddingBucks = STANDARD_AUCTION_BUCKS;
    _teams.push_back(std::move(team));
    _teamsInDraft.clear();
    _changed = QStringLiteral("addTeam");
}

void LeagueConfiguration::removeTeam(int index) {
    SparseList::remove(_teams, index);
    _teamsInDraft.clear();
    _changed = QStringLiteral("removeTeam");
}

const std::vector<PlayerOnTeam>& LeagueConfiguration::getTeamRoster(int teamID) const {
    return SparseList::valueAt(_teams, teamID).roster;
}

PlayerOnTeam* LeagueConfiguration::getPlayerOnTeam(int teamID, int index) {
    Team* team = getTeam(teamID);
    return team ? SparseList::find(team->roster, index) : nullptr;
}

// Only adds. If the player is already on the roster, his existing entry stays untouched and no
// change is recorded.
void LeagueConfiguration::setPlayerOnTeam(int teamID, PlayerOnTeam entry) {
    Team* team = getTeam(teamID);
    if (!team || team->hasPlayer(entry.playerID))
        return;
    team->roster.push_back(std::move(entry));
    _changed = QStringLiteral("setPlayerOnTeam");
}

void LeagueConfiguration::removePlayerFromTeam(int teamID, const QString& playerID) {
    // Captured by value: the ID may be that of an entry which is about to be overwritten.
    if (Team* team = getTeam(teamID))
        std::erase_if(team->roster, [playerID](const PlayerOnTeam& entry) { return entry.playerID == playerID; });
    // Recorded even if the team or the player was not found, unlike in setPlayerOnTeam.
    _changed = QStringLiteral("removePlayerFromTeam");
}

int LeagueConfiguration::getKeeperPick(int teamID, int index) const {
    const PlayerOnTeam& entry = SparseList::valueAt(getTeamRoster(teamID), index);
    // 0 means that no pick is spent: the league has no keepers or this entry isn't one.
    return isKeeperLeague() && entry.isKeeper ? entry.keeperPick : 0;
}

// Built on first use and then kept. The reference shows the cache itself, so its contents vanish
// with the next setTeam, addTeam or removeTeam.
const std::vector<int>& LeagueConfiguration::teamsInDraft() const {
    if (_teamsInDraft.empty()) {
        // All three conditions are needed before the draft is confined to the conference of the
        // user's own team; otherwise every counted team takes part.
        const bool byConference =
            isSeparatePlayerPool() && multiRostersPerPlayer() && numberInstancesPlayerAllowed() == 1;
        const QString& myConference = SparseList::valueAt(_teams, myTeamID()).conferenceID;
        for (int teamID = 0; teamID < numOfTeams(); ++teamID) {
            if (!byConference || _teams[teamID].conferenceID == myConference)
                _teamsInDraft.push_back(teamID);
        }
    }
    return _teamsInDraft;
}

// Orders the teams by their earliest pick. With picks {3, 4} for team 0, {1, 6} for team 1 and {2,
// 5} for team 2, the map is walked from pick 1 upwards and yields 1, 2, 0. If two teams list the
// same pick, the later one in teamsInDraft() owns it.
std::vector<int> LeagueConfiguration::getFirstRoundDraftOrder() const {
    std::map<int, int> ownerByPick;
    for (const int teamID : teamsInDraft()) {
        for (const int pick : _teams[teamID].draftPicks) {
            if (pick > 0)
                ownerByPick[pick] = teamID;
        }
    }

    std::vector<int> order;
    const auto take = [&](int teamID) {
        if (!_teams[teamID].isPseudoTeam() && !contains(order, teamID))
            order.push_back(teamID);
    };
    for (const auto& [pick, teamID] : ownerByPick)
        take(teamID);
    // Teams without a positive pick follow in ID order; take() passes over those already placed.
    std::ranges::for_each(teamsInDraft(), take);
    return order;
}

void LeagueConfiguration::setInitDraftOrder(std::vector<int> order) {
    // When more teams are stored than counted, the ID just past the counted ones is dropped. This
    // must come before the count is taken, because a surplus place would stretch every round and
    // shift the pick numbers.
    if (numOfTeams() < std::ssize(_teams))
        std::erase(order, numOfTeams());

    const int count = static_cast<int>(order.size());
    for (int place = 0; place < count; ++place) {
        Team* team = getTeam(order[place]);
        // An unknown ID still takes up its place, so its pick numbers go to nobody and the other
        // teams' numbers don't move.
        if (!team)
            continue;
        team->draftPicks.clear();
        // Picks count from 1 across the whole draft. With 12 teams, place 2 gets pick 3 in round 0
        // and, when round 1 runs backward, 12 + (12 - 2) = 22. Round 2 gives 24 + 3 = 27 forward
        // or 24 + 10 = 34 backward.
        for (int round = 0; round < draftRounds(); ++round)
            team->draftPicks.push_back(round * count + (runsForward(draftType(), round) ? place + 1 : count - place));
    }
    _changed = QStringLiteral("setInitDraftOrder");
}

std::optional<QString> LeagueConfiguration::searchPlayer(const QString& name, const QString& positionName,
                                                         const QString& nflTeam) const {
    // The walk goes in ID order, so among several players who fit, the one with the lowest ID is
    // returned.
    for (const auto& [playerID, player] : _players) {
        if (equalsIgnoringCase(player.name, name) && equalsIgnoringCase(player.nflTeam, nflTeam) &&
            equalsIgnoringCase(getPositionName(player.positionID), positionName))
            return playerID;
    }
    return std::nullopt;
}

void LeagueConfiguration::uniquifyPlayerId(const QString& playerID) {
    const Player* stored = getPlayer(playerID);
    if (!stored)
        return;
    // A copy is needed because removePlayer ends the entry that `stored` points to.
    Player player = *stored;
    player.playerID.prepend(QStringLiteral("uniquified"));
    removePlayer(playerID);
    setPlayer(player.playerID, player);
}

// Returns copies, of placeholders ("empty4") as well as pseudo players ("pp3").
std::vector<Player> LeagueConfiguration::getPseudoPlayers() const {
    std::vector<Player> standIns;
    for (const auto& [playerID, player] : _players) {
        if (isStandInID(playerID))
            standIns.push_back(player);
    }
    return standIns;
}

void LeagueConfiguration::removePseudoPlayers() {
    _players.removeIf(isStandInID);
}

// Narrower than removePseudoPlayers: only the "pp" IDs go, while the "empty" placeholders stay.
void LeagueConfiguration::clearAddedPlayers() {
    _players.removeIf(isPseudoPlayerID);
}

} // namespace tessellor
