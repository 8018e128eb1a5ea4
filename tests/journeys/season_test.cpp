#include "app/window/screens.h"
#include "engines/recommend_waivers.h"
#include "league/setup/league_configuration.h"
#include "local_server/application/database.h"
#include "local_server/mfl/mfl_stand_in.h"
#include "platform/json.h"
#include "projections/projection_customizations.h"
#include "server/account_profile.h"
#include "startup/start_up.h"
#include "support/journeys/journey.h"
#include "ui/season/common/season_texts.h"
#include "ui/shell/home_view.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickItem>

#include <algorithm>
#include <optional>

namespace tessellor {
namespace {

using testing::Contains;
using testing::Not;
using testing::UnorderedElementsAreArray;

/// On the sample MyFantasyLeague league.
class SeasonJourney : public Journey {
protected:
    // Loads the league anew, then opens a tab and, if `entry` is given, something on that tab.
    // Without an entry the tab itself is the goal.
    void openPage(const QString& tab, const QString& entry = {}) {
        openLeague(LeagueProvider::MY_FANTASY_LEAGUE);
        tap("tabs/" + tab);
        if (!entry.isEmpty())
            tap(entry);
    }

    // Expects the waiver page to be open, and returns only when the best move is shown, so callers
    // may read the engine's results at once.
    void searchWaivers(const QString& waiverType) {
        pick("waiverSystemType", waiverType);
        tap("btnGetRecommendations");
        waitFor("bestMove");
    }

    // Expects the trade finder to be open with its choices made. It waits for the first row only,
    // so the search may still be running on return, and a test that needs the final list must wait
    // for the end itself.
    void findTrades() {
        tap("btnToStartTradeRec");
        tap("alertBox/ok");
        waitFor("recTable.0");
    }

    /// Starts the search for two-for-two trades, and waits until it has tried some.
    void startTwoForTwoSearch() {
        openPage("page4", "Trade finder");
        pick("noOfPlayers", "2");
        findTrades();
        // The line alone is not enough, as it can stand there with a count of 0. The blank after
        // the 0 belongs to the text looked for.
        waitUntil("the first two-for-two trades",
                  [this] { return shows("Evaluating 2x2 Trades: ") && !shows("Evaluating 2x2 Trades: 0 "); });
    }

    /// Starts a two-for-two search, lets a waiver search stop it, and comes back to the trade finder, which says so.
    void stopTradeSearchByWaivers() {
        startTwoForTwoSearch();
        // Closing the box does not end the search, so it is the waiver search below that stops it.
        tap("progressBox/closeButton");
        tap("tabs/page3");
        searchWaivers(WaiverType::MFL_WAIVER_BBID);
        tap("tabs/page4");
        tap("Trade finder");
        waitFor("searchStopped");
    }

    /// Gives the account a blend of its own, and starts to evaluate a trade.
    void evaluateTrade() {
        openLeague(LeagueProvider::MY_FANTASY_LEAGUE);
        ProjectionCustomizations::instance().setIsDefault(false);
        // The three shares add up to 100. `expectUsersBlend` looks for the same numbers, so the
        // two must be changed together.
        ProjectionCustomizations::instance().setBlendingMix({29, 57, 14});
        chooseFromMenu("Evaluate a trade");
        for (const char* control : {"team1Table.0", "side.1", "team2Table.2", "btnAnalyzeTrade"})
            tap(control);
        // The header comes up while providers may still be at work, so a test can step in during
        // the evaluation or wait for `progressBox` to go.
        waitFor("resultHeader");
    }

    void expectUsersBlend() {
        // The blend is kept in the setup of the account, not of the league, so the account is
        // looked up through the league that it owns.
        const int account = server().database().ownerOf(AccountProfile::selectedLeague()->leagueId).value();
        const Json stored = parsed(server().database().accountSetup(account));
        // The server keeps fractions and the app whole percentages, so 29 here is 0.29 there.
        // `provider` moves on in the second expectation, which must therefore stay the last one of
        // the loop body.
        for (int provider = 0; const int percent : {29, 57, 14}) {
            EXPECT_EQ(stored["projectionProviderPercentages"][provider], percent / 100.0);
            EXPECT_EQ(ProjectionCustomizations::instance().getProjectionProviderPercentage(provider++), percent);
        }
    }

    // A missing document is read as an empty object, so tests can ask for a key before the app has
    // stored anything. Text that is there must be valid JSON.
    static Json parsed(const std::optional<QString>& document) {
        return parseJson(document.value_or("{}").toUtf8()).value();
    }

    /// The site and the app have different IDs, so players are compared by name.
    QStringList namesAtSite(const std::vector<int>& players) {
        QStringList names;
        for (const int index : players) {
            const SamplePlayer& player = server().world().season().player(index);
            // Built in the order "Last, First", since the result is compared with names taken from
            // the app.
            names.push_back(player.lastName + ", " + player.firstName);
        }
        return names;
    }

    // Keeps the order of the IDs, which the comparison of a trade offer relies on.
    static QStringList namesOf(const QStringList& playerIDs) {
        QStringList names;
        for (const QString& playerID : playerIDs)
            names.push_back(DropPlayer::of(playerID, 0).name);
        return names;
    }

    void expectSiteToHoldTheShownLineup() {
        QStringList shown;
        // `section` with -2 as its end drops the last part: "Doe, John, RB" becomes "Doe, John".
        // That leaves the form that `namesAtSite` gives.
        for (int slot = 0; slot < std::ssize(site.league().lineupSlots); ++slot)
            shown.push_back(text(QString("starters.%1.player").arg(slot)).section(", ", 0, -2));
        const SampleLineup& held = site.league().lineup(site.league().week, site.league().myTeam);
        // Only the set of starters has to agree, since the site may hold them in another order
        // than the page's slots.
        EXPECT_THAT(namesAtSite(held.starters), UnorderedElementsAreArray(shown));
    }

    local::MflStandIn& site = server().site<local::MflStandIn>();
};

TEST_F(SeasonJourney, BenchingAStarterRefillsHisSlotAndTheSiteGetsThatLineup) {
    openPage("page2");
    const QString benched = text("starters.0.player");
    const double total = text("starters.9.points").toDouble();
    // The total is in row 9 only while the lineup has nine slots, rows 0 to 8. With another number
    // of slots the figure read above would be a player's, so the test stops here.
    ASSERT_EQ(text("starters.9.player"), "Total");

    tap("starters.0.bench");
    EXPECT_THAT(texts("starters"), Not(Contains(benched)));
    // A slot left unfilled would read "Nobody".
    EXPECT_THAT(texts("starters"), Not(Contains("Nobody")));
    EXPECT_THAT(texts("bench"), Contains(benched));
    // The lineup was the recommended one, so whoever takes the slot has to cost points.
    EXPECT_LT(text("starters.9.points").toDouble(), total);

    tap("Set Lineup to MyFantasyLeague");
    waitForText("Lineup submitted successfully.");
    expectSiteToHoldTheShownLineup();
}

TEST_F(SeasonJourney, HomeSaysWhenItsWeekIsForTheRecommendedLineupRatherThanTheOneSent) {
    openPage("Home");
    EXPECT_FALSE(isShown("lineupNote"));
    // Kept from before any change, to show later that the figures on Home stay those of the
    // recommended lineup.
    const QString points = text("projFP");

    tap("tabs/page2");
    tap("starters.0.bench");
    tap("tabs/Home");
    EXPECT_EQ(text("lineupNote"), "These chances and points are for the recommended lineup, not for the one chosen "
                                  "on the Lineup page.");

    tap("tabs/page2");
    tap("starters.0.bench");
    tap("Set Lineup to MyFantasyLeague");
    waitForText("Lineup submitted successfully.");
    tap("infoDialog/accept");
    tap("tabs/Home");
    EXPECT_EQ(text("lineupNote"), "These chances and points are for the recommended lineup, not for the one sent to "
                                  "MyFantasyLeague.");
    EXPECT_EQ(text("projFP"), points);
    picture("home-after-a-sent-lineup");

    // The site keeps that lineup when the league is loaded again.
    openLeague(LeagueProvider::MY_FANTASY_LEAGUE);
    EXPECT_TRUE(text("lineupNote").endsWith("not for the one sent to MyFantasyLeague."));

    // Another team's figures have nothing to do with the user's lineup.
    tap("Rosters");
    // This shows something only as long as team 4 is not the user's own.
    pick("teamPicker", LeagueConfiguration::instance().getTeam(4)->name);
    EXPECT_FALSE(isShown("lineupNote"));

    // The recommended lineup, sent, is the one that the figures are for again.
    tap("tabs/page2");
    // Nothing is benched after this load, so the lineup that goes out is the recommended one.
    tap("Set Lineup to MyFantasyLeague");
    waitForText("Lineup submitted successfully.");
    tap("infoDialog/accept");
    tap("tabs/Home");
    EXPECT_FALSE(isShown("lineupNote"));
}

TEST_F(SeasonJourney, OnceTheLineupIsChangedItsPageSaysWhichLineupTheChancesAreFor) {
    openPage("page2");
    // Total and chances are kept from the untouched lineup, and both must come back exactly once
    // the change is undone.
    const QString total = text("lineupTotal");
    const QString chances = texts("chances").join(' ');
    EXPECT_FALSE(isShown("chancesNote"));

    const QString benched = text("starters.0.player");
    tap("starters.0.bench");
    EXPECT_NE(text("lineupTotal"), total);
    EXPECT_EQ(text("chancesNote"),
              "The chances and points here and below are for the recommended lineup, not for the one above.");
    scrollTo("chancesNote");
    picture("lineup-changed");

    // Let go of him, and he is back in the lineup that the chances are for.
    for (int row = 0; isShown(QString("bench.%1").arg(row)); ++row) {
        // His row on the bench is not known beforehand, so he is looked up by name. The loop stops
        // at the first row not shown. If he were not found, nothing would be tapped and the
        // expectations below would fail.
        if (text(QString("bench.%1.player").arg(row)) == benched) {
            tap(QString("bench.%1.bench").arg(row));
            break;
        }
    }
    EXPECT_EQ(text("lineupTotal"), total);
    EXPECT_FALSE(isShown("chancesNote"));
    EXPECT_EQ(texts("chances").join(' '), chances);
}

TEST_F(SeasonJourney, ARowThatIsTakenAwayLastsUntilItsLayoutHasLetGoOfIt) {
    openPage("page2");
    // A `QPointer` turns null when its object is destroyed, so it can be asked about the row after
    // the league has been closed.
    const QPointer row = &waitFor("starters.0");
    homeView().closeLeague();
    // Carries out the deferred deletions that are waiting at this moment. A row given up by a
    // plain `deleteLater` would be gone after this line, but it has to outlast it and go only
    // later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(row.isNull());
    waitUntil("the row to be deleted", [&] { return row.isNull(); });
}

TEST_F(SeasonJourney, BlindBiddingGivesRankedRoundsWithBids) {
    openPage("page3");
    searchWaivers(WaiverType::MFL_WAIVER_BBID);
    EXPECT_TRUE(shows("Recommendations 1"));
    EXPECT_FALSE(isShown("immediate") || isShown("btnSubmitWaiverRequests"));

    const WaiverMoves& firstRound = RecommendWaivers::instance().finalRecommendedRounds().at(0);
    // Highest value first; equal neighbours are allowed.
    EXPECT_TRUE(std::ranges::is_sorted(firstRound, std::ranges::greater(), &WaiverMove::weightedValue));
    EXPECT_TRUE(texts("round.0.moves.0").join(' ').contains(namesOf({firstRound[0].playerID})[0]));
    // The bid is cut off, not rounded: a net bid of 7.9 is shown as "7".
    EXPECT_EQ(text("round.0.moves.0.bid"), QString::number(truncateToInt(firstRound[0].netBid)));

    // The second round has to be unfolded before its moves can be read.
    tap("round.1.toggle");
    // The second round starts with the move that came second in the first, as if the best one had
    // been won.
    EXPECT_EQ(text("round.1.moves.0.value"), text("round.0.moves.1.value"));
}

TEST_F(SeasonJourney, AConfirmedAddDropChangesTheSitesRosterAndReloadsTheLeague) {
    openPage("page3");
    searchWaivers(WaiverType::MFL_WAIVER_FCFS);
    // Taken as a value before the tap, because confirming reloads the league and the engine's
    // recommendations with it. Index 1 is the same move as row 1 on the page.
    const WaiverRec move = WaiverRec::of(RecommendWaivers::instance().immediateRecommendations().at(1));

    tap("immediate.1.action");
    waitForText("You are about to drop " + move.droppedName + " and add " + move.name + ".");
    tap("infoDialog/accept");
    // Home comes up before the new load has ended, so both are awaited before any roster is read.
    waitForPage(PageNumber::Home);
    waitForLeague();

    const QStringList roster = namesAtSite(site.league().teams[site.league().myTeam].roster);
    EXPECT_THAT(roster, Contains(move.name));
    EXPECT_THAT(roster, Not(Contains(move.droppedName)));
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    // The site has been checked by name. This checks that the reload brought the change into the
    // app, where the player is found by his ID.
    EXPECT_TRUE(league.getTeam(league.myTeamID())->hasPlayer(move.playerID));
}

TEST_F(SeasonJourney, AConfirmedProposalReachesTheSiteOnce) {
    openPage("page4", "Trade finder");
    // The teams are ticked at first, so tapping those from index 3 on leaves three partners and a
    // shorter search.
    for (int team = 3; team < screens().season.tradeFinder.teams()->count(); ++team)
        tap("teamTable." + QString::number(team));
    findTrades();
    waitUntilGone("progressBox");
    // A copy of the trade in row 1, so the checks at the end do not depend on the page's list.
    const TradeRecommendation trade = screens().season.tradeFinder.trades().at(1);

    tap("recTable.1.send");
    waitForText("You get: " + namesOf(trade.receivedPlayerIDs).join("; "));
    // The partner is named, and what is got and given are lines of their own.
    EXPECT_TRUE(shows("You are about to offer " + LeagueConfiguration::instance().getTeam(trade.otherTeamID)->name +
                      " the following trade."));
    // With its leading blank this text would be found only if the given players followed on the
    // same line as the received ones.
    EXPECT_FALSE(shows(" You give:"));
    picture("trade-offer");
    tap("infoDialog/accept");
    waitForText("Trade proposal submitted successfully.");

    // Exactly one offer, so a proposal sent twice fails. Stopping here also guards the access to
    // the first element below.
    ASSERT_EQ(site.tradeOffers().size(), 1U);
    const local::MflStandIn::TradeOffer& offer = site.tradeOffers()[0];
    EXPECT_EQ(offer.toTeam, trade.otherTeamID);
    // Compared as lists, so the order of the players counts too.
    EXPECT_EQ(namesAtSite(offer.given), namesOf(trade.givenPlayerIDs));
    EXPECT_EQ(namesAtSite(offer.received), namesOf(trade.receivedPlayerIDs));
}

TEST_F(SeasonJourney, ATwoForTwoSearchLeavesTheWindowLiveAndAReloadStopsIt) {
    startTwoForTwoSearch();

    tap("progressBox/closeButton");
    tap("pane.0");
    // Unticks a position while the search is busy, which shows that the window still takes taps.
    tap("posTable.0");
    EXPECT_FALSE(property("posTable.0", "selected").toBool());
    // Without a running search, finding none after the reload would prove nothing.
    ASSERT_TRUE(RecommendTrades::instance().isRunning());

    // Accepting this message makes the app load the league again, which is what has to end the
    // search.
    Global::utility().showInfo("PU", 1, {"A provider"});
    tap("infoDialog/accept");
    waitForPage(PageNumber::Home);
    waitForLeague();
    EXPECT_FALSE(RecommendTrades::instance().isRunning());
    EXPECT_TRUE(StartUp::hasResults());
}

TEST_F(SeasonJourney, TheSearchMarksOnlyTheWidthsItHasFinishedAndBackClosesItsBoxFirst) {
    startTwoForTwoSearch();
    const QStringList lines = texts("progressBox");
    // `value(0)` gives an empty string when no line matches, so a missing line fails the
    // expectation instead of reading past the list.
    const auto lineOf = [&](const char* what) { return lines.filter(what).value(0); };
    // A finished width is marked with "+ ". A width still in work, and the total, have four blanks
    // in that place.
    EXPECT_TRUE(lineOf("Evaluating 1x1 Trades: ").startsWith("+ ")) << lines.join('\n').toStdString();
    EXPECT_TRUE(lineOf("Evaluating 2x2 Trades: ").startsWith("    ")) << lines.join('\n').toStdString();
    EXPECT_TRUE(lineOf("Total trades evaluated: ").startsWith("    ")) << lines.join('\n').toStdString();

    // The first Back closes just the box, and page and search stay. Only the second one leaves the
    // page.
    back();
    waitUntilGone("progressBox");
    EXPECT_EQ(homeView().getCurrentPage(), PageNumber::TradeFinder);
    EXPECT_TRUE(RecommendTrades::instance().isRunning());
    back();
    EXPECT_EQ(homeView().getCurrentPage(), PageNumber::Account);
}

TEST_F(SeasonJourney, ATradeListedDuringTheSearchStaysUnlessTwentyBetterOnesWithItsTeamTakeItsPlace) {
    openPage("page4", "Trade finder");
    findTrades();
    back();
    waitUntilGone("progressBox");
    // Gathers each different trade seen at a check, as copies, because the page's list changes
    // while the search runs.
    std::vector<TradeRecommendation> listed;
    bool wasNoted = false;
    waitUntil(
        "the search to end",
        [&] {
            for (const TradeRecommendation& trade : screens().season.tradeFinder.trades()) {
                if (std::ranges::find(listed, trade) == listed.end())
                    listed.push_back(trade);
            }
            // The note goes when the search ends, so one sighting during the search has to be
            // remembered.
            wasNoted = wasNoted || isShown("interimNote");
            return !RecommendTrades::instance().isRunning();
        },
        std::chrono::minutes(5));
    EXPECT_TRUE(wasNoted);
    EXPECT_FALSE(isShown("interimNote"));

    const std::vector<TradeRecommendation>& atTheEnd = screens().season.tradeFinder.trades();
    // Multiplies the gains of both sides, so gains of 2 and 3, which make 6, outweigh 5 and 1,
    // which make 5.
    const auto total = [](const TradeRecommendation& trade) { return trade.myChange * trade.otherChange; };
    for (const TradeRecommendation& trade : listed) {
        if (std::ranges::find(atTheEnd, trade) != atTheEnd.end())
            continue;
        // A trade may be missing only if enough others with the same partner are at least as good.
        // Equal products count, so a tie may push it out.
        const auto better = std::ranges::count_if(atTheEnd, [&](const TradeRecommendation& other) {
            return other.otherTeamID == trade.otherTeamID && total(other) >= total(trade);
        });
        EXPECT_GE(better, FoundTrades::MOST_PER_TEAM)
            << "Gone: " << namesOf(trade.givenPlayerIDs).join(", ").toStdString() << " for "
            << namesOf(trade.receivedPlayerIDs).join(", ").toStdString() << ", " << trade.myChange;
    }
    picture("trade-search-ended");
}

TEST_F(SeasonJourney, ATwoForTwoSearchKeepsTheUsersBestTradeAndItsHeadlineNeverFalls) {
    openPage("page4", "Trade finder");
    pick("noOfPlayers", "2");
    // A partner with more than 20 trades that help both sides, the best of them for the user helping him little.
    const TickList& teams = *screens().season.tradeFinder.teams();
    // Leaves a single partner ticked. The team is found by its name, and its index in the list is
    // also its row on the page.
    for (int team = 0; team < teams.count(); ++team) {
        if (teams.at(team)["name"].toString() != "Smash & Dash")
            tap("teamTable." + QString::number(team));
    }
    findTrades();
    back();
    waitUntilGone("progressBox");

    // Judged by the user's own gain alone. Of equally good trades the first one seen is kept, and
    // that very trade must head the list at the end.
    std::optional<TradeRecommendation> bestSeen;
    double headline = 0;
    QStringList falls;
    waitUntil(
        "the search to end",
        [&] {
            for (const TradeRecommendation& trade : screens().season.tradeFinder.trades()) {
                if (!bestSeen || trade.myChange > bestSeen->myChange)
                    bestSeen = trade;
            }
            if (isShown("bestChange")) {
                const QString shown = text("bestChange");
                // `remove` changes the string it is called on, so it works on a copy and `shown`
                // keeps its sign for the message below.
                const double figure = QString(shown).remove('%').toDouble();
                const QString fall = QString::number(headline) + "% to " + shown;
                if (figure < headline && !falls.contains(fall))
                    falls.push_back(fall);
                // Each figure is measured against the highest so far, not the previous one: 5, 4
                // and 4.5 give two falls, "5% to 4%" and "5% to 4.5%".
                headline = std::max(headline, figure);
            }
            return !RecommendTrades::instance().isRunning();
        },
        std::chrono::minutes(10));
    EXPECT_THAT(falls, testing::IsEmpty());

    ASSERT_TRUE(bestSeen);
    const std::vector<TradeRecommendation>& atTheEnd = screens().season.tradeFinder.trades();
    // The list goes as the headline does: the best for the user first.
    ASSERT_FALSE(atTheEnd.empty());
    EXPECT_TRUE(atTheEnd.front() == *bestSeen)
        << "Gone: " << namesOf(bestSeen->givenPlayerIDs).join(", ").toStdString() << " for "
        << namesOf(bestSeen->receivedPlayerIDs).join(", ").toStdString() << ", " << bestSeen->myChange;
    // The order here follows the user's gain only, not the product of both sides' gains.
    EXPECT_TRUE(std::ranges::is_sorted(atTheEnd, std::ranges::greater{}, &TradeRecommendation::myChange));
    EXPECT_EQ(text("bestChange"), percentChangeText(bestSeen->myChange));
    picture("trade-two-for-two-ended");
}

TEST_F(SeasonJourney, ATradeSearchThatTheWaiverSearchStopsSaysHowFarItGotAndGoesOn) {
    stopTradeSearchByWaivers();
    const QString stopped = text("stoppedText");
    // The first and the third word are the numbers, such as 120 and 5000 in "120 of 5000 trades
    // were tried". A word that is no number becomes 0, which the first expectation below catches.
    const qint64 tried = stopped.section(' ', 0, 0).toLongLong();
    const qint64 total = stopped.section(' ', 2, 2).toLongLong();
    EXPECT_GT(tried, 0);
    EXPECT_LT(tried, total);
    EXPECT_TRUE(stopped.contains(" trades were tried before another task needed the engine.")) << stopped.toStdString();
    // Going on must not lose trades already found, so this count is the least that the list may
    // have afterwards.
    const QString found = property("recTable", "count").toString();

    tap("btnGoOn");
    waitUntil("more trades to be tried", [&] {
        const QString line = texts("progressBox").filter("Total trades evaluated: ").value(0);
        // From "Total trades evaluated: 1300 so far" this takes 1300: first what follows the
        // colon, then its first word.
        return line.section(": ", 1).section(' ', 0, 0).toLongLong() > tried;
    });
    EXPECT_TRUE(RecommendTrades::instance().isRunning());
    EXPECT_FALSE(isShown("searchStopped"));
    EXPECT_GE(property("recTable", "count").toInt(), found.toInt());
}

TEST_F(SeasonJourney, AStoppedTradeSearchStartsAgainOnlyOnceTheWarningIsAccepted) {
    stopTradeSearchByWaivers();
    const QString stopped = text("stoppedText");

    tap("btnStartAgain");
    EXPECT_TRUE(text("alertBox/message").startsWith("Warning: Trade Recommendations can run for hours"));
    tap("alertBox/cancel");
    waitUntilGone("alertBox");
    // Cancelling has to leave the stopped search as it was, with the same text and nothing
    // running. Only the second attempt, accepted, may replace it.
    EXPECT_EQ(text("stoppedText"), stopped);
    EXPECT_FALSE(RecommendTrades::instance().isRunning());

    tap("btnStartAgain");
    tap("alertBox/ok");
    waitFor("progressBox");
    EXPECT_TRUE(RecommendTrades::instance().isRunning());
    EXPECT_FALSE(isShown("searchStopped") || isShown("btnGoOn"));
    picture("trade-search-again");
}

TEST_F(SeasonJourney, AReloadSaidYesToHappensWhateverTheDialogShowsMeanwhile) {
    openLeague(LeagueProvider::MY_FANTASY_LEAGUE);
    // Counts the requests for projections that the router has seen so far, so a rise tells of
    // another fetch.
    const auto projectionRequests = [this] { return router().count(Operations::RETRIEVE_STAT_PROJECTIONS.name); };
    const int requestsBefore = projectionRequests();
    // A calculation for the reload to wait on.
    router().script({.fault = local::Fault::Delay, .matching = "TYPE=rosters", .delay = Millis(2000)});
    // The answer with the rosters is held back for two seconds, so this run is still busy when the
    // reload is confirmed below.
    StartUp::restart();
    Global::utility().showInfo("PU", 1, {"A provider"});
    tap("infoDialog/accept");
    // If the run were over already, the reload would have nothing to wait on and the test would
    // miss its case.
    ASSERT_TRUE(StartUp::runningCalculations());

    // What the run being waited on may have to say.
    Global::utility().showInfo("AP", 1, {"A provider"});
    // This second message uses the same dialog while the confirmed reload is still waiting, and
    // must not make the app forget it.
    tap("infoDialog/accept");
    waitUntilGone("infoDialog");
    waitUntil("the projections to be fetched again", [&] { return projectionRequests() > requestsBefore; });
    waitForLeague();
    EXPECT_TRUE(StartUp::hasResults());
    EXPECT_FALSE(isShown("infoDialog"));
}

TEST_F(SeasonJourney, APickerEndsWithTheLeagueThatItWasOpenedFor) {
    openPage("page4", "Trade finder");
    tap("noOfPlayers");
    waitFor("dropdownPopup");
    // Starts the league afresh with the list still open and nothing chosen; the list has to go by
    // itself.
    Global::utility().restartSeasonCalculator();
    waitUntilGone("dropdownPopup");
    waitForLeague();
}

TEST_F(SeasonJourney, AnUnevenTradeIsBalancedAndAnalysed) {
    openPage("page4", "Trade analysis");
    // Rows count from 0, so row 17 is the eighteenth: with it shown, the rows tapped below are
    // there too.
    waitFor("myTeamTable.17");
    EXPECT_FALSE(isEnabled("btnAnalyzeTrade"));
    // Two of the user's players, then the other side, where one player is ticked below: that makes
    // the "2 for 1".
    for (const char* control : {"myTeamTable.0", "myTeamTable.1", "side.1"})
        tap(control);
    waitFor("tradePlayersTable.17");
    tap("tradePlayersTable.9");
    // The first tap on the button leads to the choice of what to do about the uneven sides. The
    // second one, after that choice, goes on with the analysis.
    tap("Analyze 2 for 1");
    tap("Select Players to Drop");
    tap("Analyze 2 for 1");
    tap("Continue");

    EXPECT_TRUE(text("effect.0.change").startsWith('-'));
    EXPECT_TRUE(text("effect.1.change").startsWith('+'));
    tap("pane.0");
    // The test has tapped only row 9 in this table, so the tick in row 17 is the app's own. It
    // evens the trade out, and the button says "2 for 2".
    EXPECT_TRUE(property("tradePlayersTable.17", "ticked").toBool());
    EXPECT_EQ(text("btnAnalyzeTrade"), "Analyze 2 for 2");
}

TEST_F(SeasonJourney, AnEvaluationHearsEveryProviderAndLeavesTheBlendAlone) {
    evaluateTrade();
    waitUntilGone("progressBox");

    // Either verdict will do: the test is about who was heard, not about what they found.
    EXPECT_THAT(text("resultHeader"), testing::AnyOf("PASS: allow the trade", "REJECT: veto the trade"));
    // The blanks around the 3 keep a number such as 13 from matching.
    EXPECT_TRUE(text("resultLabel").contains(" 3 "));
    for (const char* row : {"opinions.0.0", "opinions.0.1", "opinions.0.2", "opinions.1.2"})
        EXPECT_TRUE(texts(row).join(' ').contains('%')) << row;
    expectUsersBlend();
}

TEST_F(SeasonJourney, QuittingDuringAnEvaluationLeavesTheBlendAlone) {
    evaluateTrade();
    // The evaluation narrows the providers in use to one at a time. At this moment only provider 2
    // is left, so the app is ended while its working blend differs from the user's.
    waitUntil("the last provider",
              [] { return ProjectionCustomizations::instance().usedProjectionProviderIDs() == std::vector{2}; });
    restart();
    openLeague(LeagueProvider::MY_FANTASY_LEAGUE);
    expectUsersBlend();
}

TEST_F(SeasonJourney, TheAutoPilotSendsTheLineupAndHandsOn) {
    signIn();
    const std::vector slotIDs{slotOf(LeagueProvider::MY_FANTASY_LEAGUE, 0)->leagueId,
                              slotOf(LeagueProvider::MY_FANTASY_LEAGUE, 1)->leagueId};
    // With 20 leagues a batch is two, which is just the two slots listed here.
    const Json cycle{{"id", 77},
                     {"autoCycleMode", "auto-pilot"},
                     {"autoCycleFunction", "lineup"},
                     {"dbLeagueIdsToProcess", slotIDs},
                     {"tabIndex", 0},
                     {"numberOfLeagues", 20}}; // A tenth of them make a batch.
    local::Database& database = server().database();
    // Both setups are written before the page is opened, as the app meets the cycle when it loads
    // the league. The second slot starts empty, so a cycle found there later was put there by the
    // app.
    database.setLeagueSetup(slotIDs[0], QString::fromUtf8(writeJson(Json{{"autoCycle", cycle}})));
    database.setLeagueSetup(slotIDs[1], "{}");

    openPage("page2");
    // Nothing has been tapped to send the lineup, so the message comes from the auto-pilot's own
    // work.
    waitForText("Lineup submitted successfully.");
    waitUntil("the hand-over", [this] { return !openedPages().isEmpty(); });
    // Report and hand-over are awaited separately, so the test does not depend on which comes
    // first.
    waitUntil("the report", [&] { return parsed(database.leagueSetup(slotIDs[0])).contains("autoCycleReport"); });

    expectSiteToHoldTheShownLineup();
    const Json report = parsed(database.leagueSetup(slotIDs[0]))["autoCycleReport"];
    ASSERT_EQ(report.size(), 1U);
    EXPECT_EQ(report[0]["status"], 1);
    // The cycle has moved on to the second slot with its ID unchanged, and the page opened last
    // names that slot's league.
    EXPECT_EQ(parsed(database.leagueSetup(slotIDs[1]))["autoCycle"]["id"], 77);
    EXPECT_TRUE(openedPages().back().contains(QString("L=") + local::MflStandIn::DRAFT_LEAGUE_ID))
        << openedPages().back().toStdString();
}

} // namespace
} // namespace tessellor
