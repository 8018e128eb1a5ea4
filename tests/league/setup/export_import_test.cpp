/*
 * Exercises the JSON round trip of a league: a set-up is exported, loaded into a cleared league
 * and exported again, and the two documents are compared. The version number given to Import
 * decides how weekly results are read. Damaged parts of a document are dropped or bounded and
 * check() then reports whether the league is usable, while text that is not a JSON object makes
 * Import throw.
 */
#include "platform/json.h"
#include "platform/lists.h"
#include "support/league/league_test.h"

#include <cmath>
#include <stdexcept>

namespace tessellor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ExportImportTest : public LeagueTest {
protected:
    void load(const QString& json, double version = LeagueConfiguration::EXPORT_VERSION) {
        // Clearing first keeps a value left over from an earlier load from passing for one that
        // was read.
        league.clear();
        league.Import(json, version);
    }

    // Text that cannot be parsed gives a null value instead of an exception, so a broken export
    // shows up as a difference or as a failed is_object().
    Json exported() { return parseJson(league.Export().toUtf8()).value_or(Json()); }
};

TEST_F(ExportImportTest, AKeeperLeagueWithResultsSurvives) {
    league.setDefaultData();
    league.setLeagueProvider(LeagueProvider::CBS);
    // A CBS league is locked by default and would then need lineup rows to pass the final check;
    // this test adds none.
    league.setIsLineupOrderLocked(false);
    league.setNflWeek(3);
    league.setNumRegSeasonWeeks(13);
    league.setWeeksPerPlayoffMatchup(2);
    league.setNumPlayoffTeams(4);
    league.setDefaultKeeperRules();
    league.setMaxRosterLimit(5, "6");
    league.turnPositionOff(13);
    league.addStarterMaximum({{1, 2}, 3});
    league.setMatchup(15, 2, {0, 1});
    // Quotes and a backslash need escaping in JSON, and the emoji takes two QString units, so the
    // name covers both escaping and UTF-8 conversion.
    league.getTeam(4)->name = "\"Back\\slash\" 🏈";
    league.setPlayer("77", {"Al Roy", 3, "NE", "77", true, true});
    league.setPlayer("empty3", {"Other QB", 3, "", "empty3"});
    league.setPlayerOnTeam(4, {.playerID = "77", .isKeeper = true, .draftPick = 53, .keeperPick = 29});
    league.setWeeklyResult(1, 4, {.fantasyPoints = 101.25, .winLoss = {WeeklyResults::TIE}});
    league.getPositionDepth(3);
    const std::vector<Team> teams = league.teams();
    const std::vector<ScoringRule> scoring = league.scoringRules();
    // Both exports are taken before the next setter runs, so the parsed copy and the text describe
    // the same league.
    Json before = exported();
    const QString document = league.Export();

    league.setWeeksPerPlayoffMatchup(1);
    load(document);

    EXPECT_EQ(league.changed(), "Import");
    EXPECT_EQ(league.teams(), teams);
    EXPECT_EQ(league.scoringRules(), scoring);
    EXPECT_EQ(league.getKeeperPick(4, 0), 29);
    // Four playoff teams play two rounds of two weeks after 13 regular weeks: 13 + 2 * 2 = 17. The
    // single week per matchup set just before loading would have given 15.
    EXPECT_EQ(league.lastWeek(), 17);
    EXPECT_EQ(league.getWeeklyResult(1, 4).fantasyPoints, 101.25);
    EXPECT_THAT(league.getWeeklyResult(1, 4).winLoss, ElementsAre(0.5));
    // Victory points were never set and must come back as NaN, since 0 would look like a real
    // score. A plain comparison cannot test this because NaN is unequal to itself.
    EXPECT_TRUE(std::isnan(league.getWeeklyResult(1, 4).victoryPoints));
    EXPECT_FALSE(league.hasMatchupList(0));

    // Weeks without a single result, the flex analysis and the marker are not restored; all the rest is.
    Json after = exported();
    for (const char* key : {"weeklyResults", "lineupRecOptimization", "changed"}) {
        before.erase(key);
        after.erase(key);
    }
    // The diff is a list of patch steps, empty when both documents agree; on failure it names the
    // paths that differ.
    EXPECT_EQ(Json::diff(before, after).dump(), "[]");
    EXPECT_TRUE(league.check(LeagueConfiguration::AS_ERROR));
}

TEST_F(ExportImportTest, ResultsAreReadAsTheirVersionWroteThem) {
    // Version 1 holds bare points, with the week as outer and the team as inner index, so 120
    // belongs to week 1, team 2. The null of team 0 still counts as a result that exists.
    load(R"({"weeklyResults": [null, [null, 0, 120]], "scoringRules": [{}, {}, {}, {}, {}, {}]})", 1);
    EXPECT_EQ(league.getWeeklyResult(1, 2).fantasyPoints, 120);
    EXPECT_TRUE(league.hasWeeklyResult(1, 0));
    EXPECT_EQ(league.getScoringRule(6).type, PositionType::COACH);

    const QString records = R"({"weeklyResults": [null, [{"fantasyPoints": "88.5", "winLoss": [1, 0]}]],
                                "matchups": [null, [{"homeTeam": 0, "awayTeam": 1}]]})";
    load(records, 1.1);
    EXPECT_THAT(league.getWeeklyResult(1, 0).winLoss, ElementsAre(1, 0));
    // The same text reads differently by version: 1.1 keeps both outcomes, while 1.2 cuts them to
    // the team's number of matchups, here one. Points written as a string are read as a number.
    load(records, 1.2);
    EXPECT_THAT(league.getWeeklyResult(1, 0).winLoss, ElementsAre(1));
    EXPECT_EQ(league.getWeeklyResult(1, 0).fantasyPoints, 88.5);
    // Results of a version that is not known are dropped rather than read by the nearest one. NaN
    // belongs here because it fails every comparison with a number.
    for (const double unknown : {1.15, 0.9, NaN}) {
        load(records, unknown);
        EXPECT_THAT(league.weeklyResults(), IsEmpty());
    }
}

/// A CBS league keeps its locked starters in their own slots, by the site's rows. Rows that a stored set-up lacks or
/// leaves empty, that are damaged, that are more than a site gives or that do not fit its slots are none of them taken,
/// and the league asks to be loaded again; the rest of the set-up is as it was stored.
TEST_F(ExportImportTest, StoredRowsThatDoNotFitTheSlotsAskForAFreshLoad) {
    league.setDefaultData();
    league.setLeagueProvider(LeagueProvider::CBS);
    ASSERT_TRUE(league.isLineupOrderLocked());
    std::vector<LineupSlot> compositions;
    for (const LineupSlot& slot : league.lineupRequirements()) {
        if (!contains(compositions, slot))
            compositions.push_back(slot);
    }
    // Builds one row per distinct slot, with the number of such slots as its maximum: a slot that
    // occurs twice gives one row with maximum 2.
    for (const LineupSlot& slot : compositions)
        league.addLineupRow({slot, static_cast<int>(std::ranges::count(league.lineupRequirements(), slot))});
    // Position of the slot with the most choices, the first one on a tie. Rows were added in the
    // same order, so it also indexes the stored rows.
    const int flex =
        static_cast<int>(std::ranges::max_element(compositions, {}, &LineupSlot::size) - compositions.begin());
    ASSERT_GT(compositions[flex].size(), 1U);
    const std::vector<LineupRow> rows = league.lineupRows();
    Json stored = exported();
    // The undamaged league has to pass, or the failures expected below would prove nothing about
    // the rows.
    ASSERT_TRUE(league.check(LeagueConfiguration::AS_ERROR));

    const auto row = [](const Json& positionIDs, const Json& maximum) {
        return Json{{"positionIDs", positionIDs}, {"maximum", maximum}};
    };
    // Works on a copy of the list, so each case damages only the first row and the stored document
    // stays whole.
    const auto withRow = [&](const Json& changed) {
        Json list = stored["lineupRows"];
        list[0] = changed;
        return list;
    };
    // These three lists have well-formed rows that are wrong as a whole: the fixed slots have no
    // row, there are 300 rows too many, or no row allows a starter.
    Json onlyFlex = Json::array({stored["lineupRows"][flex]});
    Json manyFlex = stored["lineupRows"];
    for (int copy = 0; copy < 300; ++copy)
        manyFlex.push_back(stored["lineupRows"][flex]);
    Json none = stored["lineupRows"];
    for (Json& each : none)
        each["maximum"] = 0;
    const Json firstIDs = stored["lineupRows"][0]["positionIDs"];
    // The first six are not lists of rows at all. The next six spoil one row: IDs that are not a
    // list, a negative maximum, an unknown position, a maximum beyond the range of int, no
    // position, and a fraction.
    const std::vector<Json> damaged{Json(),
                                    Json("abc"),
                                    Json(5),
                                    Json::object(),
                                    Json::array({1, 2}),
                                    Json::array({Json()}),
                                    withRow(row("3", 1)),
                                    withRow(row(firstIDs, -1)),
                                    withRow(row(Json::array({99}), 1)),
                                    withRow(row(firstIDs, 1e12)),
                                    withRow(row(Json::array(), 1)),
                                    withRow(row(firstIDs, 1.5)),
                                    onlyFlex,
                                    none,
                                    Json::array(),
                                    manyFlex};
    // Runs one step past the list on purpose; that last round removes the key altogether.
    for (std::size_t index = 0; index <= damaged.size(); ++index) {
        SCOPED_TRACE(index);
        Json document = stored;
        if (index < damaged.size())
            document["lineupRows"] = damaged[index];
        else
            document.erase("lineupRows");
        load(QString::fromStdString(document.dump()));
        // Drops whatever loading has reported, so the single error counted below comes from
        // check().
        utility.forget();
        EXPECT_FALSE(league.check(LeagueConfiguration::AS_ERROR));
        ASSERT_EQ(utility.errors.size(), 1U);
        EXPECT_EQ(utility.errors[0].id, "LC-108");

        Json expected = stored;
        Json after = exported();
        // Besides the rows, these keys differ even after an intact load, so they are left out of
        // the comparison.
        for (const char* key : {"lineupRows", "lineupRecOptimization", "changed", "weeklyResults"}) {
            expected.erase(key);
            after.erase(key);
        }
        EXPECT_EQ(Json::diff(expected, after).dump(), "[]");
    }

    // The stored rows themselves load, and where no lineup order is locked none are needed.
    load(QString::fromStdString(stored.dump()));
    EXPECT_EQ(league.lineupRows(), rows);
    EXPECT_TRUE(league.check(LeagueConfiguration::AS_ERROR));
    // Without the lock, a missing key and an empty list must both pass.
    stored.erase("lineupRows");
    stored["isLineupOrderLocked"] = false;
    load(QString::fromStdString(stored.dump()));
    EXPECT_TRUE(league.check(LeagueConfiguration::AS_ERROR));
    stored["lineupRows"] = Json::array();
    load(QString::fromStdString(stored.dump()));
    EXPECT_TRUE(league.check(LeagueConfiguration::AS_ERROR));
}

TEST_F(ExportImportTest, AHostileDocumentDoesNoHarm) {
    // The values have the wrong type, point nowhere or exceed int, as 4e9 does. Of the four slots
    // only the third survives, reduced from [0, -1] to position 0.
    load(R"({"leagueProvider": "Manual", "numRegSeasonWeeks": -1, "lastWeek": 5, "teams": [7, null, {"roster": 3}],
             "positions": [{}], "posIdMap": [99], "lineupRequirements": [[], [4e9], [0, -1], "x"], "Players": []})");
    // The negative season length becomes MAX_COUNT, and the last week is derived from that; the 5
    // in the document is not taken.
    EXPECT_EQ(league.lastWeek(), LeagueConfiguration::MAX_COUNT);
    EXPECT_THAT(league.lineupRequirements(), ElementsAre(LineupSlot{0}));
    EXPECT_EQ(league.getBaseProviderPosId(0), 0);
    EXPECT_TRUE(exported().is_object());
    EXPECT_FALSE(league.check(LeagueConfiguration::AS_ERROR));

    // The broken text names CBS before it ends, so the provider checked below shows that a failed
    // import changes nothing.
    EXPECT_THROW(league.Import(R"({"leagueProvider": "CBS", )", 1.5), std::runtime_error);
    EXPECT_THROW(league.Import("[]", 1.5), std::runtime_error);
    EXPECT_EQ(league.leagueProvider(), "Manual");
}

} // namespace
} // namespace tessellor
