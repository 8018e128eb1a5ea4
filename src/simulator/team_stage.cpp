#include "simulator/team_stage.h"

#include "league/calendar/nfl_week.h"
#include "league/results/league_details.h"
#include "league/results/projections.h"
#include "league/setup/league_configuration.h"
#include "platform/lists.h"
#include "simulator/calculator_store.h"
#include "simulator/lineup_optimiser.h"
#include "simulator/team_rosters.h"

namespace tessellor {

namespace {

/// Qt 6.4's hash of a short text returns with the upper halves of the AVX registers in use. Until they are released,
/// every SSE instruction waits for the one before, and the arithmetic of an evaluation takes four times as long.
void releaseWideRegisters() {
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__AVX__)
    if (__builtin_cpu_supports("avx"))
        asm volatile("vzeroupper");
#endif
}

template <typename Roster>
void lookUp(const Roster& roster, std::vector<RosterPlayer>& players) {
    players.clear();
    for (const auto& entry : roster)
        players.push_back(RosterPlayer::of(entry.playerID));
    releaseWideRegisters();
}

} // namespace

void TeamStage::run(int team, std::vector<int>& changedPositions, CurrentWeek currentWeek, StoreOptions store) {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    BuildTeamDistribution& builder = BuildTeamDistribution::instance();
    ++_builds;
    _marks.mark(builder.plan(), changedPositions);
    builder.startTeam(team, _marks);
    lookUpAgain(team);
    builder.rankLaterWeeks(team, _roster, _marks);

    for (const int week : league.allFutureWeeks()) {
        const bool startersOnly = week == league.nflWeek() && currentWeek == CurrentWeek::RecommendedStarters;
        if (startersOnly)
            pickStarters(team, week);
        const Distribution& total = builder.run(team, Week{week}, startersOnly ? _starters : _roster, _marks, store);
        Variables::instance().setTeamDist(week, team, total);
    }
    if (store.toLeagueDetails && team < league.numOfTeams())
        recordLineups(team);
}

/// A slot that holds whom it held at the team's last evaluation keeps what was looked up for him then. An evaluation of
/// everything looks everyone up afresh, as it follows whatever may have changed the league's players or projections.
void TeamStage::lookUpAgain(int team) {
    const std::vector<PlayerOnRoster>& roster = TeamRosters::instance().getTeamRoster(team);
    LookedUp& known = growTo(_lookedUp, team);
    if (_marks.isEverything)
        forgetFound();
    if (_marks.isEverything || known.playerIDs.size() != roster.size()) {
        lookUp(roster, _roster);
        known.playerIDs.clear();
        for (const PlayerOnRoster& entry : roster)
            known.playerIDs.push_back(entry.playerID);
        known.players = _roster;
        return;
    }
    _roster.clear();
    for (std::size_t slot = 0; slot < roster.size(); ++slot) {
        const QString& playerID = roster[slot].playerID;
        // An ID that shares its text with the one known is the same without a comparison.
        if (!known.playerIDs[slot].isSharedWith(playerID) && known.playerIDs[slot] != playerID) {
            known.playerIDs[slot] = playerID;
            known.players[slot] = player(playerID);
        }
        RosterPlayer player = known.players[slot];
        player.playerID = &playerID;
        _roster.push_back(player);
    }
    releaseWideRegisters();
}

RosterPlayer TeamStage::player(const QString& playerID) {
    if (_foundReleases != Projections::instance().releases())
        forgetFound();
    // Texts are kept at addresses a multiple of 16 apart: the multiplication spreads them over the entries.
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(playerID.constData());
    Found& found = _found[(address * 0x9E3779B97F4A7C15ULL) >> (64 - FOUND_BITS)];
    if (found.playerID.isSharedWith(playerID)) {
        RosterPlayer held = found.player;
        held.playerID = &playerID;
        return held;
    }
    const RosterPlayer looked = RosterPlayer::of(playerID);
    releaseWideRegisters();
    if (looked.isKnown())
        found = {playerID, looked};
    return looked;
}

void TeamStage::forgetFound() {
    _found.fill({});
    _foundReleases = Projections::instance().releases();
}

void TeamStage::keepAll() {
    BuildTeamDistribution::instance().keepAll();
}

void TeamStage::restoreKept(int team) {
    BuildTeamDistribution& builder = BuildTeamDistribution::instance();
    for (const int week : LeagueConfiguration::instance().allFutureWeeks())
        Variables::instance().setTeamDist(week, team, builder.restoreKept(team, Week{week}));
}

double TeamStage::lineupPoints(int team) {
    lookUp(TeamRosters::instance().getTeamRoster(team), _roster);
    return RecommendLineup::instance().pickStarters(adviceWeek(), team, _roster, true).points;
}

void TeamStage::pickStarters(int team, int week) {
    _starters.clear();
    for (const int player : RecommendLineup::instance().pickStarters(week, team, _roster, true).players) {
        if (player != LineupPlaces::NOBODY)
            _starters.push_back(_roster[player]);
    }
}

/// The lineups that the screens show come from the league roster, which has no pseudo players. Its slots hold mostly
/// whom the evaluation just looked up.
void TeamStage::recordLineups(int team) {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    const std::vector<PlayerOnTeam>& roster = league.getTeamRoster(team);
    const LookedUp& known = _lookedUp.at(team);
    _roster.clear();
    for (std::size_t slot = 0; slot < roster.size(); ++slot) {
        const QString& playerID = roster[slot].playerID;
        const bool isKnown = slot < known.playerIDs.size() &&
                             (known.playerIDs[slot].isSharedWith(playerID) || known.playerIDs[slot] == playerID);
        RosterPlayer player = isKnown ? known.players[slot] : RosterPlayer::of(playerID);
        player.playerID = &playerID;
        _roster.push_back(player);
    }
    releaseWideRegisters();
    RecommendLineup::instance().pickStartersByWeek(
        league.allFutureWeeks(), team, _roster, true, [&](int week, const LineupPlaces& lineup) {
            LeagueDetails::instance().setBasicTeamFantasyPoints(Week{week}, team, lineup.points);
            LeagueDetails::instance().setStartingLineup(Week{week}, team, lineup.playerIDs(_roster));
        });
}

} // namespace tessellor
