#include "league/services/event_log.h"
#include "local_server/mfl/mfl_exports.h"
#include "sites/mfl/mfl_test.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

namespace tessellor {
namespace {

using local::Fault;
using testing::IsEmpty;

class MflLoad : public MflTest, public testing::WithParamInterface<int> {
protected:
    // The week can go to the base class this early because GetParam() is static and its value is
    // set before the fixture is built.
    MflLoad() : MflTest(cheapServerOptions(GetParam())) {}
};

TEST_P(MflLoad, GivesTheSampleLeague) {
    ASSERT_TRUE(open(seasonSlot));

    SampleLeagueCheck{season(), site.league()}.expectEverything();
    EXPECT_TRUE(league.check(LeagueConfiguration::AS_ERROR));
    EXPECT_THAT(utility.messageIDs, IsEmpty());
    EXPECT_NEAR(client.progress(), 1.14285614, 1e-9);
    EXPECT_EQ(count("/mfl/"), 10);
}

INSTANTIATE_TEST_SUITE_P(Weeks, MflLoad, testing::Values(1, 6, 16));

using MflClient = MflTest;

/// The rosters of a league whose teams hold the first `rostered` players of the site's list, dealt round its
/// franchises, and a list of players that lacks the first `missing` of them. With `othersListed` false, the list holds
/// nobody but rostered players; else it has as many others as the site's shortest list, made up where need be.
struct RosteredPlayers {
    QByteArray rosters;
    QByteArray players;
};

RosteredPlayers rosteredPlayers(const SampleSeason& season, int franchises, int rostered, int missing,
                                bool othersListed) {
    static const QRegularExpression element(R"re(<player id="(\w+)"[^>]*/>)re");
    std::vector<std::pair<QString, QString>> rows; // ID, element
    for (const QRegularExpressionMatch& match : element.globalMatch(QString(local::MflExport::players(season))))
        rows.emplace_back(match.captured(1), match.captured(0));
    // Fills up the rows so that at least 250 players are left once the rostered ones are taken.
    // The made-up ID grows with the number of rows, so none comes twice.
    while (std::ssize(rows) < rostered + 250) {
        const QString id = QString::number(900000 + rows.size());
        rows.emplace_back(
            id, QString(R"(<player id="%1" name="Extra, Player" position="WR" team="FA" stats_id="%1"/>)").arg(id));
    }

    std::vector<QString> teams(franchises);
    QString players = "<players>";
    for (int row = 0; row < std::ssize(rows); ++row) {
        const auto& [id, player] = rows[row];
        if (row < rostered)
            teams[row % franchises] += QString(R"(<player id="%1" status="ROSTER"/>)").arg(id);
        // The rows left out are the first ones, so they are all rostered as long as `missing` does
        // not exceed `rostered`. With 216 rostered, 108 missing and no others listed, the list
        // holds rows 108 to 215.
        if (row >= missing && (othersListed || row < rostered))
            players += player;
    }
    QString rosters = "<rosters>";
    for (int team = 0; team < franchises; ++team)
        rosters +=
            QString(R"(<franchise id="%1">%2</franchise>)").arg(local::MflExport::franchiseID(team), teams[team]);
    return {(rosters + "</rosters>").toUtf8(), (players + "</players>").toUtf8()};
}

/// What the league in memory holds, and what the client knows of it.
QString everythingLoaded(LeagueConfiguration& league, const MyFantasyLeague& client) {
    QStringList loaded{league.Export(), client.leagueKey().year + '-' + client.leagueKey().id,
                       QString::number(client.newPicks().size()), QString::number(client.draftLimitSeconds())};
    for (int team = 0; team < league.numOfTeams(); ++team) {
        for (const LineupInfo& entry : league.getTeamLineup(team))
            loaded << entry.playerID + (entry.isStarter ? "*" : "");
    }
    return loaded.join('\n');
}

// Real leagues lose players from the list now and then; a list that lacks up to half of the rostered players still
// gives a league, with one word on what is missing.
TEST_F(MflClient, AListOfPlayersThatLacksHalfTheRosteredOnesIsToldOnceAndOneThatLacksMoreTakesNothing) {
    const int franchises = static_cast<int>(site.league().teams.size());
    // The cases stand on both sides of the limit: 203 of 406 is exactly half and still gives a
    // league, 204 does not. The last two lists hold 108 and 107 players, fewer than the 250 of the
    // shortest list, and so are asked for 30 times before they are judged. The first two have at
    // least 250 others and are asked for once.
    const struct {
        int rostered;
        int missing;
        bool othersListed;
        bool completes;
        int requests;
    } cases[] = {
        {406, 203, true, true, 1},
        {406, 204, true, false, 1},
        {216, 108, false, true, 30},
        {216, 109, false, false, 30},
    };
    for (const auto& [rostered, missing, othersListed, completes, requests] : cases) {
        SCOPED_TRACE(QString("%1 of %2 missing").arg(missing).arg(rostered).toStdString());
        startAfresh();
        // Loads another league first, so that there is something a failed load could damage.
        ASSERT_TRUE(open(draftSlot));
        const QString before = everythingLoaded(league, client);

        startAfresh();
        const auto [rosters, players] = rosteredPlayers(season(), franchises, rostered, missing, othersListed);
        answer("TYPE=rosters", rosters);
        answer("TYPE=players", players);
        if (completes) {
            ASSERT_TRUE(open(seasonSlot));
            ASSERT_EQ(utility.messageIDs, QStringList{"MFLAPI-012"});
            EXPECT_EQ(utility.warnings[0].params, QStringList({QString::number(missing), QString::number(rostered)}));
        } else {
            // Over the league that is there, which the load leaves as it found it.
            AccountProfile::setSelectedLeague(seasonSlot);
            client.startLoad(*seasonSlot, LoadKind::Full);
            EXPECT_FALSE(finishLoad());
            settle();
            ASSERT_EQ(utility.messageIDs, QStringList{"MFLAPI-008"});
            EXPECT_TRUE(utility.errors[0].params[0].contains("TYPE=players"));
            // The list is held against the rosters before the draft is asked for, so a load that
            // fails here stops short of it.
            EXPECT_EQ(count("TYPE=draftResults"), 0);
            EXPECT_TRUE(everythingLoaded(league, client) == before) << "the league in memory changed";
        }
        EXPECT_EQ(count("TYPE=players"), requests);
    }
}

TEST_F(MflClient, TheTeamsThatMovedAreMatchedByTheirNewNames) {
    QByteArray players = local::MflExport::players(season());
    for (const auto& [old, now] : {std::pair{"OAK", "LVR"}, {"SDC", "LAC"}, {"STL", "LAR"}}) {
        const QByteArray before = QByteArray("team=\"") + old + '"';
        // Without a player under the old name the replacement would change nothing, and the test
        // would prove nothing.
        ASSERT_TRUE(players.contains(before));
        players.replace(before, QByteArray("team=\"") + now + '"');
    }
    answer("TYPE=players", players);
    ASSERT_TRUE(open(seasonSlot));

    SampleLeagueCheck{season(), site.league()}.expectEverything();
    EXPECT_THAT(utility.messageIDs, IsEmpty());
    QSet<QString> teams;
    for (const Team& team : league.teams()) {
        for (const PlayerOnTeam& entry : team.roster)
            teams.insert(league.getPlayer(entry.playerID)->nflTeam);
    }
    // The league keeps the new names and does not turn them back into the old ones.
    EXPECT_TRUE(teams.contains("LVR") && teams.contains("LAC") && teams.contains("LAR"));
}

TEST_F(MflClient, FollowsALiveDraft) {
    ASSERT_TRUE(open(draftSlot));
    const SampleLeagueCheck check{season(), site.draft().league()};
    check.expectTeams();
    check.expectRosters();
    check.expectDraft();
    EXPECT_TRUE(league.check(LeagueConfiguration::AS_ERROR));
    EXPECT_EQ(client.draftLimitSeconds(), 120);
    EXPECT_FALSE(client.newPicks().at(29).player);

    // The league stays loaded, so the next reading of the draft costs one request in all.
    startAfresh();
    // Three minutes are longer than the 120 seconds a pick may take, so the user's turn runs out
    // and the pick is made without him.
    platform.scheduler.advance(3min);
    ASSERT_TRUE(readDraft());
    EXPECT_EQ(platform.router.count(), 1);
    ASSERT_TRUE(site.draft().league().draft[31].isMade()) << "the user's clock has run out";
    check.expectBoard(client.newPicks());
    check.expectDraft();

    // A refused reading of the draft alone is reported as MFLAPI-005, where a full load says
    // MFLAPI-004.
    spoil("draftResults", Fault::Refuse);
    EXPECT_FALSE(readDraft());
    EXPECT_EQ(utility.messageIDs, QStringList{"MFLAPI-005"});
}

TEST_F(MflClient, EveryRequestIsTried22TimesAndThenReportedOnce) {
    for (const QByteArray type : {"league", "freeAgents", "playoffBrackets", "players", "nflSchedule", "weeklyResults",
                                  "rosters", "draftResults", "rules"}) {
        for (const Fault fault : {Fault::ErrorStatus, Fault::Replace}) { // The replacement is empty, and so no XML.
            SCOPED_TRACE(type.toStdString());
            startAfresh();
            // Without a number the fault lasts for the whole round, so the client runs out of
            // tries.
            spoil("TYPE=" + type, fault);
            EXPECT_FALSE(open(seasonSlot));
            // Lets whatever is still under way finish, so that a 23rd try or a second message
            // would be seen.
            settle();
            EXPECT_EQ(count("TYPE=" + type), 22);
            ASSERT_EQ(utility.messageIDs, QStringList{"MFLAPI-004"});
            EXPECT_TRUE(utility.errors[0].params[0].contains("/2016/export?L=10001&TYPE=" + type));
        }
    }
}

TEST_F(MflClient, OnlyTheFailuresOfTheFirstRequestCountAgainstTheNext) {
    // The five failed tries of the first request come off the 22 of the next one: 22 - 5 = 17.
    spoil("TYPE=league", Fault::HangUp, 5);
    spoil("TYPE=freeAgents", Fault::HangUp);
    EXPECT_FALSE(open(seasonSlot));
    EXPECT_EQ(count("TYPE=freeAgents"), 17);

    startAfresh();
    // These two fail 21 times, and the last try left to them brings the right answer. Their
    // failures do not add up; if they did, the load would end here.
    spoil("TYPE=players", Fault::Truncate, 21);
    spoil("TYPE=rosters", Fault::Garble, 21);
    ASSERT_TRUE(open(seasonSlot));
    SampleLeagueCheck{season(), site.league()}.expectEverything();
}

TEST_F(MflClient, AnErrorDocumentIsTheSitesLastWord) {
    for (const auto& [type, words] : {std::pair{"players", "players"},
                                      {"rosters", "rosters"},
                                      {"rules", "scoring rules"},
                                      {"freeAgents", "free agents"},
                                      {"draftResults", "draft"}}) {
        SCOPED_TRACE(type);
        startAfresh();
        // An error document is an answer and not a failed try, so the request is made once and not
        // repeated.
        answer(QByteArray("TYPE=") + type, "<ERROR>API access limit exceeded for league 10001</ERROR>");
        EXPECT_FALSE(open(seasonSlot));
        settle();
        EXPECT_TRUE(client.loadFailed());
        EXPECT_EQ(count(QByteArray("TYPE=") + type), 1);
        ASSERT_EQ(utility.messageIDs, QStringList{"MFLAPI-010"});
        EXPECT_EQ(utility.errors[0].params, QStringList({"API access limit exceeded for league 10001", words}));
    }

    startAfresh();
    ASSERT_TRUE(open(draftSlot));
    answer("TYPE=draftResults", "<error>Draft not found</error>");
    EXPECT_FALSE(readDraft());
    EXPECT_TRUE(client.loadFailed());
    EXPECT_EQ(utility.messageIDs, QStringList{"MFLAPI-010"});

    startAfresh();
    // The league ID holds an ampersand, which has to go out as %26, since a bare one would end the
    // parameter L. The message shows the ID in its plain form.
    seasonSlot->accountNum = "2016-7&7:0001";
    EXPECT_FALSE(open(seasonSlot));
    ASSERT_EQ(utility.messageIDs, QStringList{"MFLAPI-001"}) << "the stand-in's error for an unknown league";
    EXPECT_EQ(utility.errors[0].params, QStringList{"7&7"});
    EXPECT_EQ(count("/2016/export?L=7%267&TYPE=league&"), 1);
}

// The phrase has to make up the whole text, and an ID in it has to be the one asked for. Case,
// extra space, markup and a closing full stop or exclamation mark make no difference. 100011 is
// among the cases because it begins with 10001, so a comparison of beginnings would take it for
// the league.
TEST_F(MflClient, TheLeagueRequestIsUnknownOnlyWhereTheSiteSaysSo) {
    // The league asked for is 10001. What the user is shown of an error document is its words, without markup.
    const struct {
        const char* siteText;
        bool isUnknownLeague;
        const char* shown = nullptr;
    } cases[] = {
        {"Invalid league ID 10001", true},
        {"Invalid league ID 10001.", true},
        {"Invalid league ID.", true},
        {"Invalid league ID", true},
        {"invalid LEAGUE id 10001", true},
        {"  Invalid  league\n ID   10001 ", true},
        {"League ID 10001 does not exist", true},
        {"League ID 10001 does not exist!", true},
        {"No such league", true},
        {"No such league!", true},
        {"NO SUCH LEAGUE.", true},
        {"<b>Invalid</b> league ID <i>10001</i>", true},
        {"Invalid league ID 54040", false},
        {"Invalid league ID 54040.", false},
        {"League ID 54040 does not exist", false},
        {"Invalid league ID 100011", false},
        {"API access limit exceeded for league 10001", false},
        {"Missing/Invalid League Access for League ID 10001", false},
        {"Internal server error", false},
        {"Internal error: league database not found", false},
        {"Invalid league ID 10001 on this server, try www", false},
        {"Error: League ID 10001 does not exist in the cache", false},
        {"No such league or user", false},
        {"<p>Too many <b>requests</b></p><![CDATA[ for <now>]]>", false, "Too many requests for <now>"},
        {"Try again &amp; again", false, "Try again & again"},
    };
    for (const auto& [siteText, isUnknownLeague, shown] : cases) {
        SCOPED_TRACE(siteText);
        const QByteArray document = QByteArray("<error>") + siteText + "</error>";
        const QStringList expected{isUnknownLeague ? "MFLAPI-001" : "MFLAPI-010"};
        // An unknown league is reported by its ID, other errors by the site's words and the name
        // of what was asked for.
        const QStringList params =
            isUnknownLeague ? QStringList{"10001"} : QStringList{shown ? shown : siteText, "settings"};

        startAfresh();
        answer("TYPE=league", document);
        EXPECT_FALSE(open(seasonSlot));
        settle();
        EXPECT_TRUE(client.loadFailed());
        EXPECT_EQ(count("TYPE=league"), 1);
        ASSERT_EQ(utility.messageIDs, expected);
        EXPECT_EQ(utility.errors[0].params, params);

        // Drops the messages of the load, because the check has to report the same trouble by
        // itself. The load gives an error, the check a warning.
        utility.forget();
        client.checkMflLeague("10001");
        settle();
        EXPECT_TRUE(client.checkCompleted() && !client.passedCheck());
        ASSERT_EQ(utility.messageIDs, expected);
        EXPECT_EQ(utility.warnings[0].params, params);
    }
}

TEST_F(MflClient, TellsOnceWhichScoringRulesItCannotCount) {
    // INC comes twice, the second time for WR alone, and is named once; the first entry takes in
    // WR already. The rules are named in the order of the document.
    answer("TYPE=rules", R"(<rules>
        <positionRules positions="QB|RB|WR|TE">
            <rule><event>PY</event><range>-50-999</range><points>*0.04</points></rule>
            <rule><event>1R</event><range>0-99</range><points>*0.5</points></rule>
            <rule><event>INC</event><range>0-99</range><points>*-1</points></rule>
            <rule><event>1C</event><range>0-99</range><points>*0.5</points></rule></positionRules>
        <positionRules positions="WR"><rule><event>INC</event><range>0-99</range><points>*-1</points></rule></positionRules>
        <positionRules positions="KR"><rule><event>KY</event><range>0-999</range><points>*0.1</points></rule></positionRules>
        </rules>)");
    ASSERT_TRUE(open(seasonSlot));
    ASSERT_EQ(utility.messageIDs, QStringList{"MFLAPI-011"});
    const QString named = "1R (QB/RB/WR/TE), INC (QB/RB/WR/TE), 1C (QB/RB/WR/TE)";
    EXPECT_EQ(utility.warnings[0].params, QStringList{named});
    EXPECT_THAT(EventLog::instance().text().toStdString(), testing::HasSubstr("not counted: " + named.toStdString()));
}

TEST_F(MflClient, AThinListOfPlayersIsAskedForAgainAndInTheEndTakenInSilenceWhereItHoldsTheRosters) {
    // Only the rostered players, which are fewer than the site's shortest list.
    QSet<QString> rostered;
    for (const SampleTeam& team : site.league().teams) {
        for (const int player : team.roster)
            rostered.insert(season().players()[player].mflID);
    }
    QString players = local::MflExport::players(season());
    static const QRegularExpression element(R"re(<player id="(\w+)"[^>]*/>)re");
    // The iterator works on its own copy of the text, so taking elements out of `players` does not
    // disturb the loop.
    for (const QRegularExpressionMatch& match : element.globalMatch(QString(players))) {
        if (!rostered.contains(match.captured(1)))
            players.remove(match.captured(0));
    }
    // From 250 players on, a list does not count as short. It would then be asked for once, and
    // the repeats below would not happen.
    ASSERT_LT(players.count("<player "), 250);
    answer("TYPE=players", players.toUtf8());
    EXPECT_TRUE(open(seasonSlot));
    EXPECT_EQ(count("TYPE=players"), 30);
    EXPECT_THAT(utility.messageIDs, IsEmpty()) << "the load has what it needs";
    EXPECT_THAT(EventLog::instance().text().toStdString(), testing::HasSubstr("list of players cut short"));
    SampleLeagueCheck{season(), site.league()}.expectRosters();
}

TEST_F(MflClient, AListOfPlayersThatCannotServeTheRostersEndsTheLoad) {
    QByteArray otherIDs = local::MflExport::players(season());
    // The space in front keeps stats_id out of the replacement. The list stays as long as it was,
    // but its IDs no longer match those on the rosters.
    otherIDs.replace(" id=\"", " id=\"9");
    QString withoutStatsIDs = local::MflExport::players(season());
    withoutStatsIDs.remove(QRegularExpression(R"( stats_id="\w*")"));
    // A short list is asked for again, hence 30 requests, and one without stats IDs is treated the
    // same way. The full list of other players passes for complete and fails only against the
    // rosters, hence 1.
    const struct {
        const char* name;
        QByteArray players;
        int requests;
    } cases[] = {
        {"a list of one player", R"(<players><player id="1" stats_id="1" position="QB"/></players>)", 30},
        {"a full list of other players", otherIDs, 1},
        {"a full list without stats IDs", withoutStatsIDs.toUtf8(), 30},
    };
    for (const auto& [name, players, requests] : cases) {
        SCOPED_TRACE(name);
        startAfresh();
        answer("TYPE=players", players);
        EXPECT_FALSE(open(seasonSlot));
        settle();
        EXPECT_TRUE(client.loadFailed());
        EXPECT_EQ(count("TYPE=players"), requests);
        EXPECT_EQ(count("TYPE=draftResults"), 0);
        ASSERT_EQ(utility.messageIDs, QStringList{"MFLAPI-008"});
        EXPECT_TRUE(utility.errors[0].params[0].contains("TYPE=players"));
    }
}

TEST_F(MflClient, AnEmptyListOfPlayersEndsTheLoad) {
    answer("TYPE=players", R"(<players timestamp="1725000000"/>)");
    EXPECT_FALSE(open(seasonSlot));
    settle();
    EXPECT_TRUE(client.loadFailed());
    EXPECT_EQ(count("TYPE=players"), 30);
    // With nobody in the list, the load ends before the rosters are asked for.
    EXPECT_EQ(count("TYPE=rosters"), 0);
    ASSERT_EQ(utility.messageIDs, QStringList{"MFLAPI-008"});
    EXPECT_TRUE(utility.errors[0].params[0].contains("TYPE=players"));
}

TEST_F(MflClient, TellsOnceOfRosteredPlayersWhomTheListLacks) {
    QByteArray rosters = local::MflExport::rosters(season(), site.league());
    const QByteArray firstTeam = R"(<franchise id="0001">)";
    ASSERT_TRUE(rosters.contains(firstTeam));
    rosters.replace(firstTeam,
                    firstTeam + R"(<player id="99991" status="ROSTER"/><player id="99992" status="ROSTER"/>)");
    answer("TYPE=rosters", rosters);
    ASSERT_TRUE(open(seasonSlot));

    // Starts at 2 for the players added to the first team, because the warning counts them among
    // the rostered.
    std::size_t rostered = 2;
    for (const auto& team : site.league().teams)
        rostered += team.roster.size();
    ASSERT_EQ(utility.messageIDs, QStringList{"MFLAPI-012"});
    EXPECT_EQ(utility.warnings[0].params, QStringList({"2", QString::number(rostered)}));
    EXPECT_THAT(EventLog::instance().text().toStdString(), testing::HasSubstr("player list: 99991, 99992\n"));
    SampleLeagueCheck{season(), site.league()}.expectRosters();
}

TEST_F(MflClient, LastSeasonsDraftIsOptional) {
    ASSERT_TRUE(open(draftSlot));
    EXPECT_GT(league.getFirstRoundForPosition(league.getPositionID("PK")), 5);

    startAfresh();
    spoil("/2015/", Fault::Refuse);
    EXPECT_TRUE(open(draftSlot));
    // Given up after 7 tries instead of 22, and the load goes on without a word to the user.
    EXPECT_EQ(count("/mfl/2015/export?L=10002&TYPE=draftResults&"), 7);
    EXPECT_THAT(utility.messageIDs, IsEmpty());
}

TEST_F(MflClient, ExportsMoveToTheLeaguesOwnHost) {
    platform.settings.set({{"mfl/address", "www.site.test/mfl"}, {"mfl/domain", "site.test"}});
    // This answer is given once, to the first request, which goes to the shared host. Its address
    // names www7, and the requests that follow must move there.
    answer("TYPE=league", local::MflExport::league(site.league(), {{2016, "http://www7.site.test/2016/home/10001"}}),
           1);
    ASSERT_TRUE(open(seasonSlot));
    EXPECT_NEAR(client.progress(), 1.14285614, 1e-9);
    // Opened without a fresh start: this second league goes to www7 from its first request on.
    ASSERT_TRUE(open(draftSlot));

    const auto requests = platform.router.requests("/mfl/");
    for (const local::Request& request : requests)
        EXPECT_EQ(headerValue(request.headers, "Host"), &request == &requests[0] ? "www.site.test" : "www7.site.test");
}

TEST_F(MflClient, AnAbandonedLoadWritesNothingIntoTheNextLeague) {
    // Delay leaves an answer that arrives after the cancellation, Refuse a repeat that is still
    // due. Neither may reach the league, and no second request may go out.
    for (const Fault fault : {Fault::Delay, Fault::Refuse}) {
        startAfresh();
        spoil("TYPE=league", fault, 1);
        startOpening(seasonSlot);
        // Time enough for the request to leave, but too little for the late answer or another try.
        platform.scheduler.advance(100ms);
        siteClients.cancelAll();
        settle();
        EXPECT_EQ(league.numOfTeams(), 0);
        EXPECT_EQ(count("/mfl/"), 1);
    }
}

TEST_F(MflClient, ACheckRunsBesideALoadAndOutlivesItsCancellation) {
    // Holds back the check alone, as the load asks for league 10001. The load can so finish while
    // the check is still waiting.
    spoil("L=10002", Fault::Delay, 1);
    client.checkMflLeague("2016-10002");
    ASSERT_TRUE(open(seasonSlot));
    EXPECT_FALSE(client.checkCompleted());
    settle();

    EXPECT_TRUE(client.checkCompleted() && client.passedCheck());
    // The check and the load keep their results apart: this is the name of the checked league,
    // while the league in memory below is the opened one.
    EXPECT_EQ(client.checkedLeagueName(), site.draft().league().name);
    ASSERT_EQ(client.franchisesXMLList().size(), 12);
    EXPECT_EQ(client.franchisesXMLList()[11].id, "0012");
    EXPECT_TRUE(client.loadCompleted());
    EXPECT_EQ(league.leagueName(), site.league().name);
}

TEST_F(MflClient, AFailedCheckLeavesNothingOfTheOneBefore) {
    const auto passes = [&](const QString& leagueID) {
        client.checkMflLeague(leagueID);
        settle();
        EXPECT_TRUE(client.checkCompleted());
        // Franchises are there exactly when the check has passed, so none are left over from an
        // earlier check.
        EXPECT_EQ(client.franchisesXMLList().empty(), !client.passedCheck());
        return client.passedCheck();
    };
    EXPECT_TRUE(passes("10001"));
    // The 22 faults use up the tries of one check. The next check reaches the site again and fails
    // for its own reason, an unknown league.
    spoil("TYPE=league", Fault::Refuse, 22);
    EXPECT_FALSE(passes("10001"));
    EXPECT_FALSE(passes("2016-4"));

    // With a mock draft slot selected, the name of the league matters: 10001 is turned down until
    // it is called "Mock 17".
    AccountProfile::setSelectedLeague(
        std::make_shared<League>(League{.subscription = AccountProfile::newSlotDescriptor(SlotKind::MockDraft)}));
    EXPECT_FALSE(passes("10001"));
    site.league().name = "Mock 17";
    EXPECT_TRUE(passes("10001"));
    EXPECT_EQ(utility.messageIDs, QStringList({"MFLAPI-004", "MFLAPI-001", "MFLAPI-009"}));
}

TEST_F(MflClient, ASlotsCredentialsDoNotUndoAChangeOfPassword) {
    // A reference into the account, so the assignments below change the stored sign-in itself.
    QString& stored = AccountProfile::signIns().mflCredentials;
    const QString ofSlot = stored;
    const QString changed = stored = Global::encodeCredentials(local::MflStandIn::USER, "new");
    // The slot's credentials belong to the same user, so the changed password stays.
    ASSERT_TRUE(open(seasonSlot));
    EXPECT_EQ(stored, changed);
    EXPECT_EQ(platform.router.count(), count("/mfl/")) << "nothing is saved";

    // The stored credentials now belong to another user, and those of the slot replace them.
    stored = Global::encodeCredentials("somebody else", "new");
    ASSERT_TRUE(open(seasonSlot));
    EXPECT_EQ(stored, ofSlot);

    stored.clear();
    AccountProfile::getAccountSetup();
    startOpening(seasonSlot);
    EXPECT_EQ(stored, "") << "the server's are on their way";
}

} // namespace
} // namespace tessellor
