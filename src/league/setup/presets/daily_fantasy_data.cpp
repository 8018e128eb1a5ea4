/*
 * Builds the presets of one-day contests for football, hockey, basketball and baseball. Each
 * function names its positions in a fixed order, and the index in that order is the position ID
 * which the starters and the scoring lists refer to. contest() lays out the lineup, after which
 * the scoring is added, either by statistic name for football or as bare weights in a fixed order
 * for the other sports.
 */
#include "league/setup/presets/daily_fantasy_data.h"

#include "league/calendar/week.h"

namespace tessellor::DailyFantasyData {
namespace {

using namespace PresetTables;

/// No contest has a bench or a flex slot.
ContestPreset contest(const QString& site, std::vector<Position> positions, const std::vector<int>& starters) {
    // `starters` holds one position ID per place, repeated where a position starts more than once,
    // so its length is also the roster size.
    ContestPreset preset{.leagueProvider = site,
                         .rosterSize = static_cast<int>(starters.size()),
                         .numRegSeasonWeeks = NFL_WEEKS,
                         .positions = std::move(positions)};
    // Each place becomes a slot of its own with a single ID, which is why no flex slot can arise.
    for (const int positionID : starters)
        preset.lineupRequirements.push_back({positionID});
    return preset;
}

/// Gives the positions the same weights in every group up to `lastGroup`; only the first list is ever counted.
void weigh(ContestPreset& preset, const std::vector<int>& positionIDs, ScoringRule::Group lastGroup,
           const std::vector<double>& weights) {
    // The bound is inclusive, and the cast relies on the group enumerators running from 0 without
    // gaps.
    for (int group = 0; group <= lastGroup; ++group)
        preset.scoring.push_back({static_cast<ScoringRule::Group>(group), positionIDs, weights});
}

/// The weights are for 1B, 2B, 3B, HR, RBI, R, BB, SB, HBP, W, ER, SO and IP.
ContestPreset baseball(const QString& site, const std::vector<int>& starters, const std::vector<double>& weights) {
    // The IDs are P 0, C 1, 1B 2, 2B 3, 3B 4, SS 5 and OF 6; both sites' starter lists depend on
    // this order.
    ContestPreset preset = contest(
        site, positionsOf({{PositionType::OFFENSIVE_PLAYER, {"P", "C", "1B", "2B", "3B", "SS", "OF"}}}), starters);
    weigh(preset, idsBetween(0, 6), ScoringRule::COACH, weights);
    return preset;
}

} // namespace

ContestPreset FanDuelNflData() {
    // QB is 0, RB 1, WR 2, TE 3, K 4 and D 5, so the nine places are one QB, two RB, three WR, one
    // TE, one K and one D.
    ContestPreset preset = contest(LeagueProvider::FANDUEL,
                                   positionsOf({{PositionType::OFFENSIVE_PLAYER, {"QB", "RB", "WR", "TE", "K"}},
                                                {PositionType::DEFENSE_OR_SPECIAL_TEAM_PLAYER, {"D"}}}),
                                   {0, 1, 1, 2, 2, 2, 3, 4, 5});
    const std::vector<int> offense = idsBetween(0, 4);
    const std::vector<int> defense{5};
    // The offensive lists cover IDs 0 to 4 and the defensive ones only 5. At 0.04 a yard, 250
    // passing yards are worth 10 points. The points-allowed steps have no entry for 22 to 27.
    preset.scoring = {
        scoringOf(ScoringRule::PASSING, offense,
                  withTouchdowns(4, {{"Yard", 0.04}, {"Interception", -1}, {"Lost Fumble", -2}})),
        scoringOf(ScoringRule::RUSHING, offense, withTouchdowns(6, {{"Yard", 0.1}, {"Lost Fumble", -2}})),
        scoringOf(ScoringRule::RECEIVING, offense,
                  withTouchdowns(6, {{"Reception", 0.5}, {"Yard", 0.1}, {"Lost Fumble", -2}})),
        scoringOf(ScoringRule::KICKING, offense,
                  {{"0-39 Yard Fieldgoal", 3}, {"40-49 Yard Fieldgoal", 4}, {"50+ Yard Fieldgoal", 5}}),
        scoringOf(ScoringRule::TEAM_DEFENSE, defense,
                  {{"Sack", 1},
                   {"Interception", 2},
                   {"Forced Fumble", 6},
                   {"Recovered Fumble", 2},
                   {"Punt Return Touchdown", 6},
                   {"Kickoff Return Touchdown", 6},
                   {"Safety", 2},
                   {"0 Game Points Allowed", 10},
                   {"1-6 Game Points Allowed", 7},
                   {"7-13 Game Points Allowed", 4},
                   {"14-17 Game Points Allowed", 1},
                   {"18-21 Game Points Allowed", 0.5},
                   {"28-34 Game Points Allowed", -1},
                   {"35-45 Game Points Allowed", -4},
                   {"46+ Game Points Allowed", -4}}),
        scoringOf(ScoringRule::DEFENSIVE_PLAYER, defense),
    };
    return preset;
}

ContestPreset FanDuelNhlData() {
    // Two each of LW, RW, C and D start, with one goalie, ID 4.
    ContestPreset preset = contest(LeagueProvider::FANDUEL,
                                   positionsOf({{PositionType::OFFENSIVE_PLAYER, {"LW", "RW", "C", "D"}},
                                                {PositionType::DEFENSIVE_PLAYER, {"G"}}}),
                                   {0, 0, 1, 1, 2, 2, 3, 3, 4});
    // Skaters: G, A, +/-, PIM, PPG, PPA, SOG. The goalie: W, GA, SV, SHO.
    weigh(preset, idsBetween(0, 3), ScoringRule::KICKING, {3, 2, 1, 0.25, 0.5, 0.5, 0.4});
    // The skaters' weights stop at the kicking group; the goalie has lists only in this group and
    // the next, here with zeros.
    preset.scoring.push_back({ScoringRule::TEAM_DEFENSE, {4}, {0, 0, 0, 0}});
    // A win with 2 goals against and 30 saves comes to 3 - 2 + 30 * 0.2 = 7.
    preset.scoring.push_back({ScoringRule::DEFENSIVE_PLAYER, {4}, {3, -1, 0.2, 2}});
    return preset;
}

ContestPreset FanDuelNbaData() {
    // Two each of PG, SG, SF and PF and a single C make nine places. The first three weights equal
    // the points on the scoreboard: 3 three-pointers, 5 two-pointers and 4 free throws give 9 + 10
    // + 4 = 23.
    ContestPreset preset =
        contest(LeagueProvider::FANDUEL, positionsOf({{PositionType::OFFENSIVE_PLAYER, {"PG", "SG", "SF", "PF", "C"}}}),
                {0, 0, 1, 1, 2, 2, 3, 3, 4});
    // Three-pointers, two-pointers and free throws made, then REB, AST, BLK, STL, TO.
    weigh(preset, idsBetween(0, 4), ScoringRule::KICKING, {3, 2, 1, 1.2, 1.5, 2, 2, -1});
    return preset;
}

ContestPreset FanDuelMlbData() {
    // Nine places: one pitcher, one of each infield position and the catcher, three OF. A home run
    // with nobody on base counts as HR, RBI and R, thus 12 + 3.5 + 3.2 = 18.7.
    return baseball(LeagueProvider::FANDUEL, {0, 1, 2, 3, 4, 5, 6, 6, 6},
                    {3, 6, 9, 12, 3.5, 3.2, 3, 6, 3, 12, -3, 3, 3});
}

ContestPreset DraftKingsMlbData() {
    // Ten places, as two pitchers start. A win over 6 innings with 7 strikeouts and 2 earned runs
    // gives 4 + 13.5 + 14 - 4 = 27.5.
    return baseball(LeagueProvider::DRAFTKINGS, {0, 0, 1, 2, 3, 4, 5, 6, 6, 6},
                    {3, 5, 8, 10, 2, 2, 3, 5, 2, 4, -2, 2, 2.25});
}

} // namespace tessellor::DailyFantasyData
