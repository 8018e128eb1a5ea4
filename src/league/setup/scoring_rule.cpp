/*
 * Describes the standard scoring groups in three parallel tables and makes rules from them.
 * `ScoringRule::Group` indexes the tables, so the same index means the same group in all three,
 * and a new group needs an entry in each. `forGroup` copies one group's entries into a rule
 * without points; once points have been added by position ID, `pointsOf` finds them.
 */
#include "league/setup/scoring_rule.h"

#include "league/setup/enumerations.h"
#include "league/setup/sparse_list.h"

namespace tessellor {

// Four groups share the offensive type, so a type alone does not identify a group.
const std::array<QString, ScoringRule::GROUP_COUNT> ScoringRule::TYPES{PositionType::OFFENSIVE_PLAYER,
                                                                       PositionType::OFFENSIVE_PLAYER,
                                                                       PositionType::OFFENSIVE_PLAYER,
                                                                       PositionType::OFFENSIVE_PLAYER,
                                                                       PositionType::DEFENSE_OR_SPECIAL_TEAM_PLAYER,
                                                                       PositionType::DEFENSIVE_PLAYER,
                                                                       PositionType::COACH};

// The last three headings are equal, so a group is identified only by its heading and type
// together.
const std::array<QString, ScoringRule::GROUP_COUNT> ScoringRule::CATEGORIES{
    "Passing Points Per", "Rushing Points Per", "Receiving Points Per", "Kicking Points Per", "Points Per",
    "Points Per",         "Points Per"};

// The order within a group is binding: points are matched to items by index alone, so inserting or
// moving a name changes what the later numbers mean. The offensive groups have 14, 12, 12 and 10
// items, 48 in all, which puts the rushing "Yard" at 14 + 2 = 16 in the joined list. "Sack" has
// index 10 for passing, 1 for team defense and 3 for defensive players. `PresetTables::scoringOf`
// finds items by their exact names, so renaming one here means renaming it in the presets too.
const std::array<QStringList, ScoringRule::GROUP_COUNT> ScoringRule::RULE_SETS{{
    {"Completion Percentage", "Completion", "Yard", "300-349 Yard Game", "350-399 Yard Game", "400+ Yard Game",
     "2-Point Conversion", "0-39 Yard Touchdown", "40-49 Yard Touchdown", "50+ Yard Touchdown", "Sack", "Interception",
     "Fumble", "Lost Fumble"},
    {"Attempt", "Yards Per Carry", "Yard", "100-149 Yard Game", "150-199 Yard Game", "200+ Yard Game",
     "2-Point Conversion", "0-39 Yard Touchdown", "40-49 Yard Touchdown", "50+ Yard Touchdown", "Fumble",
     "Lost Fumble"},
    {"Reception", "Yards Per Reception", "Yard", "100-149 Yard Game", "150-199 Yard Game", "200+ Yard Game",
     "2-Point Conversion", "0-39 Yard Touchdown", "40-49 Yard Touchdown", "50+ Yard Touchdown", "Fumble",
     "Lost Fumble"},
    {"Punt", "Punt Yard", "0-39 Yard Fieldgoal", "40-49 Yard Fieldgoal", "50+ Yard Fieldgoal",
     "Missed 0-39 Yard Fieldgoal", "Missed 40-49 Yard Fieldgoal", "Missed 50+ Yard Fieldgoal", "Point After Touchdown",
     "Missed Point After Touchdown"},
    {"Pass Defended",
     "Sack",
     "Interception",
     "Interception Touchdown",
     "Forced Fumble",
     "Recovered Fumble",
     "Recovered Fumble Touchdown",
     "Blocked Punt",
     "Blocked Field Goal",
     "Blocked Punt or Field Goal Touchdown",
     "Punt Return Yard",
     "Punt Return Touchdown",
     "Kickoff Return Yard",
     "Kickoff Return Touchdown",
     "Turnover",
     "Safety",
     "Rushing Yard Allowed",
     "Passing Yard Allowed",
     "Yard Allowed",
     "0-99 Yards Allowed",
     "100-199 Yards Allowed",
     "200-299 Yards Allowed",
     "300-349 Yards Allowed",
     "350-399 Yards Allowed",
     "400-449 Yards Allowed",
     "450-499 Yards Allowed",
     "500-549 Yards Allowed",
     "550+ Yards Allowed",
     "0 Game Points Allowed",
     "1-6 Game Points Allowed",
     "7-13 Game Points Allowed",
     "14-17 Game Points Allowed",
     "18-21 Game Points Allowed",
     "22-27 Game Points Allowed",
     "28-34 Game Points Allowed",
     "35-45 Game Points Allowed",
     "46+ Game Points Allowed"},
    {"Solo Tackle", "Assisted Tackle", "Pass Defended", "Sack", "Interception", "Interception Touchdown",
     "Forced Fumble", "Recovered Fumble", "Recovered Fumble Touchdown", "Safety"},
    {"Team Win", "Points Scored", "Margin of Victory"},
}};

// `at` throws for a group below 0 or from `GROUP_COUNT` upwards.
ScoringRule ScoringRule::forGroup(int group) {
    return {.type = TYPES.at(group), .category = CATEGORIES.at(group), .ruleSet = RULE_SETS.at(group)};
}

// The result points into this rule's own `points`, so it must not be used after that list changes
// or the rule is gone.
const std::vector<double>* ScoringRule::pointsOf(int positionID) const {
    return SparseList::findPresent(points, positionID);
}

} // namespace tessellor
