/*
 * Turns the site's draft answers into a numbered board of teams and players, and last season's
 * answer into hints for this one. Both load and reread build the board with readBoard, which may
 * add players to the league, and finish it in credited. On top of that, load gives the teams their
 * pick numbers and settles the roster state. It also fills the record of drafted players found on
 * rosters, which credited consults, so a later reread should use the same reader.
 */
#include "sites/mfl/draft_reader.h"

#include "league/setup/league_configuration.h"
#include "league/setup/sparse_list.h"
#include "sites/mfl/player_index.h"

#include <algorithm>
#include <map>

namespace tessellor::mfl {

DraftReader::DraftReader(LeagueConfiguration& league, PlayerIndex& players, Units units)
    : _league(league), _players(players), _units(std::move(units)) {}

SiteDraftBoard DraftReader::load(const DraftAnswer& answer) {
    SiteDraftBoard board = readBoard(answer);
    for (const auto& [overall, pick] : board) {
        if (Team* team = _league.getTeam(pick.teamID))
            team->draftPicks.push_back(overall);
    }
    // This and settleRounds need the full board: credited erases the picks without a team, which
    // still count towards the length of the draft.
    _draftedPlayersFoundOnRosters.find(_league, board);
    settleRounds(board);
    return credited(std::move(board));
}

bool DraftReader::takesPart(const DraftUnit& unit) const {
    // An empty ID adds nothing to the bare word, so then just the units named without an ID match.
    const QStringList mine{"LEAGUE", "DIVISION", "DIVISION" + _units.myDivisionID, "CONFERENCE",
                           "CONFERENCE" + _units.myConferenceID};
    return mine.contains(unit.unit);
}

std::vector<const DraftPick*> DraftReader::picksOf(const DraftAnswer& answer) const {
    std::vector<const DraftPick*> picks;
    for (const DraftUnit& unit : answer.units) {
        if (!takesPart(unit))
            continue;
        for (const DraftPick& pick : unit.picks)
            picks.push_back(&pick);
    }
    // Overall numbers start at 1, so MAX_INDEX is the highest that can be given. The pointers lead
    // into the answer, which must outlive them.
    picks.resize(std::min<std::size_t>(picks.size(), SparseList::MAX_INDEX));
    return picks;
}

SiteDraftBoard DraftReader::readBoard(const DraftAnswer& answer) {
    SiteDraftBoard board;
    QSet<QString> drafted;
    int overall = 0;
    for (const DraftPick* pick : picksOf(answer)) {
        // Picks still to be made use up a number too, and stay on the board with a team but no
        // player.
        SitePick& entry = board[++overall];
        entry.teamID = findTeam(_league, pick->franchiseID).value_or(SitePick::UNKNOWN_TEAM);
        if (!pick->isMade())
            continue;
        const QString playerID = unusedCopy(_players.findOrAdd(_league, pick->playerID), drafted);
        drafted.insert(playerID);
        entry.player = {.playerID = playerID,
                        .isKeeper = pick->isKeeper,
                        .draftPick = overall,
                        .keeperPick = pick->isKeeper ? overall : 0};
    }
    return board;
}

/// Where several teams may draft a player, his copies go first and he himself last.
QString DraftReader::unusedCopy(const QString& playerID, const QSet<QString>& drafted) const {
    // With three instances, the first pick gets copy 1, the second copy 2 and any later one the
    // player himself. Where there are uniquifiers the count is 1, so the loop makes no copies.
    const int instances = _units.uniquifiers.isEmpty() ? _league.numberInstancesPlayerAllowed() : 1;
    for (int instance = 1; instance < instances; ++instance) {
        if (!drafted.contains(instanceID(playerID, instance)))
            return instanceID(playerID, instance);
    }
    return playerID;
}

/// Leaves out the picks that belong to no team.
SiteDraftBoard DraftReader::credited(SiteDraftBoard board) const {
    board = _draftedPlayersFoundOnRosters.credit(std::move(board));
    std::erase_if(board, [](const auto& pick) { return pick.second.teamID == SitePick::UNKNOWN_TEAM; });
    return board;
}

void DraftReader::settleRounds(const SiteDraftBoard& board) {
    const auto isMade = [](const auto& pick) { return pick.second.player.has_value(); };
    // An empty board or an open first pick means PREVIOUS. INSEASON below replaces either state,
    // once the length is settled and no pick is open.
    _league.setRosterState(!board.empty() && isMade(*board.begin()) ? RosterState::DRAFT : RosterState::PREVIOUS);
    if (!DraftAssembly::settleDraftLength(_league, std::ssize(board)))
        _league.setInitDraftOrder(_league.teamsInDraft());
    else if (std::ranges::all_of(board, isMade))
        _league.setRosterState(RosterState::INSEASON);
}

void DraftReader::applyFirstRounds(const DraftAnswer& lastSeason) {
    // At least 1, as it divides below.
    const int teams = std::max(1, _league.numOfTeamsInDraft());
    std::map<int, int> firstRounds;
    int earlierPicks = 0;
    for (const DraftUnit& unit : lastSeason.units) {
        if (!takesPart(unit) || unit.picks.empty())
            continue;
        const bool isComparable = unit.picks.back().round == _league.draftRounds();
        for (const DraftPick& pick : unit.picks) {
            // With 12 teams, the 30th pick has 29 before it and falls in round 29 / 12 + 1 = 3.
            // The position then opens in round 2, and try_emplace keeps this earliest pick against
            // later ones.
            const int round = earlierPicks++ / teams + 1;
            const Player* player = _league.getPlayer(_players.playerID(pick.playerID));
            if (isComparable && pick.isMade() && player)
                firstRounds.try_emplace(player->positionID, std::max(1, round - 1));
        }
    }
    for (const auto& [positionID, round] : firstRounds)
        _league.setFirstRoundForPosition(positionID, round);
}

void DraftReader::applyPickNumbers(const DraftAnswer& lastSeason) {
    int overall = 0;
    // Taken from picksOf and counting open picks as well, so the numbers follow the same scheme as
    // in readBoard.
    for (const DraftPick* pick : picksOf(lastSeason)) {
        ++overall;
        if (pick->isMade())
            DraftAssembly::notePickOnRoster(_league, _players.playerID(pick->playerID), overall);
    }
}

} // namespace tessellor::mfl
