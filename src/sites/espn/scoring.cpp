/*
 * Adds up the site's scoring codes into one flat sheet of points per item, and writes the sheet
 * out position by position. A table gives, for each list of codes, the items that a code pays and
 * how its points are scaled. Codes with points that the table lacks are set aside, to be reported
 * for those position types that the league has. The sheet is four blocks back to back, one per
 * position type, and the enum below fixes both the order of the blocks and the order within them.
 */
#include "sites/espn/scoring.h"

#include "league/setup/league_configuration.h"
#include "platform/coerce.h"
#include "platform/json.h"
#include "sites/scoring_vector.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>

namespace tessellor::espn {
namespace {

// clang-format off
/// The places of a sheet. A touchdown or field goal without a length in its name is one of under 40 yards.
enum Item {
    // The offensive block starts here at 0. The values are indices into the sheet, and each block
    // goes to ScoringVector as it stands, so a new, dropped or moved item must match the layout
    // there.
    COMPLETION_RATE, COMPLETION, PASS_YARD, PASS_300, PASS_350, PASS_400, PASS_CONVERSION,
    PASS_TD, PASS_TD_40, PASS_TD_50, SACKED, INTERCEPTED, PASS_FUMBLE, PASS_FUMBLE_LOST,

    CARRY, YARDS_PER_CARRY, RUSH_YARD, RUSH_100, RUSH_150, RUSH_200, RUSH_CONVERSION,
    RUSH_TD, RUSH_TD_40, RUSH_TD_50, RUSH_FUMBLE, RUSH_FUMBLE_LOST,

    CATCH, YARDS_PER_CATCH, CATCH_YARD, CATCH_100, CATCH_150, CATCH_200, CATCH_CONVERSION,
    CATCH_TD, CATCH_TD_40, CATCH_TD_50, CATCH_FUMBLE, CATCH_FUMBLE_LOST,

    PUNT, PUNT_YARD, FIELD_GOAL, FIELD_GOAL_40, FIELD_GOAL_50, MISS, MISS_40, MISS_50, EXTRA_POINT, EXTRA_POINT_MISS,

    // The team defence's block. Items with a TEAM_ prefix have namesakes in the block of the
    // single defenders, and mixing the two up would pay the wrong position type.
    TEAM_PASS_DEFENDED, TEAM_SACK, TEAM_INTERCEPTION, TEAM_INTERCEPTION_TD, TEAM_FORCED_FUMBLE, TEAM_RECOVERY,
    TEAM_RECOVERY_TD, BLOCKED_PUNT, BLOCKED_FIELD_GOAL, BLOCK_TD, PUNT_RETURN_YARD, PUNT_RETURN_TD, KICK_RETURN_YARD,
    KICK_RETURN_TD, TURNOVER, TEAM_SAFETY, RUSH_YARD_ALLOWED, PASS_YARD_ALLOWED, YARD_ALLOWED,
    // An item of these bands bears the lower end of its band, while most of the yardage codes bear
    // the upper: "YA199" pays YARDS_100 and "YA349" pays YARDS_300. The codes for points allowed
    // use the item's own number, as "PA14" does for POINTS_14.
    YARDS_0, YARDS_100, YARDS_200, YARDS_300, YARDS_350, YARDS_400, YARDS_450, YARDS_500, YARDS_550,
    POINTS_0, POINTS_1, POINTS_7, POINTS_14, POINTS_18, POINTS_22, POINTS_28, POINTS_35, POINTS_46,

    TACKLE, ASSIST, PASS_DEFENDED, SACK, INTERCEPTION, INTERCEPTION_TD, FORCED_FUMBLE, RECOVERY, RECOVERY_TD, SAFETY,

    WIN, POINT_SCORED, MARGIN,

    // Stays last, as it gives the size of the sheet.
    ITEM_COUNT
};
// clang-format on
static_assert(TEAM_PASS_DEFENDED == ScoringVector::OFFENSIVE_ITEMS);
// These checks compare only the lengths of the blocks. Two items swapped within a block still
// compile, and then each is scored as the other.
static_assert(TACKLE - TEAM_PASS_DEFENDED == ScoringVector::TEAM_DEFENSE_ITEMS);
static_assert(WIN - TACKLE == ScoringVector::DEFENSIVE_PLAYER_ITEMS);
static_assert(ITEM_COUNT - WIN == ScoringVector::COACH_ITEMS);

/// Each of the items gets the code's points times `factor`, divided by `per`.
struct Code {
    // Matched exactly, letter case included, and only within its own list.
    QString rule;
    std::vector<Item> items;
    // The number of units that earn the points once: "PY25" at 1 point has 25 here and adds 1 / 25
    // = 0.04 per passing yard.
    double per = 1;
    // A negative factor turns a penalty for the opposite event into a gain. "TW" at 3 points and
    // "TL" at -2 give WIN 3 + (-2 * -1) = 5, the whole gap between a win and a loss.
    double factor = 1;
};

struct CodeList {
    // The member of the site's scoring object that holds this list.
    const char* key;
    std::vector<Code> codes;
};

// clang-format off
const std::map<ScoringList, CodeList>& codeLists() {
    // Built on the first call and kept, so references into it stay valid. The map runs in the
    // order of the enum, whatever the order here. The same code may stand in several lists: "SK"
    // is SACKED for passing, TEAM_SACK for the team defence and SACK for a single defender.
    static const std::map<ScoringList, CodeList> lists{
        {ScoringList::Passing, {"passingScoringRules", {
            {"CPCT", {COMPLETION_RATE}},
            {"PC", {COMPLETION}}, {"PC5", {COMPLETION}, 5}, {"PC10", {COMPLETION}, 10},
            {"PY", {PASS_YARD}}, {"PY5", {PASS_YARD}, 5}, {"PY10", {PASS_YARD}, 10}, {"PY20", {PASS_YARD}, 20},
            {"PY25", {PASS_YARD}, 25}, {"PY50", {PASS_YARD}, 50}, {"PY100", {PASS_YARD}, 100},
            {"P300", {PASS_300}}, {"P350", {PASS_350}}, {"P400", {PASS_400}}, {"2PC", {PASS_CONVERSION}},
            {"PTD", {PASS_TD, PASS_TD_40, PASS_TD_50}}, {"PTD40", {PASS_TD_40, PASS_TD_50}}, {"PTD50", {PASS_TD_50}},
            {"SKD", {SACKED}}, {"SK", {SACKED}}, {"INT", {INTERCEPTED}}, {"INTT", {INTERCEPTED}},
            {"PFUM", {PASS_FUMBLE}}, {"PFUML", {PASS_FUMBLE_LOST}},
        }}},
        {ScoringList::Rushing, {"rushingScoringRules", {
            {"RA", {CARRY}}, {"RA5", {CARRY}, 5}, {"RA10", {CARRY}, 10}, {"RYPA", {YARDS_PER_CARRY}},
            {"RY", {RUSH_YARD}}, {"RY5", {RUSH_YARD}, 5}, {"RY10", {RUSH_YARD}, 10}, {"RY20", {RUSH_YARD}, 20},
            {"RY25", {RUSH_YARD}, 25}, {"RY50", {RUSH_YARD}, 50},
            {"R100", {RUSH_100}}, {"RY100", {RUSH_100}}, {"R150", {RUSH_150}}, {"R200", {RUSH_200}},
            {"RY200", {RUSH_200}}, {"2PR", {RUSH_CONVERSION}},
            {"RTD", {RUSH_TD, RUSH_TD_40, RUSH_TD_50}}, {"RTD40", {RUSH_TD_40, RUSH_TD_50}}, {"RTD50", {RUSH_TD_50}},
            {"RFUM", {RUSH_FUMBLE}}, {"RFUML", {RUSH_FUMBLE_LOST}},
        }}},
        {ScoringList::Receiving, {"receivingScoringRules", {
            {"REC", {CATCH}}, {"REC5", {CATCH}, 5}, {"REC10", {CATCH}, 10}, {"RECS", {CATCH}},
            {"YPC", {YARDS_PER_CATCH}},
            {"REY", {CATCH_YARD}}, {"REY5", {CATCH_YARD}, 5}, {"REY10", {CATCH_YARD}, 10}, {"REY20", {CATCH_YARD}, 20},
            {"REY25", {CATCH_YARD}, 25}, {"REY50", {CATCH_YARD}, 50},
            {"RE100", {CATCH_100}}, {"REY100", {CATCH_100}}, {"RE150", {CATCH_150}}, {"RE200", {CATCH_200}},
            {"REY200", {CATCH_200}}, {"2PRE", {CATCH_CONVERSION}},
            {"RETD", {CATCH_TD, CATCH_TD_40, CATCH_TD_50}}, {"RETD40", {CATCH_TD_40, CATCH_TD_50}},
            {"RETD50", {CATCH_TD_50}},
            {"REFUM", {CATCH_FUMBLE}}, {"REFUML", {CATCH_FUMBLE_LOST}},
        }}},
        {ScoringList::Miscellaneous, {"miscellaneousScoringRules", {
            {"FUM", {PASS_FUMBLE, RUSH_FUMBLE, CATCH_FUMBLE}},
            {"FUML", {PASS_FUMBLE_LOST, RUSH_FUMBLE_LOST, CATCH_FUMBLE_LOST}},
        }}},
        {ScoringList::Kicking, {"kickingScoringRules", {
            {"FG", {FIELD_GOAL, FIELD_GOAL_40, FIELD_GOAL_50}},
            {"FG0", {FIELD_GOAL}}, {"FG40", {FIELD_GOAL_40}}, {"FG50", {FIELD_GOAL_50}},
            {"FGM", {MISS, MISS_40, MISS_50}}, {"FGM0", {MISS}}, {"FGM40", {MISS_40}}, {"FGM50", {MISS_50}},
            {"PAT", {EXTRA_POINT}}, {"PATM", {EXTRA_POINT_MISS}},
        }}},
        {ScoringList::Punting, {"puntingScoringRules", {
            {"PTY", {PUNT_YARD}}, {"PTB", {BLOCKED_PUNT}},
        }}},
        {ScoringList::TeamDefense, {"teamDefenseSpecialTeamsScoringRules", {
            {"DEFT_PD", {TEAM_PASS_DEFENDED}}, {"DEFT_SACK", {TEAM_SACK}}, {"SK", {TEAM_SACK}},
            {"DEFT_INT", {TEAM_INTERCEPTION}}, {"INT", {TEAM_INTERCEPTION}},
            {"DEFT_INT_RETTD", {TEAM_INTERCEPTION_TD}}, {"INTTD", {TEAM_INTERCEPTION_TD}},
            {"DEFT_FUM_FORCE", {TEAM_FORCED_FUMBLE}}, {"FF", {TEAM_FORCED_FUMBLE}},
            {"DEFT_FUM_REC", {TEAM_RECOVERY}}, {"FR", {TEAM_RECOVERY}},
            {"DEFT_FUM_RETTD", {TEAM_RECOVERY_TD}}, {"FRTD", {TEAM_RECOVERY_TD}},
            {"DEFT_BLK_KICK", {BLOCKED_FIELD_GOAL, BLOCKED_PUNT}}, {"BLKK", {BLOCKED_FIELD_GOAL, BLOCKED_PUNT}},
            {"PTB", {BLOCKED_PUNT}}, {"BLKKRTD", {BLOCK_TD}},
            {"DEFT_RET_YDS", {PUNT_RETURN_YARD, KICK_RETURN_YARD}},
            {"PR", {PUNT_RETURN_YARD}}, {"PR10", {PUNT_RETURN_YARD}, 10}, {"PR25", {PUNT_RETURN_YARD}, 25},
            {"KR", {KICK_RETURN_YARD}}, {"KR10", {KICK_RETURN_YARD}, 10}, {"KR25", {KICK_RETURN_YARD}, 25},
            {"DEFRETTD", {PUNT_RETURN_TD, KICK_RETURN_TD}}, {"PRTD", {PUNT_RETURN_TD}}, {"KRTD", {KICK_RETURN_TD}},
            {"DEFT_TO", {TURNOVER}}, {"DEFT_SAFE", {TEAM_SAFETY}}, {"SF", {TEAM_SAFETY}},
            {"DEFT_RUSHYD", {RUSH_YARD_ALLOWED}}, {"DEFT_PASSYD", {PASS_YARD_ALLOWED}}, {"YA", {YARD_ALLOWED}},
            {"YA100", {YARDS_0}}, {"YA199", {YARDS_100}}, {"YA299", {YARDS_200}}, {"YA349", {YARDS_300}},
            {"YA399", {YARDS_350}}, {"YA449", {YARDS_400}}, {"YA499", {YARDS_450}}, {"YA549", {YARDS_500}},
            {"YA550", {YARDS_550}},
            {"PA0", {POINTS_0}}, {"PA1", {POINTS_1}}, {"PA7", {POINTS_7}}, {"PA14", {POINTS_14}}, {"PA18", {POINTS_18}},
            {"PA22", {POINTS_22}}, {"PA28", {POINTS_28}}, {"PA35", {POINTS_35}}, {"PA46", {POINTS_46}},
        }}},
        {ScoringList::DefensivePlayers, {"defensivePlayersScoringRules", {
            {"TK", {TACKLE}}, {"TK3", {TACKLE}, 3}, {"TK5", {TACKLE}, 5}, {"TKS", {TACKLE}}, {"TKA", {ASSIST}},
            {"PD", {PASS_DEFENDED}}, {"SK", {SACK}}, {"INT", {INTERCEPTION}}, {"INTTD", {INTERCEPTION_TD}},
            {"FF", {FORCED_FUMBLE}}, {"FR", {RECOVERY}}, {"FRTD", {RECOVERY_TD}}, {"SF", {SAFETY}},
        }}},
        {ScoringList::HeadCoach, {"headCoachScoringRules", {
            {"TW", {WIN}}, {"TL", {WIN}, 1, -1}, {"PTS", {POINT_SCORED}},
            // The site pays by bands of the margin, and we by the point.
            {"WM25", {MARGIN}, 1, 0.003192848}, {"LM25", {MARGIN}, 1, -0.003192848},
            {"WM20", {MARGIN}, 1, 0.003918495}, {"LM20", {MARGIN}, 1, -0.003918495},
            {"WM15", {MARGIN}, 1, 0.005070994}, {"LM15", {MARGIN}, 1, -0.005070994},
            {"WM10", {MARGIN}, 1, 0.007183908}, {"LM10", {MARGIN}, 1, -0.007183908},
            {"WM5", {MARGIN}, 1, 0.012315271}, {"LM5", {MARGIN}, 1, -0.012315271},
            {"WM1", {MARGIN}, 1, 0.027586207}, {"LM1", {MARGIN}, 1, -0.027586207},
        }}},
    };
    return lists;
}
// clang-format on

const QString& positionTypeOf(ScoringList list) {
    // Has to agree with firstItemOf: the items of a list must lie in the block that belongs to the
    // type returned here.
    switch (list) {
    case ScoringList::TeamDefense: return PositionType::DEFENSE_OR_SPECIAL_TEAM_PLAYER;
    case ScoringList::DefensivePlayers: return PositionType::DEFENSIVE_PLAYER;
    case ScoringList::HeadCoach: return PositionType::COACH;
    // Passing, rushing, receiving, miscellaneous, kicking and punting all count as offensive, so
    // an unknown kicking code concerns a league with any offensive position.
    default: return PositionType::OFFENSIVE_PLAYER;
    }
}

// A type that is none of the three tested gets the offensive block.
Item firstItemOf(const QString& positionType) {
    if (positionType == PositionType::DEFENSE_OR_SPECIAL_TEAM_PLAYER)
        return TEAM_PASS_DEFENDED;
    if (positionType == PositionType::DEFENSIVE_PLAYER)
        return TACKLE;
    return positionType == PositionType::COACH ? WIN : COMPLETION_RATE;
}

} // namespace

// The parentheses matter: they make ITEM_COUNT zeros, whereas braces would make a vector with the
// single element ITEM_COUNT.
ScoringSheet::ScoringSheet() : _points(ITEM_COUNT) {}

void ScoringSheet::add(ScoringList list, const QString& rule, double points) {
    // A value of ScoringList without an entry in the table makes at() throw, so a new list needs
    // one.
    const std::vector<Code>& codes = codeLists().at(list).codes;
    const auto code = std::ranges::find(codes, rule, &Code::rule);
    if (code == codes.end()) {
        // Zero points change no score, so an unknown code that awards none is not worth reporting.
        // Repeats are kept here and dropped in uncountedFor.
        if (std::isfinite(points) && points != 0 && !rule.isEmpty())
            _uncounted.emplace_back(list, rule);
        return;
    }
    // Codes pile up. With "PTD" at 4, "PTD40" at 1 and "PTD50" at 2, a passing touchdown pays 4
    // when short, 4 + 1 = 5 from 40 yards and 4 + 1 + 2 = 7 from 50. Likewise "FUM" adds to
    // whatever "PFUM" has put on PASS_FUMBLE.
    for (const Item item : code->items) {
        // Testing the sum catches points that are not finite as well as an overflow. In either
        // case the item keeps the value it had, so the sheet stays finite throughout.
        if (const double sum = _points[item] + points * code->factor / code->per; std::isfinite(sum))
            _points[item] = sum;
    }
}

void ScoringSheet::addAll(const OrderedJson& scoring) {
    // Adds to what the sheet already holds, so a second call with the same settings would double
    // every item.
    for (const auto& [list, table] : codeLists()) {
        for (const OrderedJson& entry : elements(member(scoring, table.key)))
            add(list, toText(member(entry, "rule")), toNumber(member(entry, "points")));
    }
}

QStringList ScoringSheet::uncountedFor(const LeagueConfiguration& league) const {
    QStringList codes;
    for (const auto& [list, rule] : _uncounted) {
        const auto& positions = league.positions();
        const bool concernsLeague =
            std::ranges::find(positions, positionTypeOf(list), &Position::type) != positions.end();
        // Compares the code alone, so one that is unknown in two lists is named once.
        if (concernsLeague && !codes.contains(rule))
            codes.append(rule);
    }
    return codes;
}

// Covers the positions that the league has at this moment, so they must be set up first, and the
// codes added.
void ScoringSheet::writeTo(LeagueConfiguration& league) const {
    // The span runs from the type's first item to the end of the sheet, not just to the end of the
    // block. For a defensive player it starts at TACKLE and has the coach's items behind it.
    for (int id = 0; id < league.numOfPositions(); ++id)
        ScoringVector::write(league, id, std::span(_points).subspan(firstItemOf(league.getPositionType(id))));
}

} // namespace tessellor::espn
