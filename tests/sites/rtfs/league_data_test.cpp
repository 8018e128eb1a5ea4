// What the answers write into the league set-up, without a client.

#include "sites/rtfs/draft.h"
#include "sites/rtfs/league_settings.h"
#include "sites/rtfs/scores.h"
#include "sites/rtfs/site_index.h"
#include "support/league/league_test.h"
#include "support/sites/league_summary.h"

#include <gmock/gmock.h>

namespace tessellor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Feeds short XML texts to the parsers and hands the results to the functions that fill the
// league. begin() has to come first in each case, since it empties the league and builds the index
// that the scores, rosters and draft use to turn site IDs into team numbers and player IDs.
// Rosters and available players add to that index, so a draft that names players must be read
// after them.
class RtfsLeagueData : public LeagueTest {
protected:
    static QByteArray document(const QByteArray& content) { return "<root>" + content + "</root>"; }
    // The value goes between single quotes unescaped, so it must not hold a quote or markup.
    static QByteArray rule(const QByteArray& name, const QByteArray& value) {
        return "<rule name='" + name + "' value='" + value + "'/>";
    }
    /// The site's IDs are "t0", "t1" and so on.
    static QByteArray teamsXml(int count, int first = 0) {
        // Starting at another number lets two calls share one league: teamsXml(2) gives t0 and t1,
        // and teamsXml(3, 2) goes on with t2 to t4.
        QByteArray xml;
        for (int team = first; team < first + count; ++team)
            xml += "<team id='t" + QByteArray::number(team) + "' name='T" + QByteArray::number(team) + "'/>";
        return xml;
    }

    void begin(const QByteArray& standingsXml, const QByteArray& rulesXml, int week = 3) {
        league.clear();
        // Set after clear() and before any answer is applied, since what is kept of the scores
        // depends on the week.
        league.setNflWeek(week);
        const auto standings =
            rtfs::parseStandingsXML(document("<league-standings>" + standingsXml + "</league-standings>")).value();
        // The second team is the user's, so myTeamID() is 1 wherever the standings list t1 second.
        // The rules need that number, so the index is built before them.
        index = rtfs::SiteIndex(standings, "t1");
        rtfs::applyStandings(league, standings);
        const auto rules = rtfs::parseRulesXML(document("<league-rules>" + rulesXml + "</league-rules>")).value();
        rtfs::applyRules(league, rules, index.myTeamID());
    }
    void readScores(const QByteArray& xml) {
        // Here and in the other readers value() throws when the text cannot be parsed, so a typing
        // error in a test fails at once.
        rtfs::applyScores(league, rtfs::parseFantasyScoresXML(document(xml)).value(), index);
    }
    rtfs::RosterSizes readRosters(const QByteArray& xml) {
        return rtfs::applyRosters(league, rtfs::parseRostersXML(document(xml)).value(), {}, index);
    }
    rtfs::LoadedDraft readDraft(const QByteArray& xml, rtfs::RosterSizes sizes = {0, 0}) {
        return rtfs::applyDraft(league, rtfs::parseDraftXML(document(xml)).value(), index, sizes);
    }

    // Puts the first playoff week at 14.
    const QByteArray thirteenWeeks = rule("regular-season-weeks", "13");
    rtfs::SiteIndex index;
};

TEST_F(RtfsLeagueData, DivisionsOfUnequalSizeAreDropped) {
    // Two teams against three: the divisions go, but their teams stay, and the last of them falls
    // into division 0.
    begin("<division name='A'>" + teamsXml(2) + "</division><division name='B'>" + teamsXml(3, 2) + "</division>", "");
    EXPECT_THAT(league.divisionNames(), IsEmpty());
    EXPECT_EQ(league.getTeam(4)->divisionID, 0);
    EXPECT_EQ(league.myTeamID(), 1);
    EXPECT_THAT(league.waiverRules().calendar, IsEmpty());
}

TEST_F(RtfsLeagueData, ThePlayoffTeamsFollowFromTheWeeksUnlessTheSitesTotalFitsThem) {
    const struct {
        int teams;
        const char* weeks;
        const char* total;
        // With ten teams, two weeks make 4 playoff teams and three weeks make 6. A total of 8
        // needs three rounds and replaces the 6, while 4 would need only two and is ignored. The
        // league's size is a limit as well: two teams give 2. A negative number of weeks gives 1,
        // even beside a total of two billion.
        int expected;
    } cases[] = {{10, "2", "", 4},  {2, "2", "", 2},    {10, "1", "2", 1},          {10, "3", "8", 8},
                 {10, "3", "4", 6}, {14, "99", "", 12}, {10, "-1", "2000000000", 1}};
    for (const auto& [teams, weeks, total, expected] : cases) {
        begin(teamsXml(teams),
              thirteenWeeks + rule("playoff-weeks", weeks) + "<playoffs total-teams='" + total + "'/>");
        EXPECT_EQ(league.numPlayoffTeams(), expected) << weeks << " weeks, total " << total;
    }
}

TEST_F(RtfsLeagueData, VictoryPointsGoByThirds) {
    begin(teamsXml(8), rule("standings", "victory-points"));
    // Eight teams do not divide by three: two places earn 2 points, three earn 1 and three earn
    // none.
    EXPECT_THAT(league.victoryPointRules().pointsPerRank, ElementsAre(2, 2, 1, 1, 1, 0, 0, 0));
    EXPECT_EQ(league.victoryPointRules().pointsPerWin, 2);
}

// A small lineup with the odd cases in it: a quarterback who stands for a whole team, a position
// with a maximum of 0, a flex row and a row for the whole offence. The minimums add up to the six
// starters, so no slot is left to fill. The four roster places are what later tests measure
// rosters and draft rounds against.
const QByteArray MIXED_LINEUP = R"(
    <roster max-players="4"><limit position="QB" team-player="1"/></roster>
    <lineup max-starters="6" max-defensive-starters="0">
        <row position="QB" min="1"/><row position="P" min="0" max="0"/><row position="WR" min="1" max="1"/>
        <row position="OFlex" min="1"/><row position="K" min="1"/><row position="D/ST" min="1"/><row position="Off" min="1"/>
        <offensive-flex-eligible position="QB"/><offensive-flex-eligible position="WR"/>
    </lineup>)";

TEST_F(RtfsLeagueData, EachNameInTheLineupMakesOnePosition) {
    begin(teamsXml(2), MIXED_LINEUP);
    // P may have no starter and makes no position. OFlex makes none either, but only the slot that
    // takes position 0 or 1.
    EXPECT_THAT(positionNames(), ElementsAre("TMQB", "WR", "K", "D/ST", "OFF"));
    EXPECT_EQ(league.getBaseProviderPosId(3), StandardPosition::DEF_ST);
    EXPECT_THAT(league.lineupRequirements(), ElementsAre(LineupSlot{0}, LineupSlot{1}, LineupSlot{0, 1}, LineupSlot{2},
                                                         LineupSlot{3}, LineupSlot{4}));
}

TEST_F(RtfsLeagueData, RowsBesideTheFlexRowsKeepTheirMaximumWithThem) {
    // Nineteen starters less nine on defence leave ten for the offence. Its minimums, with the
    // flex and the kicker, take eight, so two more slots are made from the room between minimum
    // and maximum: RB/WR and RB/TE. On defence the minimums take seven of nine, which adds DL/LB
    // and DL/DB.
    begin(teamsXml(2), R"(
    <roster max-players="24"/>
    <lineup max-starters="19" max-defensive-starters="9">
        <row position="QB" min="1"/><row position="RB" min="2" max="3"/><row position="WR" min="2" max="3"/>
        <row position="TE" min="1" max="2"/><row position="OFlex" min="1"/><row position="K" min="1"/>
        <row position="DL" min="2" max="3"/><row position="LB" min="2" max="3"/><row position="DB" min="2" max="3"/>
        <row position="DFlex" min="1"/>
        <offensive-flex-eligible position="RB"/><offensive-flex-eligible position="WR"/>
        <offensive-flex-eligible position="TE"/>
        <defensive-flex-eligible position="DL"/><defensive-flex-eligible position="LB"/>
        <defensive-flex-eligible position="DB"/>
    </lineup>)");
    EXPECT_THAT(lineupSlotNames(), ElementsAre("QB", "RB", "RB", "WR", "WR", "RB/WR", "TE", "RB/TE", "RB/WR/TE", "K",
                                               "DL", "DL", "LB", "LB", "DL/LB", "DB", "DB", "DL/DB", "DL/LB/DB"));
    // A back fits five slots, two of his own and three shared, but may fill only his 3 plus the
    // flex, so a limit of 4 is needed. WR fits four slots, which equals 3 + 1, and needs none. The
    // same holds for DL against LB and DB.
    EXPECT_THAT(starterMaximumNames(), ElementsAre("RB 4", "DL 4"));
}

TEST_F(RtfsLeagueData, PlayersWithoutAStatsIdAreNamedByPositionAndTeam) {
    // The lineup decides which positions exist, so it has to be applied before the players. P is
    // not among them, and player 5 therefore gets no ID.
    begin(teamsXml(2), MIXED_LINEUP);
    const auto available = rtfs::parseAvailablePlayersXML(document(R"(<available-players>
        <p rtfs-id="1" position="K" nfl-team="GNB" stats-id="0"/>
        <p rtfs-id="2" position="QB" nfl-team="KAN" stats-id="55" team-player="true"/>
        <p rtfs-id="3" position="D/ST" nfl-team="NWE"/><p rtfs-id="4" position="Off" nfl-team="NWE"/>
        <p rtfs-id="5" position="P" stats-id="66"/></available-players>)"));
    rtfs::applyAvailablePlayers(league, available.value(), {}, index);
    // Team t1 has an empty roster, which makes the smallest size 0. The team "gone" is not in the
    // standings, so its player is left out and gets no ID.
    const rtfs::RosterSizes sizes = readRosters(R"(
        <roster team-id="t0"><p rtfs-id="6" position="WR" nfl-team="GNB" name="Al One"/>
            <p rtfs-id="7" position="WR" nfl-team="GNB" name="Bo Van Two" starter="true" final="true" points="7.5"/>
            <p position="WR" stats-id="1"/><p rtfs-id="" position="WR" stats-id="2" starter="true"/></roster>
        <roster team-id="t1"/><roster team-id="gone"><p rtfs-id="8" position="WR" stats-id="88"/></roster>)");

    QStringList ids;
    for (int rtfsID = 1; rtfsID <= 8; ++rtfsID)
        ids.append(index.rtfsToPlayerId(QString::number(rtfsID), {}));
    // A stats ID of 0 counts as none, and a team quarterback goes by his team even though his row
    // has one. A defence is just the team's number. The second WR from team 9 finds WR-9 taken, so
    // his name is added to keep the two apart, with its first space dropped.
    EXPECT_THAT(ids, ElementsAre("K-9", "TMQB-12", "17", "OFF-17", "", "WR-9", "WR-9BoVan Two", ""));
    // Rows without a site ID are places that nobody holds.
    EXPECT_EQ(std::pair(sizes.smallest, sizes.largest), std::pair(0, 2));
    EXPECT_EQ(league.getTeamRoster(0).size(), 2);
    // The first lineup entry is Al One, so 1 is the second player. His final score locks him in
    // place.
    const LineupInfo& entry = league.getLineup(0, 1);
    EXPECT_TRUE(entry.isStarter && entry.isLocked);
    EXPECT_EQ(entry.accuredFantasyPoints, 7.5);
}

TEST_F(RtfsLeagueData, TheTeamsThatMovedAreKnownByTheirNewNames) {
    begin(teamsXml(2), MIXED_LINEUP);
    // LV and LVR must both lead to team 13, or a defence and a kicker of the same club would end
    // up under different teams.
    const auto available = rtfs::parseAvailablePlayersXML(document(R"(<available-players>
        <p rtfs-id="1" position="D/ST" nfl-team="LV"/><p rtfs-id="2" position="K" nfl-team="LAC"/>
        <p rtfs-id="3" position="K" nfl-team="LVR"/><p rtfs-id="4" position="D/ST" nfl-team="LAR"/>
        </available-players>)"));
    rtfs::applyAvailablePlayers(league, available.value(), {}, index);

    QStringList ids;
    for (int rtfsID = 1; rtfsID <= 4; ++rtfsID)
        ids.append(index.rtfsToPlayerId(QString::number(rtfsID), {}));
    EXPECT_THAT(ids, ElementsAre("13", "K-24", "K-13", "14"));
}

TEST_F(RtfsLeagueData, AGameIsDecidedByItsWinnerThenItsScoresThenItsTieBreaks) {
    // A winner-id of 0 names nobody, so the scores decide, 101.5 to 99 for the away team. A named
    // winner comes before the scores: t1 wins with 99. Without scores the tie-break decides, and
    // with nothing to go by each side gets half a win. A game that is not final gives no result,
    // even with a winner named.
    const std::pair<const char*, std::vector<double>> cases[] = {
        {"final='true' winner-id='0' away-score='101.5' home-score='99'", {1}},
        {"final='true' winner-id='t1' away-score='101.5' home-score='99'", {0}},
        {"final='true' winner-id='0' home-tie-break='2'", {0}},
        {"final='true' winner-id='0'", {0.5}},
        {"final='false' winner-id='t0'", {}},
    };
    for (const auto& [attributes, away] : cases) {
        begin(teamsXml(2), thirteenWeeks);
        readScores(QByteArray("<fantasy-scores nfl-week='1'><fantasy-game away-id='t0' home-id='t1' ") + attributes +
                   "/></fantasy-scores>");
        EXPECT_EQ(league.getWeeklyResult(1, 0).winLoss, away) << attributes;
        // The home team gets what the away team leaves: 1 - 1 = 0, 1 - 0 = 1 or 1 - 0.5 = 0.5.
        EXPECT_EQ(league.getWeeklyResult(1, 1).wins(), away.empty() ? 0 : 1 - away[0]) << attributes;
    }
}

TEST_F(RtfsLeagueData, AGameAgainstTheLeagueAverageCountsButIsNoMatchup) {
    begin(teamsXml(3), thirteenWeeks);
    // The league average has the home-id 0, which is no team. Team t0 still gets its 90 points and
    // the win over 80, but only the game between t1 and t2 becomes a matchup. The entry for week
    // -4 must be passed over without harm.
    readScores(R"(<fantasy-scores nfl-week="1"><fantasy-game away-id="t1" home-id="t2"/>
        <fantasy-game away-id="t0" away-score="90" home-id="0" home-name="League Average" home-score="80" final="true"/>
        </fantasy-scores><fantasy-scores nfl-week="-4"/>)");
    EXPECT_THAT(league.getMatchups(1), ElementsAre(Matchup{2, 1}));
    EXPECT_EQ(league.getWeeklyResult(1, 0).fantasyPoints, 90);
    EXPECT_THAT(league.getWeeklyResult(1, 0).winLoss, ElementsAre(1));
}

TEST_F(RtfsLeagueData, AnUnscheduledWeekIsFilledOrLeavesTheStandingsToPoints) {
    begin(teamsXml(4), thirteenWeeks);
    readScores("<fantasy-scores nfl-week='5'/>");
    // A week without games is filled by pairing neighbours, the higher number first.
    EXPECT_THAT(league.getMatchups(5), ElementsAre(Matchup{1, 0}, Matchup{3, 2}));

    // Three teams cannot be paired off, so the standings go by fantasy points instead. The score
    // in week 2 belongs to no game and is still recorded.
    begin(teamsXml(3), thirteenWeeks);
    readScores("<fantasy-scores nfl-week='1'/>"
               "<fantasy-scores nfl-week='2'><fantasy-score team-id='t2' score='88'/></fantasy-scores>");
    EXPECT_EQ(league.regSeasonWinCriteria(), RegSeasonWinCriteria::FANTASY_POINTS);
    EXPECT_EQ(league.getWeeklyResult(2, 2).fantasyPoints, 88);
}

TEST_F(RtfsLeagueData, ThePlayoffBracketCountsFromTheWeekBeforeWithOneGameATeam) {
    // The playoffs begin in week 14. In week 12 the bracket is still ignored, while in week 13 it
    // is read. The second game has t1 in it again, and a team plays once a week, so one matchup
    // remains.
    for (const int week : {12, 13}) {
        begin(teamsXml(4), thirteenWeeks, week);
        readScores(R"(<fantasy-scores nfl-week="14" week-name="Playoff Week 1">
            <fantasy-game away-id="t0" home-id="t1"/><fantasy-game away-id="t2" home-id="t1"/></fantasy-scores>)");
        EXPECT_EQ(league.getMatchups(14).size(), week == 13 ? 1U : 0U);
    }
}

// The rows are out of order on purpose: number 1 is t1, so the second team picks first.
const QByteArray ORDER =
    R"(<order established="true"><s number="2" team-id="t0"/><s number="1" team-id="t1"/></order>)";

TEST_F(RtfsLeagueData, TheRosterStateFollowsFromTheRostersAndThePicks) {
    // Two teams and four rounds make eight picks, so selection 8 is the last one. A selection of 0
    // marks a pick that has not been made.
    const QByteArray last = "<pick round='4' number='2' selection='8' team-id='t1'/>";
    const QByteArray open = "<pick round='1' number='1' selection='0' rtfs-id='0' team-id='t1'/>";
    // Without picks the rosters decide: a smallest size of 1 out of 4 means a draft is ahead,
    // while 2 out of 4 means the season is on. With picks, the row that comes last counts, so the
    // same two rows give different states when swapped. A finished draft does not suffice while
    // some roster is empty. An online draft without picks keeps the previous state, whatever the
    // sizes.
    const std::tuple<QByteArray, rtfs::RosterSizes, QString> cases[] = {
        {">", {0, 0}, RosterState::PREVIOUS},
        {">", {1, 4}, RosterState::DRAFT},
        {">", {2, 4}, RosterState::INSEASON},
        {" online='true'>", {2, 4}, RosterState::PREVIOUS},
        {'>' + ORDER + open + last, {3, 4}, RosterState::INSEASON},
        {'>' + ORDER + last + open, {3, 4}, RosterState::DRAFT},
        {'>' + ORDER + last, {0, 4}, RosterState::DRAFT},
    };
    for (const auto& [draft, sizes, state] : cases) {
        begin(teamsXml(2), MIXED_LINEUP, -1);
        // Each case begins with the rest of the opening tag, so it can add an attribute before the
        // closing bracket.
        readDraft("<draft rounds='4'" + draft + "</draft>", sizes);
        EXPECT_EQ(league.rosterState(), state) << draft.constData();
        EXPECT_EQ(league.isKeeperLeague(), draft.contains("online"));
    }
}

TEST_F(RtfsLeagueData, AKeeperLeagueWithAShortDraftIsADynastyLeague) {
    // The roster has four places. Four rounds could fill it anew, so the league is a keeper
    // league; three rounds cannot, which makes it a dynasty league.
    for (const auto& [rounds, type] : {std::pair{"4", LeagueType::KEEPER}, {"3", LeagueType::DYNASTY}}) {
        begin(teamsXml(2), MIXED_LINEUP + rule("keeper", "true"));
        readDraft(QByteArray("<draft draft-type='Auction' rounds='") + rounds + "'/>");
        EXPECT_EQ(league.leagueType(), type);
        EXPECT_EQ(league.draftType(), DraftType::ROUNDROBIN);
        EXPECT_EQ(league.keeperRules().roundUFA, league.draftRounds());
    }
}

TEST_F(RtfsLeagueData, ListedPicksGoToTheirOwnersAndTheRestByTheOrder) {
    begin(teamsXml(2), MIXED_LINEUP, -1);
    // Ties the site's player 1 to ID 11 before the draft names him. Player 2 is added to the index
    // alone, so he can reach a team only through his pick.
    readRosters("<roster team-id='t0'><p rtfs-id='1' stats-id='11' position='WR'/></roster>");
    index.addPlayer("2", {}, "22");
    // A pick's place is (round - 1) * 2 + number, so round 2, number 2 is pick 4. Player 404 is
    // unknown, "gone" is no team, and the last round lies far beyond the four and would overflow
    // an int if it were multiplied.
    const QByteArray xml = "<draft rounds='4'>" + ORDER + R"(
        <pick round="1" number="1" selection="1" rtfs-id="1" team-id="t0"/>
        <pick round="2" number="2" selection="0" rtfs-id="2" team-id="t1"/>
        <pick round="3" number="1" selection="5" rtfs-id="404" team-id="t1"/>
        <pick round="3" number="2" selection="6" rtfs-id="1" team-id="gone"/>
        <pick round="2000000000" number="1" selection="7" rtfs-id="1" team-id="t1"/></draft>)";
    const rtfs::LoadedDraft draft = readDraft(xml);

    // Picks 1, 4 and 5 go to the teams their rows name. The rest follow the order, which turns
    // around every round: t1, t0, then t0, t1. That gives 2, 3, 6 and 7 to t0 and 8 to t1. Pick 6
    // is among them because its row names no known team.
    EXPECT_THAT(league.getTeam(0)->draftPicks, ElementsAre(1, 2, 3, 6, 7));
    EXPECT_THAT(league.getTeam(1)->draftPicks, ElementsAre(4, 5, 8));
    EXPECT_THAT(league.getTeamRoster(0), ElementsAre(PlayerOnTeam{"11", false, 1, 0}));
    // The pick is not made yet but already names a player, so he is put on the roster as kept, at
    // pick 4.
    EXPECT_THAT(league.getTeamRoster(1), ElementsAre(PlayerOnTeam{"22", true, 4, 4}));
    // Pick 5 was made by team 1. Its player is unknown, but the pick still has to be on the board.
    EXPECT_EQ(draft.board.at(5), SitePick{1});
    // Reading the same answer again with the order kept from the load must give the same board, or
    // a later refresh would show changes that never happened.
    EXPECT_EQ(rtfs::readBoard(league, rtfs::parseDraftXML(document(xml)).value(), index, draft.order), draft.board);
}

} // namespace
} // namespace tessellor
