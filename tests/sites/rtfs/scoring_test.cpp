/*
 * Turns scoring rules in the site's XML into points per item and checks the result. The first test
 * goes through a table: for each case it gives an emptied league one position, wraps the rule's
 * attributes in a minimal document and passes the parsed scoring to rtfs::applyScoring, which
 * writes into the league. The second test puts six rules into one document and looks at the names
 * that applyScoring returns.
 */
#include "sites/rtfs/scoring.h"

#include "support/league/league_test.h"
#include "support/sites/league_summary.h"

#include <map>

namespace tessellor {
namespace {

// The league knows the position by the first name, while appliesTo goes into the rule's "for"
// element. They differ where the rule names a group, as with TMQB under Flex or LB under DFlex.
struct Case {
    const char* position;
    const char* appliesTo;
    const char* attributes;
    std::map<int, double> items; ///< All others are 0.
};

// An empty map means that the rule must leave the position without points: DEF-ST-SAFETY gives ST
// two points at item 15 but gives DEF nothing. The rate 12.0 / 299 is about 0.0401, close to the
// plain 1 / 25 of the rule. With an initial of 0 the same rule gives that rate alone, without the
// points at items 3 to 5.
const Case CASES[] = {
    {"QB",
     "QB",
     R"(type="FORMULA" statistic="PASS-YDS" interval="25" interval-pts="1")",
     {{2, 12.0 / 299}, {3, 0.98}, {4, 0.98}, {5, 2}}},
    {"QB",
     "QB",
     R"(type="FORMULA" category="PASSING" statistic="YARDS" initial="0" interval="25" interval-pts="1")",
     {{2, 12.0 / 299}}},
    {"QB", "QB", R"(type="FORMULA" statistic="PASS-YDS" initial="300" points="3")", {{3, 3}, {4, 3}, {5, 3}}},
    {"TMQB", "Flex", R"(type="FORMULA" statistic="PASS-TD" interval="1" interval-pts="4")", {{7, 4}, {8, 4}, {9, 4}}},
    {"QB",
     "OFlex",
     R"(type="FORMULA" statistic="PASS-TD-LEN" initial="40" interval="10" interval-pts="1" points="2")",
     {{8, 2.45}, {9, 5.5}}},
    {"QB", "QB", R"(type="RANGE" statistic="PASS-TD" initial="1" end="10" points="9")", {{7, 2}, {8, 2}, {9, 2}}},
    {"QB", "QB", R"(statistic="RUSH-PASS-REC-YDS" points="0.04")", {{2, 0.04}, {16, 0.04}, {28, 0.04}}},
    {"K", "Flex", R"(statistic="FUM" points="-1")", {}},
    {"DEF",
     "DEF",
     R"(type="RANGE" statistic="PTS-ALLOWED" initial="0" end="10" points="7")",
     {{28, 7}, {29, 7}, {30, 3.5}}},
    {"DEF", "DEF", R"(statistic="DEF-ST-SAFETY" points="2")", {}},
    {"ST", "ST", R"(statistic="DEF-ST-SAFETY" points="2")", {{15, 2}}},
    {"ST", "ST", R"(statistic="SACKS" points="1")", {}},
    {"LB", "DFlex", R"(statistic="SACKS" points="3")", {{3, 3}}},
    {"HC", "HC", R"(statistic="PTS-SCORED" points="0.5")", {{1, 0.5}}},
    {"HC", "HC", R"(statistic="MARGIN-VICTORY" points="1")", {{2, 1}}},
};

using RtfsScoring = LeagueTest;

TEST_F(RtfsScoring, ARuleGivesTheItemsThatItCovers) {
    const std::map<QString, QString> types{{"DEF", PositionType::DEFENSE_OR_SPECIAL_TEAM_PLAYER},
                                           {"ST", PositionType::DEFENSE_OR_SPECIAL_TEAM_PLAYER},
                                           {"LB", PositionType::DEFENSIVE_PLAYER},
                                           {"HC", PositionType::COACH}};
    for (const auto& [position, appliesTo, attributes, expected] : CASES) {
        SCOPED_TRACE(std::string(position) + ": " + attributes);
        league.clear();
        // QB, TMQB and K are missing from the map and so become offensive players.
        league.addPosition({position, types.contains(position) ? types.at(position) : PositionType::OFFENSIVE_PLAYER});
        const QByteArray answer = QByteArray("<root><league-rules><scoring><rule ") + attributes + "><for position='" +
                                  appliesTo + "'/></rule></scoring></league-rules></root>";
        rtfs::applyScoring(league, rtfs::parseRulesXML(answer).value().scoring);

        expectItems(position, expected);
    }
}

TEST_F(RtfsScoring, NamesTheRulesThatReachNoItem) {
    league.addPosition({"QB", PositionType::OFFENSIVE_PLAYER});
    league.addPosition({"K", PositionType::OFFENSIVE_PLAYER});
    league.addPosition({"DEF", PositionType::DEFENSE_OR_SPECIAL_TEAM_PLAYER});
    const QByteArray answer = R"(<root><league-rules><scoring>
        <rule statistic="PASS-YDS" points="0.04"><for position="QB"/></rule>
        <rule category="PASSING" statistic="INCOMPLETIONS" points="-1"><for position="QB"/></rule>
        <rule statistic="FIRST-DOWNS" points="0.5"><for position="OFlex"/></rule>
        <rule statistic="TACKLES" points="1"><for position="LB"/></rule>
        <rule statistic="DEF-ST-SAFETY" points="2"><for position="DEF"/></rule>
        <rule category="PASSING" statistic="INCOMPLETIONS" points="-1"><for position="K"/></rule>
        </scoring></league-rules></root>)";
    // Two rules share the name PASSING-INCOMPLETIONS, yet it is listed once, and the names keep
    // the order of the document. TACKLES is not listed: it is for LB, a position that this league
    // does not have.
    EXPECT_EQ(rtfs::applyScoring(league, rtfs::parseRulesXML(answer).value().scoring),
              QStringList({"PASSING-INCOMPLETIONS", "FIRST-DOWNS", "DEF-ST-SAFETY"}));
    expectItems("QB", {{2, 0.04}});
}

} // namespace
} // namespace tessellor
