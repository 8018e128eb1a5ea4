/*
 * Turns Yahoo's scoring categories and their points into one vector of item points for each
 * position type, and names the categories that find no place there. Both public functions rest on
 * the same tables, which lead from Yahoo's position type and a category name to the items that get
 * the points. Since uncountedCategories looks names up just as addPoints does, a name added to a
 * table is both counted and dropped from the list of uncounted ones. Nothing but the constant
 * tables is shared between calls.
 */
#include "sites/yahoo/scoring.h"

#include "league/setup/enumerations.h"
#include "sites/scoring_vector.h"

#include <algorithm>
#include <iterator>

namespace tessellor::yahoo {

namespace {

/// An item of a scoring vector that a category's points go to. Where Yahoo's bands and ours differ, the item gets the
/// share of its own band that the category covers.
struct Target {
    // Index into the vector of the table's positionType; the same number means another thing in
    // another type's vector.
    int item;
    double share = 1;
};

// Two of Yahoo's types may feed one vector: "O" and "K" both add to that of the offensive players,
// where "O" uses items up to 37 and "K" those from 40 to 47.
struct CategoryTable {
    QString positionType;
    QString whose; ///< Whose points the categories move, in words.
    std::map<QString, std::vector<Target>> targetsByName;
};

// clang-format off
/// By Yahoo's `position_type`.
const std::map<QString, CategoryTable>& categoryTables() {
    // Categories may overlap on an item, and their points then add up. With 4 points for "Passing
    // Touchdowns" and 2 for "40+ Yard Passing Touchdowns", item 7 gets 4 and items 8 and 9 get 6
    // each. Where several categories share one item, their shares sum to 1: field goals worth 3, 3
    // and 4 points in the bands below 40 yards give item 40 the value 1.5 + 0.75 + 1 = 3.25.
    static const std::map<QString, CategoryTable> tables{
        {"O", {PositionType::OFFENSIVE_PLAYER, "offensive players", {
            {"Completions",                   {{1}}},
            {"Passing Yards",                 {{2}}},
            {"Passing Touchdowns",            {{7}, {8}, {9}}},
            {"40+ Yard Passing Touchdowns",   {{8}, {9}}},
            {"Sacks",                         {{10}}},
            {"Interceptions",                 {{11}}},
            {"Rushing Attempts",              {{14}}},
            {"Rushing Yards",                 {{16}}},
            {"Rushing Touchdowns",            {{21}, {22}, {23}}},
            {"40+ Yard Rushing Touchdowns",   {{22}, {23}}},
            {"Receptions",                    {{26}}},
            {"Reception Yards",               {{28}}},
            {"Receiving Yards",               {{28}}},
            {"Reception Touchdowns",          {{33}, {34}, {35}}},
            {"Receiving Touchdowns",          {{33}, {34}, {35}}},
            {"40+ Yard Reception Touchdowns", {{34}, {35}}},
            {"40+ Yard Receiving Touchdowns", {{34}, {35}}},
            {"2-Point Conversions",           {{6}, {20}, {32}}},
            {"Fumbles",                       {{12}, {24}, {36}}},
            {"Fumbles Lost",                  {{13}, {25}, {37}}},
        }}},
        {"K", {PositionType::OFFENSIVE_PLAYER, "kickers", {
            {"Field Goals 0-19 Yards",         {{40, 0.5}}},
            {"Field Goals 20-29 Yards",        {{40, 0.25}}},
            {"Field Goals 30-39 Yards",        {{40, 0.25}}},
            {"Field Goals 40-49 Yards",        {{41}}},
            {"Field Goals 50+ Yards",          {{42}}},
            {"Field Goals Missed 0-19 Yards",  {{43, 0.5}}},
            {"Field Goals Missed 20-29 Yards", {{43, 0.25}}},
            {"Field Goals Missed 30-39 Yards", {{43, 0.25}}},
            {"Field Goals Missed 40-49 Yards", {{44}}},
            {"Field Goals Missed 50+ Yards",   {{45}}},
            {"Point After Attempt Made",       {{46}}},
            {"Point After Attempt Missed",     {{47}}},
        }}},
        {"DT", {PositionType::DEFENSE_OR_SPECIAL_TEAM_PLAYER, "team defences", {
            {"Sack",                               {{1}}},
            {"Interception",                       {{2}}},
            {"Fumble Recovery",                    {{5}}},
            {"Touchdown",                          {{3}, {6}, {9}}},
            {"Block Kick",                         {{7}, {8}}},
            {"Return Yards",                       {{10}, {12}}},
            {"Kickoff and Punt Return Touchdowns", {{11}, {13}}},
            {"Safety",                             {{15}}},
            {"Defensive Yards Allowed 0-99",       {{19}}},
            {"Defensive Yards Allowed 100-199",    {{20}}},
            {"Defensive Yards Allowed 200-299",    {{21}}},
            {"Defensive Yards Allowed 300-399",    {{22}, {23}}},
            {"Defensive Yards Allowed 400-499",    {{24}, {25}}},
            {"Defensive Yards Allowed 500+",       {{26}, {27}}},
            {"Points Allowed 0 points",            {{28}}},
            {"Points Allowed 1-6 points",          {{29}}},
            {"Points Allowed 7-13 points",         {{30}}},
            {"Points Allowed 14-20 points",        {{31}, {32, 0.75}}},
            {"Points Allowed 21-27 points",        {{32, 0.25}, {33}}},
            {"Points Allowed 28-34 points",        {{34}}},
            {"Points Allowed 35+ points",          {{35}, {36}}},
        }}},
        {"DP", {PositionType::DEFENSIVE_PLAYER, "defensive players", {
            {"Tackle Solo",         {{0}}},
            {"Tackle Assist",       {{1}}},
            {"Pass Defended",       {{2}}},
            {"Sack",                {{3}}},
            {"Interception",        {{4}}},
            {"Fumble Force",        {{6}}},
            {"Fumble Recovery",     {{7}}},
            {"Defensive Touchdown", {{5}, {8}}},
            {"Safety",              {{9}}},
        }}},
    };
    return tables;
}
// clang-format on

/// Yahoo's position types whose points the category moves.
QStringList scoredTypes(const StatCategory& category) {
    // An empty list makes both callers pass over a category that is only displayed.
    if (category.is_only_display_stat)
        return {};
    // The category's own position_type is merely the fallback for an answer that lists no scored
    // types.
    return category.scoredPositionTypes.isEmpty() ? QStringList{category.position_type} : category.scoredPositionTypes;
}

// Null for a type without a table. The pointer leads into the static map, so it stays valid after
// the call.
const CategoryTable* tableOf(const QString& yahooType) {
    const auto table = categoryTables().find(yahooType);
    return table == categoryTables().end() ? nullptr : &table->second;
}

// Adds to what is there, so the vectors must already have their full length: items are indexed
// without a check. A type or name that the tables lack is passed over silently;
// uncountedCategories is what reports it.
void addPoints(ScoringByType& scoring, const StatCategory& category, double points) {
    for (const QString& yahooType : scoredTypes(category)) {
        const CategoryTable* table = tableOf(yahooType);
        if (!table)
            continue;
        if (const auto targets = table->targetsByName.find(category.name); targets != table->targetsByName.end()) {
            for (const Target& target : targets->second)
                scoring[table->positionType][target.item] += points * target.share;
        }
    }
}

} // namespace

ScoringByType convertScoring(const std::vector<StatCategory>& categories, const std::vector<StatModifier>& modifiers) {
    std::vector<StatCategory> scored;
    // Display-only categories go first, because the match by place below compares the modifiers
    // with the scored categories alone.
    std::ranges::remove_copy_if(categories, std::back_inserter(scored), &StatCategory::is_only_display_stat);
    std::map<QString, double> pointsByStatID;
    // If a stat ID occurs twice, the later modifier wins.
    for (const StatModifier& modifier : modifiers)
        pointsByStatID[modifier.stat_id] = modifier.value;

    ScoringByType scoring;
    // Every legal type gets its vector, even if no category touches it, so callers find an entry
    // of zeros rather than none.
    for (const QString& positionType : PositionType::LEGAL_VALUES)
        scoring[positionType] = ScoringVector::zeros(positionType);

    // A modifier with the category's own stat ID takes precedence over its place. If the second of
    // three scored categories has no such modifier, it takes the value of the second of three
    // modifiers; with only two modifiers the function throws. The size test also keeps
    // modifiers[place] within bounds.
    for (std::size_t place = 0; place < scored.size(); ++place) {
        const StatCategory& category = scored[place];
        if (const auto own = pointsByStatID.find(category.stat_id); own != pointsByStatID.end())
            addPoints(scoring, category, own->second);
        else if (modifiers.size() >= scored.size()) // Only then can the two lists be taken to run in step.
            addPoints(scoring, category, modifiers[place].value);
        else
            throw AssemblyError("No points are given for " + category.name);
    }
    return scoring;
}

QStringList uncountedCategories(const std::vector<StatCategory>& categories,
                                const std::vector<StatModifier>& modifiers) {
    // A category without a modifier of its own counts as awarding points, since convertScoring may
    // still find its points by place. Only an explicit value of 0 rules it out.
    const auto awardsPoints = [&](const StatCategory& category) {
        const auto own = std::ranges::find(modifiers, category.stat_id, &StatModifier::stat_id);
        return own == modifiers.end() || own->value != 0;
    };
    QStringList uncounted;
    for (const StatCategory& category : categories) {
        // Each type is judged by itself, so one category can be counted for one type and listed
        // for another.
        for (const QString& yahooType : awardsPoints(category) ? scoredTypes(category) : QStringList()) {
            const CategoryTable* table = tableOf(yahooType);
            if (table && table->targetsByName.contains(category.name))
                continue;
            // "Block Kick" is counted for the team defences, and only the defensive players' blocks go uncounted.
            const QString name = table ? category.name + " (" + table->whose + ')' : category.name;
            // The comparison is by the finished label: the same name under two known types gives
            // two entries, while under two types without a table it gives one.
            if (!uncounted.contains(name))
                uncounted.append(name);
        }
    }
    return uncounted;
}

} // namespace tessellor::yahoo
