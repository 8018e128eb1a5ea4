#include "sites/mfl/draft_reader.h"

#include "league/setup/league_configuration.h"
#include "league/setup/sparse_list.h"
#include "sites/league_assembly.h"
#include "sites/mfl/player_index.h"

#include <algorithm>

namespace tessellor::mfl {

namespace {

PlayerOnTeam* findOnRosters(LeagueConfiguration& league, const QString& playerID) {
    for (int teamID = 0; teamID < league.numOfTeams(); ++teamID) {
        auto& roster = league.getTeam(teamID)->roster;
        if (const auto entry = std::ranges::find(roster, playerID, &PlayerOnTeam::playerID); entry != roster.end())
            return &*entry;
    }
    return nullptr;
}

} // namespace

DraftReader::DraftReader(LeagueConfiguration& league, PlayerIndex& players, Units units)
    : _league(league), _players(players), _units(std::move(units)) {}

SiteDraftBoard DraftReader::load(const DraftAnswer& answer) {
    SiteDraftBoard board = readBoard(answer, LoadKind::Full);
    settleRounds(picksOf(answer));
    return board;
}

bool DraftReader::takesPart(const DraftUnit& unit) const {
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
    picks.resize(std::min<std::size_t>(picks.size(), SparseList::MAX_INDEX));
    return picks;
}

SiteDraftBoard DraftReader::readBoard(const DraftAnswer& answer, LoadKind kind) {
    SiteDraftBoard board;
    int overall = 0;
    for (const DraftPick* pick : picksOf(answer)) {
        ++overall;
        std::optional<int> teamID = findTeam(_league, pick->franchiseID);
        std::optional<PlayerOnTeam> player;
        if (pick->isMade())
            player = draftRecord(*pick, overall);

        if (kind == LoadKind::Full && teamID)
            _league.getTeam(*teamID)->draftPicks.push_back(overall);
        if (kind == LoadKind::Full && player) {
            _draftedPlayers.insert(player->playerID);
            if (const std::optional<int> holder = LeagueAssembly::markDraftedOnRoster(_league, *player))
                _draftedPlayersFoundOnRosters[overall] = *holder;
        }

        // A player who has been traded since must not go back to the team that drafted him.
        if (const auto holder = _draftedPlayersFoundOnRosters.find(overall);
            player && holder != _draftedPlayersFoundOnRosters.end())
            teamID = holder->second;
        if (teamID)
            board[overall] = {*teamID, std::move(player)};
    }
    return board;
}

PlayerOnTeam DraftReader::draftRecord(const DraftPick& pick, int overall) {
    const QString baseID = _players.findOrAdd(_league, pick.playerID);
    QString playerID = baseID;
    for (int instance = 1; _units.uniquifiers.isEmpty() && instance < _league.numberInstancesPlayerAllowed();
         ++instance) {
        if (!_draftedPlayers.contains(instanceID(baseID, instance))) {
            playerID = instanceID(baseID, instance);
            break;
        }
    }
    return {.playerID = playerID,
            .isKeeper = pick.isKeeper,
            .draftPick = overall,
            .keeperPick = pick.isKeeper ? overall : 0};
}

void DraftReader::settleRounds(const std::vector<const DraftPick*>& picks) {
    const bool hasBegun = !picks.empty() && picks.front()->isMade();
    _league.setRosterState(hasBegun ? RosterState::DRAFT : RosterState::PREVIOUS);

    // The last round may be one pick short.
    const int teams = _league.numOfTeamsInDraft();
    const int rounds = teams == 0 ? 0 : (static_cast<int>(picks.size()) + 1) / teams;
    if (rounds == 0) {
        _league.setInitDraftOrder(_league.teamsInDraft());
        return;
    }

    _league.setDraftRounds(rounds);
    if (rounds < _league.rosterSize()) {
        // A draft too short to fill the rosters is a rookie draft.
        _league.setIsKeeperLeague(false);
        _league.setIsDynastyLeague(true);
    }
    if (std::ranges::all_of(picks, &DraftPick::isMade))
        _league.setRosterState(RosterState::INSEASON);
}

void DraftReader::applyFirstRounds(const DraftAnswer& lastSeason) {
    const int teams = std::max(1, _league.numOfTeamsInDraft());
    std::map<int, int> firstRounds;
    int earlierPicks = 0;
    for (const DraftUnit& unit : lastSeason.units) {
        if (!takesPart(unit) || unit.picks.empty())
            continue;
        const bool isComparable = unit.picks.back().round == _league.draftRounds();
        for (const DraftPick& pick : unit.picks) {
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
    for (const DraftPick* pick : picksOf(lastSeason)) {
        ++overall;
        if (PlayerOnTeam* entry = pick->isMade() ? findOnRosters(_league, _players.playerID(pick->playerID)) : nullptr)
            entry->setDraftPick(overall);
    }
}

} // namespace tessellor::mfl
