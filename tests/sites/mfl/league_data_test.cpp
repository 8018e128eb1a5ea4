// What the answers of leagues unlike the sample's come to.

#include "league/services/global.h"
#include "league/sport/common_modules.h"
#include "sites/mfl/addresses.h"
#include "sites/mfl/draft_reader.h"
#include "sites/mfl/league_settings.h"
#include "sites/mfl/player_index.h"
#include "sites/mfl/rosters.h"
#include "sites/mfl/weekly_results.h"
#include "support/league/league_test.h"
#include "support/sites/league_summary.h"

#include <gmock/gmock.h>

namespace tessellor::mfl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The limits add up to the count, so no flexible slot is left over, and the two slots match the
// rosterSize of 2 that settle() falls back on.
constexpr auto STARTERS = R"(<starters count="2"><p name="QB" limit="1"/><p name="PK" limit="1"/></starters>)";

/// One character for each franchise: the number of its division.
QString franchisesIn(const QString& divisions) {
    // Ids count from 1 and are padded to four digits, while the league numbers its teams from 0.
    // "0011" gives 0001 and 0002 in division 00 and 0003 and 0004 in division 01; 0003 is then
    // team 2.
    QString xml = QString("<franchises count='%1'>").arg(divisions.size());
    for (int number = 1; const QChar division : divisions)
        xml += QString("<franchise id='%1' name='T%1' division='0%2'/>").arg(number++, 4, 10, QChar('0')).arg(division);
    return xml + "</franchises>";
}

// Holds a league built from XML written in the test. settle() has to run first: it clears the
// league and replaces answer, units and players, which play() and the rosters and draft readers
// built in the tests then work from. A test may settle several times, and nothing of the earlier
// league is meant to remain.
class MflLeagueData : public LeagueTest {
protected:
    // Takes the attributes a test cares about and fills in the rest. Passing children replaces the
    // four franchises and STARTERS together, so a test that still needs the starters has to append
    // them itself.
    void settle(const QString& attributes, const QString& children = franchisesIn("0000") + STARTERS) {
        QString xml = "<league name='L' " + attributes;
        for (const QString fallback : {"lastRegularSeasonWeek='2'", "rosterSize='2'", "rostersPerPlayer='1'",
                                       "playerLimitUnit='LEAGUE'", "loadRosters='live_draft'", "standingsSort='PCT'"}) {
            // The part of the fallback before '=' is its name. With "rosterSize='5'" given, the
            // fallback of 2 is left out, as the attribute would otherwise stand twice in the
            // element. The name is searched for in the whole text, values included.
            if (!attributes.contains(fallback.section('=', 0, 0)))
                xml += ' ' + fallback;
        }
        league.clear();
        // Week 2 is the current one, which is why the tests put their lineups into the results of
        // week 2.
        league.setNflWeek(2);
        answer = parseLeague((xml + '>' + children + "</league>").toUtf8()).value();
        // The settings come before the index because the index is built from the uniquifiers they
        // yield. "0001" is the user's own franchise: its pool is the one that gets no uniquifier.
        units = applyLeagueSettings(league, answer, "0001");
        players = PlayerIndex(units.uniquifiers);
        // Each row starts with the site's id and then the league's own: site player 1 is "101".
        // Player 3 has no such id, name or team, and turns up as "MFL_3".
        players.load(
            league, {{"1", "101", "Passer", "QB", "GBP"}, {"2", "102", "Kicker", "PK", "KCC"}, {"3", "", "", "QB", ""}},
            {});
    }

    // The extra root element lets one call carry several weeklyResults. teamsPlaying holds the NFL
    // teams whose games have begun; left empty, no game has.
    void play(const QByteArray& weeks, const QSet<QString>& teamsPlaying = {}) {
        applyWeeklyResults(league, parseWeeklyResultsXML("<all>" + weeks + "</all>").value(),
                           {players, answer.isAllPlay, teamsPlaying});
    }

    static DraftAnswer draft(const QByteArray& units) { return parseDraftResultsXML("<d>" + units + "</d>").value(); }

    QStringList roster(int teamID) const {
        QStringList ids;
        for (const PlayerOnTeam& entry : league.getTeamRoster(teamID))
            ids.append(entry.playerID);
        return ids;
    }

    LeagueAnswer answer;
    Units units;
    PlayerIndex players;
};

// Ten franchises leave room for the six playoff teams that some rows expect. A regular season
// ending in week 1 of 16 comes out as 16 weeks and one ending in week 99 as 17, both with a single
// playoff team. Without brackets, ending in week 13 gives six teams and in week 12 five.
TEST_F(MflLeagueData, WeeksAndPlayoffTeams) {
    const struct {
        const char* attributes;
        std::vector<PlayoffBracket> brackets;
        int weeks;
        int playoffTeams;
    } cases[] = {
        {"lastRegularSeasonWeek='1' endWeek='16'", {}, 16, 1},
        {"lastRegularSeasonWeek='99'", {{18, 4}}, 17, 1},
        {"lastRegularSeasonWeek='13' endWeek='16'", {}, 13, 6},
        {"lastRegularSeasonWeek='12'", {}, 12, 5},
        {"lastRegularSeasonWeek='14'", {{15, 6}, {15, 2}, {16, 8}}, 14, 6},
        {"lastRegularSeasonWeek='14'", {{15, 2}, {15, 2}, {15, 2}}, 14, 6},
    };
    for (const auto& [attributes, brackets, weeks, playoffTeams] : cases) {
        settle(attributes, franchisesIn("0000000000"));
        // The brackets go on top of a settled league, since settle() would clear them away.
        applyPlayoffBrackets(league, brackets);
        EXPECT_EQ(league.numRegSeasonWeeks(), weeks) << attributes;
        EXPECT_EQ(league.numPlayoffTeams(), playoffTeams) << attributes;
    }
}

// In the first list DIVPCT is passed over and PTS counts, as it stands before PCT. With h2h='ALL'
// the same PTS gives way to wins, and PWR is kept under its own name.
TEST_F(MflLeagueData, Standings) {
    for (const auto& [attributes, criteria] : {std::pair{"standingsSort='DIVPCT,PTS,PCT'", "FantasyPoints"},
                                               {"standingsSort='PTS' h2h='ALL'", "Wins"},
                                               {"standingsSort='PWR,OTHER'", "PWR"}}) {
        settle(attributes);
        EXPECT_EQ(league.regSeasonWinCriteria(), criteria);
    }

    const QString victoryPoints = "standingsSort='VICTORY_POINTS' victoryPointsWin='2' victoryPointsLoss='0'";
    // Without buckets the ranks of a week fall into a top, a middle and a bottom group. Ten teams
    // with 2 for a win and 0 for a loss give three teams 2, three teams 1 and the remaining four
    // 0.
    settle(victoryPoints, franchisesIn("0000000000"));
    EXPECT_EQ(league.victoryPointRules().pointsPerWin, 2);
    EXPECT_THAT(league.victoryPointRules().pointsPerRank, ElementsAre(2, 2, 2, 1, 1, 1, 0, 0, 0, 0));
    // Two buckets halve the four teams, and the fraction is cut off: 3.5 becomes 3, not 4.
    settle(victoryPoints + " victoryPointsBuckets='3.5 1'");
    EXPECT_THAT(league.victoryPointRules().pointsPerRank, ElementsAre(3, 3, 1, 1));
}

// Bidding followed by first come, first served counts as bidding, and a type that is not known
// falls back to first come, first served.
TEST_F(MflLeagueData, WaiverSystems) {
    using namespace WaiverType;
    for (const auto& [site, ours] : {std::pair{"BBID", MFL_WAIVER_BBID},
                                     {"BBID_FCFS", MFL_WAIVER_BBID},
                                     {"REVERSE", MFL_WAIVER_REVERSE},
                                     {"NONE", MFL_WAIVER_NONE},
                                     {"FCFS", MFL_WAIVER_FCFS},
                                     {"OTHER", MFL_WAIVER_FCFS}}) {
        settle(QString("currentWaiverType='%1'").arg(site));
        EXPECT_EQ(league.waiverRules().type, ours) << site;
    }
}

// The ids 0000 and 4000000000, the latter too large for a 32-bit int, make no team, which leaves
// three. Markup is taken out of the first name, but the loose angle brackets in the third are no
// tags and stay. That name differs from the second only in case, so it gets "#1" to stay distinct.
TEST_F(MflLeagueData, UntidyFranchises) {
    settle("draftLimitHours='1:45' maxKeepers='3'", R"(<franchises>
        <franchise id="0001" name="Caf&#233; &lt;b&gt;Crew&lt;/b&gt;" bbidAvailableBalance="87.50"/>
        <franchise id="0002" name="a &gt; b &lt; c" bbidAvailableBalance="0"/>
        <franchise id="0003" name="A &gt; B &lt; C"/>
        <franchise id="0000" name="Commissioner"/><franchise id="4000000000" name="Nobody"/></franchises>)");

    ASSERT_EQ(league.numOfTeams(), 3);
    EXPECT_EQ(league.teams()[0].name, QString("Café Crew"));
    EXPECT_EQ(league.teams()[2].name, "A > B < C#1");
    // The balance loses its fraction, 87.50 becoming 87, and a balance of 0 is expected to come
    // out as 100.
    EXPECT_EQ(league.teams()[0].waiverBiddingBucks, 87);
    EXPECT_EQ(league.teams()[1].waiverBiddingBucks, 100);
    EXPECT_EQ(league.keeperRules().maxNumberOfKeepers, 3);
    // "1:45" is read as hours and minutes: 105 minutes, or 6300 seconds.
    EXPECT_EQ(answer.draftLimitSeconds, 105 * 60);
}

// "00112" makes divisions of two, two and one teams. With the whole league as one pool, uneven
// divisions are dropped and the last team ends up in division 0. Where the pools follow
// conferences or divisions they must stay, because they decide who may own a player.
TEST_F(MflLeagueData, UnevenDivisionsCountOnlyWhereTheyAreThePlayerPools) {
    const QString children = franchisesIn("00112") + R"(<divisions><division id="00" name="East" conference="00"/>
        <division id="01" name="" conference="00"/><division id="02" name="West" conference="01"/></divisions>)";
    settle("", children);
    EXPECT_THAT(league.divisionNames(), IsEmpty());
    EXPECT_EQ(league.teams()[4].divisionID, 0);

    settle("playerLimitUnit='CONFERENCE'", children);
    // A named division comes out with its conference behind the name, so East in conference 00 is
    // "East00". The nameless one shows its own id instead.
    EXPECT_THAT(league.divisionNames(), ElementsAre("East00", "01", "West01"));
    // The user's conference 00 is not listed, only the foreign 01. Its divisions 00 and 01 hold
    // the first four franchises, which are the teams in this draft; with division pools the draft
    // shrinks to the first two.
    EXPECT_EQ(units.uniquifiers, QStringList{"01"});
    EXPECT_THAT(league.teamsInDraft(), ElementsAre(0, 1, 2, 3));

    settle("playerLimitUnit='DIVISION'", children);
    EXPECT_EQ(units.uniquifiers, QStringList({"01", "02"}));
    EXPECT_THAT(league.teamsInDraft(), ElementsAre(0, 1));
}

// Six starters less two defensive ones leave four for the offence. TMQB, RB and WR need one each,
// so the fourth slot is the flexible RB/WR. KR gets neither a slot nor a position.
TEST_F(MflLeagueData, StartersBecomePositionsAndSlots) {
    settle("", franchisesIn("00") + R"(<starters count="5-6" idp_starters="2">
        <p name="TMQB" limit="1"/><p name="KR" limit="1"/><p name="RB" limit="1-2"/><p name="WR" limit="1-2"/>
        <p name="DT+DE" limit="2"/></starters>
        <rosterLimits><p name="TMQB+PK" limit="0-3"/></rosterLimits>)");

    EXPECT_EQ(lineupSlotNames(), QStringList({"TMQB", "RB", "WR", "RB/WR", "DT/DE", "DT/DE"}));
    EXPECT_EQ(league.getPositionID("KR"), -1);
    // The limit is written for the group TMQB+PK, and its upper bound of 3 reaches TMQB at
    // position 0. RB at position 1 is in no group and has no limit.
    EXPECT_EQ(league.rosterLimit(0), 3);
    EXPECT_EQ(league.rosterLimit(1), std::nullopt);

    // Counts beyond the range of int must end at the slot limit rather than overflow or create
    // slots without end.
    settle("", franchisesIn("00") + R"(<starters count="4000000000"><p name="QB" limit="4000000000"/></starters>)");
    EXPECT_LE(league.numOfLineupSlots(), LeagueConfiguration::MAX_COUNT);
}

// Eight defensive starters against minimums of 2+2+2 leave two free slots, and no row may exceed
// 3. The splits that fit are therefore the three orders of 3, 3 and 2. The slots have to admit all
// of them, whatever names the free slots carry.
TEST_F(MflLeagueData, EverySplitOfTheDefensiveStartersThatTheSiteAllowsCanBeStarted) {
    settle("", franchisesIn("00") + R"(<starters count="16" idp_starters="8">
        <p name="QB" limit="1"/><p name="RB" limit="2-3"/><p name="WR" limit="2-3"/><p name="TE" limit="1-2"/>
        <p name="PK" limit="1"/><p name="DT+DE" limit="2-3"/><p name="LB" limit="2-3"/><p name="CB+S" limit="2-3"/>
        </starters>)");
    const QStringList rows[] = {{"DT", "DE"}, {"LB"}, {"CB", "S"}};
    // Which of the three rows each defensive slot may take its starter from.
    std::vector<std::vector<int>> defence;
    QStringList offence;
    // A slot name such as "DT/DE" is cut at the slashes and matched against the rows. A slot that
    // touches no row belongs to the offence.
    for (const QString& slot : lineupSlotNames()) {
        std::vector<int> from;
        for (int row = 0; row < 3; ++row) {
            if (std::ranges::any_of(slot.split('/'), [&](const QString& name) { return rows[row].contains(name); }))
                from.push_back(row);
        }
        if (from.empty())
            offence << slot;
        else
            defence.push_back(from);
    }
    // Tries to seat the wanted starters slot by slot and backtracks on a dead end. Taking the
    // first row that fits would not do: a flexible slot could use up a starter that a later,
    // narrower slot needs. wanted is passed by value, so each split starts from its full numbers.
    const auto canStart = [&](std::array<int, 3> wanted) {
        // A lambda cannot name itself, so it receives itself as an argument to recurse.
        const auto fill = [&](const auto& self, std::size_t place) -> bool {
            if (place == defence.size())
                return wanted == std::array{0, 0, 0};
            for (const int row : defence[place]) {
                if (wanted[row] == 0)
                    continue;
                --wanted[row];
                if (self(self, place + 1))
                    return true;
                // Reached only when the later slots could not be filled, so the starter goes back
                // before the next row is tried.
                ++wanted[row];
            }
            return false;
        };
        return fill(fill, 0);
    };

    EXPECT_EQ(offence, QStringList({"QB", "RB", "RB", "WR", "WR", "TE", "RB/WR/TE", "PK"}));
    // The splits add up to 8 and fill() uses up one starter for each slot, so with any other
    // number of slots no split could succeed.
    ASSERT_EQ(defence.size(), 8) << lineupSlotNames().join(", ").toStdString();
    for (const std::array split : {std::array{3, 2, 3}, std::array{2, 3, 3}, std::array{3, 3, 2}})
        EXPECT_TRUE(canStart(split)) << split[0] << "/" << split[1] << "/" << split[2] << " from "
                                     << lineupSlotNames().join(", ").toStdString();

    // The slots would also start four linemen: the lineup is held to the site's three.
    EXPECT_EQ(starterMaximumNames(), QStringList({"DT/DE 3"}));
}

// Team units are named after their position and NFL team: Off of GBP is "OFF-9". TMPK gets such an
// id even with a stats_id, while Def uses its stats_id. Without a stats_id or a known team the
// site's own id is used, as in "MFL_5". Player 7 is a WR, which this lineup lacks, so his id is
// empty despite a stats_id.
TEST_F(MflLeagueData, PlayerIDs) {
    settle("", franchisesIn("00") + R"(<starters count="1"><p name="QB+Off+TMPK+ST+Def" limit="1"/></starters>)");
    // The index already holds players 1 to 3 from settle(); this load has to replace what it says
    // of them.
    players.load(league,
                 parsePlayersXML(R"(<players>
        <player id="1" position="Off" team="GBP"/><player id="2" position="TMPK" team="KCC" stats_id="5"/>
        <player id="3" position="ST" team="NEP"/><player id="4" position="Def" team="RAM" stats_id="14"/>
        <player id="5" position="QB"/><player id="6" position="ST" team="???"/>
        <player id="7" position="WR" stats_id="77"/></players>)")
                     .value(),
                 parseLockedPlayers(R"(<f><leagueUnit><player id="5" status="locked"/></leagueUnit></f>)").value());

    QStringList ids;
    for (int siteID = 1; siteID <= 7; ++siteID)
        ids.append(players.playerID(QString::number(siteID)));
    EXPECT_EQ(ids, QStringList({"OFF-9", "TMK-12", "ST-17", "14", "MFL_5", "MFL_6", ""}));
    EXPECT_EQ(*league.getPlayer("MFL_5"), (Player{"Unknown", 0, "FA", "MFL_5", true}));
}

TEST_F(MflLeagueData, TheTeamsThatMovedAreKnownByTheirNewNames) {
    // In week 2 the Raiders have kicked off, the Rams have not, and the Chargers have their bye.
    constexpr qint64 KICK_OFF = 1'631'000'000'000;
    model.sportInfo.scheduleWeekNumber = 2;
    model.sportInfo.byePeriods = {{13, 7}, {14, 10}, {24, 1}};
    // Team 13 kicks off exactly at the current time, which already counts as begun, and team 14
    // one unit later, which does not. Team 24 has no game at all and must stay unlocked. Schedule
    // and clock are set before the players are loaded, since the locks are settled there.
    model.sportInfo.gameSchedule = {{13, KICK_OFF}, {14, KICK_OFF + 1}};
    Global::setCurrentTime(KICK_OFF);
    settle("", franchisesIn("00") + R"(<starters count="1"><p name="QB+Def+ST+TMQB" limit="1"/></starters>)");
    league.setLeagueProvider(LeagueProvider::MY_FANTASY_LEAGUE);
    players.load(league,
                 parsePlayersXML(R"(<players>
        <player id="1" position="QB" team="LVR" stats_id="301"/><player id="2" position="Def" team="LVR" stats_id="13"/>
        <player id="3" position="ST" team="LAC"/><player id="4" position="TMQB" team="LAC"/>
        <player id="5" position="QB" team="LAR" stats_id="302"/><player id="6" position="ST" team="LAR"/></players>)")
                     .value(),
                 {});

    QStringList ids;
    for (int siteID = 1; siteID <= 6; ++siteID)
        ids.append(players.playerID(QString::number(siteID)));
    EXPECT_EQ(ids, QStringList({"301", "13", "ST-24", "TMQB-24", "302", "ST-14"}));
    for (const auto& [playerID, isLocked] : {std::pair{"301", true}, {"13", true}, {"ST-24", false}, {"302", false}})
        EXPECT_EQ(league.getPlayer(playerID)->isLocked, isLocked) << playerID;
    // The bye is stored as 1 for team 24 and read back as week 2.
    EXPECT_EQ(CommonModules::getByePeriod(league.getPlayer("TMQB-24")->nflTeam), 2);
}

// AVG takes the next free number, team 3 after the three franchises. It comes without a score and
// is expected at 75, the mean of 90, 60 and 75. The game between 0000 and 0009 and the week
// 4000000000 leave no trace.
TEST_F(MflLeagueData, TheLeagueAverageBecomesATeam) {
    settle("", franchisesIn("000") + STARTERS);
    play(R"(<weeklyResults week="1">
        <matchup><franchise id="0001" score="90" result="W"/><franchise id="0002" score="60" result="L"/></matchup>
        <matchup><franchise id="0003" score="75" result="T"/><franchise id="AVG"/></matchup>
        <matchup><franchise id="0000" score="9"/><franchise id="0009" score="9"/></matchup></weeklyResults>
        <weeklyResults week="4000000000"><matchup><franchise id="0001"/><franchise id="0002"/></matchup></weeklyResults>)");

    ASSERT_EQ(league.teams().size(), 4);
    EXPECT_TRUE(league.teams()[3].isPseudoTeam());
    // The franchise named second stands first in the pair.
    EXPECT_THAT(league.getMatchups(1), ElementsAre(Matchup{1, 0}, Matchup{3, 2}));
    EXPECT_EQ(league.getWeeklyResult(1, 3).fantasyPoints, 75);
    for (int teamID = 0; const double result : {1.0, 0.0, 0.5, 0.5})
        EXPECT_THAT(league.getWeeklyResult(1, teamID++).winLoss, ElementsAre(result));
}

// Four teams make 4 × 3 / 2 = 6 games, also in week 2, where only one franchise is listed. The
// first team's 80 loses to 90, ties with 80 and beats 70: 0, 0.5, 1 in the order of its opponents.
TEST_F(MflLeagueData, AllPlayPairsEverybody) {
    settle("h2h='ALL'");
    play(R"(<weeklyResults week="1"><franchise id="0001" score="80"/><franchise id="0002" score="90"/>
        <franchise id="0003" score="80"/><franchise id="0004" score="70"/></weeklyResults>
        <weeklyResults week="2"><franchise id="0001"><player id="1" status="starter"/></franchise></weeklyResults>)");

    EXPECT_EQ(league.getNumOfMatchups(2), 6);
    EXPECT_THAT(league.getWeeklyResult(1, 0).winLoss, ElementsAre(0, 0.5, 1));
    EXPECT_EQ(league.getWeeklyResult(1, 1).wins(), 3);
    EXPECT_EQ(league.getWeeklyResult(1, 1).fantasyPoints, 90);
    EXPECT_TRUE(league.getLineup(0, 0).isStarter);
}

TEST_F(MflLeagueData, AGameThatHasBegunLocksItsPlayers) {
    settle("");
    // One second gone from the 3600 means the game has begun, so GBP is playing and KCC is not.
    const auto playing = parseNflScheduleXML(R"(<s><matchup gameSecondsRemaining="3599"><team id="GBP"/></matchup>
        <matchup gameSecondsRemaining="3600"><team id="KCC"/></matchup></s>)");
    play(R"(<weeklyResults week="2"><matchup>
        <franchise id="0001"><player id="99"/><player id="1" status="starter" score="7.5"/><player id="2"/></franchise>
        <franchise id="0002" comments="Best Starting Lineup Assigned By System"><player id="1"/></franchise></matchup>
        <matchup><franchise id="0003"><player id="1"/></franchise><franchise id="BYE"/></matchup></weeklyResults>)",
         playing.value());

    using testing::FieldsAre;
    // The fourth field is 0 once a player's game has begun and 60 before it. Player 99 is not in
    // the index and is left out.
    EXPECT_THAT(league.getTeamLineup(0),
                ElementsAre(FieldsAre("101", true, true, 0, 7.5), FieldsAre("102", false, false, 60, 0)));
    // In a lineup that the site assigned itself both flags stay false, although the game of GBP
    // has begun. The franchise facing BYE gets neither a game nor a lineup.
    EXPECT_THAT(league.getTeamLineup(1), ElementsAre(FieldsAre("101", false, false, 0, 0)));
    EXPECT_THAT(league.getTeamLineup(2), IsEmpty());
    EXPECT_EQ(league.getNumOfMatchups(2), 1);

    // Here the scores alone tell who has played: an empty one puts 101 back to 60, and a 3 puts
    // 102 at 0. The lineup is replaced as a whole, which is how player 3 comes in.
    refreshLineups(league,
                   parseOneWeek(R"(<w><matchup><franchise id="0001"><player id="1" score=""/>
        <player id="2" score="3" status="starter"/><player id="3"/></franchise><franchise id="0002"/></matchup></w>)")
                       .value(),
                   players);
    EXPECT_THAT(league.getTeamLineup(0),
                ElementsAre(FieldsAre("101", false, false, 60, 0), FieldsAre("102", true, true, 0, 3),
                            FieldsAre("MFL_3", false, false, 60, 0)));
}

// One game cannot occupy four teams. Victory points fall back to wins when the results are
// applied, and to fantasy points once the rosters are. In the second league the playoffs shrink
// from a bracket of 8 to 2 teams, and the regular season grows from 14 to 16 weeks.
TEST_F(MflLeagueData, StandingsGiveWayToAScheduleThatCannotCarryThem) {
    const QByteArray oneGame =
        R"(<weeklyResults week="1"><matchup><franchise id="0001"/><franchise id="0002"/></matchup>
        </weeklyResults>)";
    settle("standingsSort='VICTORY_POINTS'");
    play(oneGame);
    EXPECT_EQ(league.regSeasonWinCriteria(), RegSeasonWinCriteria::WINS);
    applyRosters(league, {}, players, units);
    EXPECT_EQ(league.regSeasonWinCriteria(), RegSeasonWinCriteria::FANTASY_POINTS);

    settle("lastRegularSeasonWeek='14'");
    applyPlayoffBrackets(league, {{15, 8}});
    play(oneGame);
    EXPECT_EQ(league.numPlayoffTeams(), 2);
    EXPECT_EQ(league.numRegSeasonWeeks(), 16);
}

// With two copies of a player, the first two rosters take "101" and "101_inst_1" and the third
// goes without. The lineup of 0002 was read before the rosters, so its entry has to change to the
// copy its roster received instead of being added a second time.
TEST_F(MflLeagueData, EachRosterGetsItsOwnCopyOfAPlayer) {
    const std::vector<Roster> rosters{{"0001", {"1", "99"}}, {"0002", {"1"}}, {"0003", {"1"}}, {"0004", {"1"}}};
    settle("rostersPerPlayer='2'");
    play(
        R"(<weeklyResults week="2"><franchise id="0002"><player id="1" status="starter"/></franchise></weeklyResults>)");
    applyRosters(league, rosters, players, units);
    EXPECT_EQ(roster(0) + roster(1) + roster(2), QStringList({"101", "101_inst_1"}));
    EXPECT_EQ(league.getLineup(0, 1).playerID, "MFL_99");
    ASSERT_EQ(league.getTeamLineup(1).size(), 1);
    EXPECT_EQ(league.getLineup(1, 0).playerID, "101_inst_1");

    const QString divisions = franchisesIn("0011") + STARTERS;
    // Franchise 0003 is in the foreign division 01, so its copy carries that division in id and
    // name. With two copies per division the foreign ones are numbered from 0: "_0" and "_1".
    settle("playerLimitUnit='DIVISION'", divisions);
    applyRosters(league, {rosters[0], rosters[2]}, players, units);
    EXPECT_EQ(roster(0) + roster(2), QStringList({"101", "101_oos_01"}));
    EXPECT_EQ(league.getPlayer("101_oos_01")->name, "Passer (01)");

    settle("playerLimitUnit='DIVISION' rostersPerPlayer='2'", divisions);
    applyRosters(league, rosters, players, units);
    EXPECT_EQ(roster(2) + roster(3), QStringList({"101_oos_01_0", "101_oos_01_1"}));
}

// An allowance of 65536 is cut to the number of teams in the largest pool, or the player list
// would grow with it. Four teams and three players give 12 entries.
TEST_F(MflLeagueData, NoPlayerHasMoreCopiesThanTeamsToHoldThem) {
    settle("rostersPerPlayer='65536'");
    EXPECT_EQ(league.numberInstancesPlayerAllowed(), 4);
    EXPECT_EQ(league.Players().size(), 3 * 4);
    EXPECT_TRUE(league.getPlayer("101_inst_3"));

    settle("playerLimitUnit='DIVISION' rostersPerPlayer='65536'", franchisesIn("00011") + STARTERS);
    EXPECT_EQ(league.numberInstancesPlayerAllowed(), 3) << "the larger division";
    // For each of the three players there is the plain entry and three for division 01, numbered 0
    // to 2.
    EXPECT_EQ(league.Players().size(), 3 * (1 + 3));
    EXPECT_TRUE(league.getPlayer("101_oos_01_2"));
}

// The board is loaded with open picks and read again once they are made. Both teams must end up
// with different copies; which of them gets the plain id does not follow the order of the picks.
TEST_F(MflLeagueData, TwoTeamsThatDraftOnePlayerLiveGetACopyEach) {
    settle("rostersPerPlayer='2'");
    DraftReader reader(league, players, units);
    reader.load(draft(R"(<u unit="LEAGUE"><p franchise="0001"/><p franchise="0002"/></u>)"));

    const SiteDraftBoard board = reader.reread(
        draft(R"(<u unit="LEAGUE"><p franchise="0001" player="1"/><p franchise="0002" player="1"/></u>)"));
    EXPECT_EQ(board.at(1).player.value().playerID, "101_inst_1");
    EXPECT_EQ(board.at(2).player.value().playerID, "101");
}

// Pick 1 was made by 0002, but the player is on the roster of 0004, so the board shows team 3
// while the pick itself stays with team 1. Pick 2 belongs to no team and is left off, yet it
// counts, so the next is pick 3. The unit DIVISION07 is passed over, and player "0000" means that
// nobody was taken.
TEST_F(MflLeagueData, TheBoardFollowsTradedPlayersAndCountsEveryPick) {
    settle("");
    applyRosters(league, {{"0004", {"1"}}}, players, units);
    DraftReader reader(league, players, units);
    const DraftAnswer picks = draft(R"(<u unit="DIVISION07"><p franchise="0001" player="2"/></u><u unit="LEAGUE">
        <p franchise="0002" player="1" timestamp="5"/><p franchise="0000" player="3" timestamp="6"/>
        <p franchise="0003" player="555"/><p franchise="0001" player="0000"/></u>)");

    const SiteDraftBoard board{{1, {3, PlayerOnTeam{"101", false, 1, 0}}},
                               {3, {2, PlayerOnTeam{"MFL_555", true, 3, 3}}},
                               {4, {0, std::nullopt}}};
    EXPECT_EQ(reader.load(picks), board);
    EXPECT_EQ(reader.reread(picks), board);
    EXPECT_THAT(league.teams()[1].draftPicks, ElementsAre(1));
    EXPECT_EQ(league.getTeamRoster(3)[0].draftPick, 1);
    EXPECT_EQ(league.getPlayer("MFL_555")->name, "Unkown");
    EXPECT_EQ(players.siteID("MFL_555"), "555");

    EXPECT_EQ(league.rosterState(), RosterState::DRAFT);
    EXPECT_EQ(league.draftRounds(), 1);
    EXPECT_TRUE(league.isDynastyLeague());
}

// Four teams with rosters of 2 make eight picks dealt in snake order: the first team has pick 1
// and, as the second round runs backwards, pick 8.
TEST_F(MflLeagueData, WithoutADraftThePicksAreDealt) {
    settle("");
    EXPECT_THAT(DraftReader(league, players, units).load(draft("")), IsEmpty());
    EXPECT_EQ(league.rosterState(), RosterState::PREVIOUS);
    EXPECT_THAT(league.teams()[0].draftPicks, ElementsAre(1, 8));
}

// Eight picks among two teams are four rounds. A roster of 5 needs more than that, so last season
// says nothing about it; a roster of 4 fits.
TEST_F(MflLeagueData, LastSeasonsDraft) {
    const DraftAnswer lastSeason = draft(R"(<u unit="LEAGUE"><p player="1" round="01"/><p/><p/><p/><p/><p/><p/>
        <p player="2" round="04"/></u>)");
    settle("rosterSize='5'", franchisesIn("00") + STARTERS);
    DraftReader(league, players, units).applyFirstRounds(lastSeason);
    EXPECT_THAT(league.firstRoundPerPositionId(), IsEmpty()) << "it had fewer rounds";

    settle("rosterSize='4'", franchisesIn("00") + STARTERS);
    // The rosters come first because the pick number is written to the player's entry there: the
    // kicker was the eighth pick.
    applyRosters(league, {{"0002", {"2"}}}, players, units);
    DraftReader reader(league, players, units);
    reader.applyFirstRounds(lastSeason);
    reader.applyPickNumbers(lastSeason);
    EXPECT_THAT(league.firstRoundPerPositionId(), ElementsAre(1, 3));
    EXPECT_EQ(league.getTeamRoster(1)[0].draftPick, 8);
}

// The page keeps its host in lower case, but scheme and port come from the settings, and user,
// query and fragment are dropped. Refused are hosts that have the domain in the middle, end in it
// without a dot before it or show it only as the user part, as well as text without a scheme.
TEST_F(MflLeagueData, HistoryLeadsOnlyToTheSitesOwnHosts) {
    platform.settings.set({{"mfl/address", "www.site.test:8443"}, {"mfl/domain", "site.test"}});

    const auto page = HomePage::parse("http://user@www7.SITE.test:81/2015/home/123?x=1#y");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->site, "https://www7.site.test:8443");
    EXPECT_EQ(page->exportAddress, "https://www7.site.test:8443/2015/export?L=123");

    for (const char* url : {"http://www.site.evil.test/2015/home/1", "http://evilsite.test/2015/home/1",
                            "http://www.site.test@evil.test/2015/home/1", "www.site.test/2015/home/1", ""})
        EXPECT_FALSE(HomePage::parse(url)) << url;
}

} // namespace
} // namespace tessellor::mfl
