/*
 * Checks the trade search and the trade analysis against slower ways to the same figures. The
 * search is compared with a loop that evaluates the whole league for each trade, the analysis with
 * such evaluations or with a league in which the players have really moved. Work started on the
 * shared runner proceeds in slices as the scheduler advances, so tests can stop it midway, look at
 * what is left and resume it. After a run the working rosters and tables must again be those of
 * the calculated league, or the next comparison would start from wrong figures.
 */
#include "move_checks.h"

#include "league/services/global.h"

namespace tessellor {
namespace {

using testing::ElementsAre;
using namespace SamplePositionID;

class TradeFinder : public MoveChecks {
protected:
    std::vector<TradeRecommendation> find(const TradeSearch& search) {
        // The order matters: old trades are cleared, the search is set and counted, and only then
        // can it start. The run has to finish before its trades are taken.
        finder.clear();
        finder.calculateRuntime(search);
        EXPECT_TRUE(finder.startTradeRecommendations());
        finishRun();
        return finder.takeTradeRecommendations();
    }

    /// Tries the trades one by one, each with an evaluation of the whole league.
    std::vector<TradeRecommendation> findSlowly(const TradeSearch& search) {
        const int me = league.myTeamID();
        const std::vector<Standing> start = standings();
        // For each rival, the change a trade must beat to be listed although it hurts him. It
        // depends on the trades before, so the engine matches this list only if it tries them in
        // the same order.
        std::map<int, double> best;
        std::vector<TradeRecommendation> listed;
        for (const TradeBatch& batch : listTrades(search)) {
            for (const TradePackage& theirs : batch.received) {
                for (const TradePackage& mine : batch.given) {
                    TradeRecommendation trade{.otherTeamID = theirs.team};
                    Exchange exchange;
                    for (int place = 0; place < batch.width; ++place) {
                        const QString& given = trade.givenPlayerIDs.emplace_back(mine.players[place].playerID);
                        const QString& received = trade.receivedPlayerIDs.emplace_back(theirs.players[place].playerID);
                        // Both directions are needed, since each pair replaces a player in the
                        // slot where he is found. A 2x2 trade makes four pairs.
                        exchange.insert(exchange.end(), {{given, received}, {received, given}});
                    }
                    const std::vector<double> gains = gainsOf(exchange);
                    trade.myChange = gains[me];
                    trade.otherChange = gains[theirs.team];
                    // Set at a rival's first trade only, to the loss of his whole chance. From
                    // 0.08 the bar starts at -0.08.
                    double& bar = best.try_emplace(theirs.team, -start[theirs.team].chance).first->second;
                    // The user must gain more than 1.5% of his present chance: at 0.2, more than
                    // 0.003. At a chance of 0 the threshold is 0 too, and any gain in points will
                    // do.
                    if (trade.myChange > 0.015 * start[me].chance &&
                        (trade.otherChange >= 0 || trade.otherChange > bar)) {
                        // The bar only rises, and stops at 0. From -0.08, a trade at -0.03 is
                        // listed and lifts it to -0.03; one at -0.05 is then passed over; one at
                        // +0.01 is listed and sets it to 0, after which no trade that hurts this
                        // rival gets in.
                        bar = std::min(0.0, trade.otherChange);
                        listed.push_back(trade);
                    }
                }
            }
        }
        return listed;
    }

    void expectSameAsSlowSearch(const TradeSearch& search) {
        const std::vector<TradeRecommendation> found = find(search);
        // Must come before the slow search, which changes the rosters itself and resets them after
        // each trade.
        expectUndisturbed();
        const std::vector<TradeRecommendation> expected = findSlowly(search);
        // Two empty lists would agree without proving anything.
        ASSERT_FALSE(expected.empty());
        ASSERT_EQ(found.size(), expected.size());
        for (std::size_t index = 0; index < found.size(); ++index) {
            EXPECT_EQ(found[index].givenPlayerIDs, expected[index].givenPlayerIDs);
            EXPECT_EQ(found[index].receivedPlayerIDs, expected[index].receivedPlayerIDs);
            EXPECT_NEAR(found[index].myChange, expected[index].myChange, 1e-9);
            EXPECT_NEAR(found[index].otherChange, expected[index].otherChange, 1e-9);
        }
    }

    RecommendTrades& finder = engines.tradeFinder;
};

TEST_F(TradeFinder, ListsWhatAnExhaustiveSearchLists) {
    // Each trade costs the slow search three evaluations of the league, so the league is kept to
    // four teams.
    load({.week = 10, .teams = 4, .divisions = 0, .playoffTeams = 2, .rosterSize = 11});
    calculate();
    const QStringList offered{playersOf(0, QB)[0], playersOf(0, RB)[1], playersOf(0, WR)[1], playersOf(0, K)[0]};
    expectSameAsSlowSearch({2, offered, {RB, TE, K}, {1, 3}});
}

TEST_F(TradeFinder, ATeamWithoutAChanceTradesForPoints) {
    loadAsEliminatedTeam();
    const int me = league.myTeamID();
    // Which team is eliminated is known only at run time. Counting on from it modulo 12 never
    // yields the team itself: for team 9 the rivals are 2, 3 and 4. With no chance to compare, the
    // user's gains are relative changes in points.
    expectSameAsSlowSearch({1, playersOf(me, WR), {RB}, {(me + 5) % 12, (me + 6) % 12, (me + 7) % 12}});
}

TEST_F(TradeFinder, TriesEveryTradeOnceAndReportsItsProgress) {
    load({.week = 14});
    calculate();
    // Team 0 is the user's own. It is among the teams asked for but adds nothing to the expected
    // counts.
    const TradeSearch search{2, playersOf(0, RB), {QB, WR}, {0, 4, 7}};
    // Pairs without regard to order: 4 players make 6.
    const auto pairsOf = [](qsizetype players) { return players * (players - 1) / 2; };
    TradeCounts expected{};
    for (const int team : {4, 7}) {
        const qsizetype theirs = playersOf(team, QB).size() + playersOf(team, WR).size();
        expected[1] += search.playerIDs.size() * theirs;
        expected[2] += pairsOf(search.playerIDs.size()) * pairsOf(theirs);
    }
    // Element 0 is the total; the others are indexed by the number of players each side gives.
    expected[0] = expected[1] + expected[2];

    platform.clock.setCostOfReading(100ms);
    find(search);
    EXPECT_EQ(finder.numberPossibleTrades(), expected);
    EXPECT_EQ(utility.tradeFinderProgress.front().first[1],
              QString("Evaluating 2x2 Trades: 0 of %1 completed.").arg(expected[2]));
    // QString::arg replaces every %1, so a single argument fills both the done and the total
    // count.
    EXPECT_THAT(utility.tradeFinderProgress.back().first,
                ElementsAre(QString("Evaluating 1x1 Trades: %1 of %1 completed.").arg(expected[1]),
                            QString("Evaluating 2x2 Trades: %1 of %1 completed.").arg(expected[2])));
    EXPECT_EQ(utility.tradeFinderProgress.back().second, 1);
    // The page must have its trades before it is told that the search is over.
    EXPECT_THAT(utility.calls.last(2), ElementsAre("fillTradeRecommendations", "onTradeFinderCompleted"));
    EXPECT_EQ(utility.count("onTradeFinderCompleted"), 1);
}

TEST_F(TradeFinder, FindsTheTradeThatHelpsATeamRichInBacksAndOneRichInReceivers) {
    load({.week = -1});
    // The user's team takes the rival's best backs for its best receivers.
    const QStringList backs = playersOf(1, RB);
    // Both lists are read before the first swap, so the ranks are those of the untouched rosters.
    const QStringList receivers = playersOf(0, WR);
    for (int rank = 0; rank < 3; ++rank)
        swapLeaguePlayers(backs[rank], receivers[rank]);
    calculate();

    const std::vector<TradeRecommendation> trades = find({1, playersOf(0, RB), {WR}, {1}});
    EXPECT_TRUE(std::ranges::any_of(
        trades, [](const auto& trade) { return trade.myChange > 0.005 && trade.otherChange > 0.005; }));
    // A trade that helps the rival leaves his bar at 0 and not at his gain, just as in the slow
    // search.
    EXPECT_EQ(finder.bestOppWinImprovement(1), 0);
}

TEST_F(TradeFinder, RosterLimitsCountTheWholeRosterAndNotThePlayersOffered) {
    load();
    calculate();
    const QString receiver = playersOf(0, WR).back();
    // The limit equals the backs already held, so one more is too many, while a receiver for a
    // receiver leaves every count as it was. The search offers a single receiver, yet the backs
    // must still be counted.
    league.setMaxRosterLimit(RB, QString::number(playersOf(0, RB).size()));
    find({1, {receiver}, {RB}, {1}});
    EXPECT_EQ(finder.playerPositionsUsed(0, RB), playersOf(0, RB).size());
    EXPECT_FALSE(finder.respectsRosterLimits({{receiver}, 1, {playersOf(1, RB)[0]}}));
    EXPECT_TRUE(finder.respectsRosterLimits({{receiver}, 1, {playersOf(1, WR)[0]}}));
}

TEST_F(TradeFinder, RefusesASearchWithoutTeamsOrPositionsAndEndsOneWithoutPlayers) {
    load();
    calculate();
    finder.calculateRuntime({1, playersOf(0, RB), {RB}, {}});
    EXPECT_FALSE(finder.startTradeRecommendations());
    finder.calculateRuntime({1, playersOf(0, RB), {}, {1}});
    EXPECT_FALSE(finder.startTradeRecommendations());
    ASSERT_EQ(utility.alerts.size(), 2);
    EXPECT_EQ(utility.alerts[0].text, "Please select at least one team to trade with.");
    EXPECT_EQ(utility.alerts[1].text, "Please select at least one position to trade with.");

    EXPECT_TRUE(find({1, {}, {RB}, {1}}).empty());
    // Counts the whole test: the two refused searches reported no completion, the one without
    // players did.
    EXPECT_EQ(utility.count("onTradeFinderCompleted"), 1);
}

TEST_F(TradeFinder, ACancelledSearchKeepsItsTradesAndNeverCompletes) {
    load();
    calculate();
    // Three ways to lose the run: other work on the runner, a new calculation of the league, and a
    // pending reload.
    const std::vector<std::function<void()>> cancellations{
        [&] { engines.tradeAnalyzer.dropAnalysis(0); },
        [&] { calculate(); },
        [&] { Global::setNeedToReload(true); },
    };
    for (const auto& cancel : cancellations) {
        finder.clear();
        finder.calculateRuntime(widestSearch(2));
        finder.startTradeRecommendations();
        // Stops at the first listed trade, so there is something to keep and still something to
        // cancel.
        ASSERT_TRUE(platform.scheduler.runUntil([&] { return !finder.tradeRecommendations().empty(); }));
        const std::vector<TradeRecommendation> found = finder.tradeRecommendations();

        cancel();
        // An hour is ample for any slice left in the scheduler to run and give itself away.
        platform.scheduler.advance(1h);
        EXPECT_FALSE(finder.isRunning());
        EXPECT_EQ(finder.tradeRecommendations(), found);
        EXPECT_EQ(utility.count("onTradeFinderCompleted"), 0);
        expectUndisturbed();
    }
}

TEST_F(TradeFinder, AStoppedSearchGoesOnToListWhatAWholeOneLists) {
    load({.week = 10, .teams = 4, .divisions = 0, .playoffTeams = 2, .rosterSize = 11});
    calculate();
    const QStringList offered{playersOf(0, QB)[0], playersOf(0, RB)[1], playersOf(0, WR)[1], playersOf(0, K)[0]};
    const TradeSearch search{2, offered, {RB, TE, K}, {1, 3}};
    const std::vector<TradeRecommendation> whole = find(search);
    ASSERT_FALSE(whole.empty());

    platform.clock.setCostOfReading(100ms); // A slice or so for each trade.
    // Done by hand rather than with find(), which would run the search to its end.
    finder.clear();
    finder.calculateRuntime(search);
    ASSERT_TRUE(finder.startTradeRecommendations());
    ASSERT_TRUE(platform.scheduler.runUntil([&] { return finder.tradeRecommendations().size() >= 2; }));
    // The drop analysis takes over the runner, which stops the search.
    engines.tradeAnalyzer.dropAnalysis(0);
    EXPECT_FALSE(finder.isRunning());
    std::vector<TradeRecommendation> found = finder.takeTradeRecommendations();
    // Lets the drop analysis finish first, so that it doesn't compete with the resumed search.
    finishRun();

    std::optional<StoppedTradeSearch> stopped = finder.takeStoppedSearch();
    ASSERT_TRUE(stopped.has_value());
    EXPECT_GT(stopped->processed[0], 0);
    EXPECT_LT(stopped->processed[0], stopped->total[0]);
    // A stopped search is handed out once; a second request finds nothing.
    EXPECT_FALSE(finder.takeStoppedSearch().has_value());
    // The whole search above has completed already, so only the increase counts.
    const int completions = utility.count("onTradeFinderCompleted");
    finder.resumeTradeRecommendations(std::move(*stopped));
    finishRun();
    std::ranges::move(finder.takeTradeRecommendations(), std::back_inserter(found));

    // Exact equality, order included. The resumed part has to go on with each rival's bar where it
    // stood: starting again from the loss of his whole chance could let in trades that the whole
    // search passes over.
    EXPECT_EQ(found, whole);
    EXPECT_EQ(utility.count("onTradeFinderCompleted"), completions + 1);
    EXPECT_EQ(utility.tradeFinderProgress.back().second, 1);
    EXPECT_FALSE(finder.takeStoppedSearch().has_value());
    expectUndisturbed();
}

class TradeAnalysis : public MoveChecks {
protected:
    TradeAnalysis() {
        load();
        // Set before the calculation, so that the start-up figures are a dynasty league's too.
        league.setIsDynastyLeague(true);
        calculate();
    }

    std::vector<DropPlayer> rowsOf(int team, const QStringList& playerIDs) const {
        std::vector<DropPlayer> rows;
        for (const QString& playerID : playerIDs)
            rows.push_back(DropPlayer::of(playerID, simulator.teamRosters.getRosterSlot(team, playerID)));
        return rows;
    }

    TradeAnalyzer& analyzer = engines.tradeAnalyzer;
    TradeArbitrator& arbitrator = engines.tradeArbitrator;
};

TEST_F(TradeAnalysis, ValuesOnePlayerAtATimeMostValuableFirst) {
    std::vector<std::pair<int, bool>> events;
    // The subscription has to outlive the run, or the later reports would not be recorded.
    const Subscription listening = analyzer.dropAnalysisProgressed.connect(
        [&] { events.emplace_back(analyzer.teamPlayers()[3].size(), analyzer.isCompleted()); });
    analyzer.dropAnalysis(3);
    platform.scheduler.advance(100ms);
    EXPECT_THAT(events, ElementsAre(std::pair(1, false), std::pair(2, false)));
    EXPECT_TRUE(engines.dropAnalysis.isRunning());
    finishRun();
    // One report more than there are players: the list is full at 18, and the last report says
    // that it is complete.
    EXPECT_EQ(events.size(), 19);
    EXPECT_EQ(events.back(), std::pair(18, true));
    expectUndisturbed();

    const std::vector<DropPlayer> rows = analyzer.teamPlayers()[3];
    EXPECT_TRUE(std::ranges::is_sorted(rows, std::ranges::greater(), &DropPlayer::playerValue));
    // The value is the loss, in percentage points, when a placeholder takes the player's slot, and
    // never below 0. A change of -0.03 gives 3, a change of +0.01 gives 0.
    for (const DropPlayer& row : rows)
        EXPECT_NEAR(row.playerValue, std::max(0.0, -100 * gainsOf({{row.playerID, placeholderFor(row.playerID)}})[3]),
                    1e-9);

    // An analysis that is cut short leaves no half list behind.
    analyzer.dropAnalysis(4);
    platform.scheduler.advance(100ms);
    engines.runner.cancel();
    // Team 4's rows go with the cancelled run, while team 3's finished list stays.
    EXPECT_FALSE(analyzer.teamPlayers().contains(4) || analyzer.isRunning() || engines.dropAnalysis.isRunning());
    EXPECT_TRUE(analyzer.teamPlayers().contains(3));
}

TEST_F(TradeAnalysis, AnEvenTradeChangesBothTeamsAsAFullEvaluationSays) {
    const QString mine = playersOf(0, RB)[0];
    const QString theirs = playersOf(5, WR)[2];
    analyzer.evalTrade(0, 5, rowsOf(0, {mine}), rowsOf(5, {theirs}));
    finishRun();
    EXPECT_TRUE(analyzer.isCompleted());
    expectUndisturbed();

    const std::vector<double> gains = gainsOf({{mine, theirs}, {theirs, mine}});
    for (const int team : {0, 5})
        EXPECT_NEAR(analyzer.winProbsAfterTrade(team) - analyzer.winProbsBeforeTrade(team), gains[team], 1e-9);
    // The best back goes for a third receiver, so the points must fall.
    EXPECT_LT(analyzer.teamFantasyPointsAfterTrade(0), analyzer.teamFantasyPointsBeforeTrade(0));
    EXPECT_EQ(std::ranges::count(analyzer.teamPlayersAfterTrade().at(5), mine, &DropPlayer::playerID), 1);
}

TEST_F(TradeAnalysis, AnEmptyTradeGivesTheStartUpFiguresExactly) {
    arbitrator.evalTrade(0, 1, {}, {});
    // Unlike the analyzer, the arbitrator is done when the call returns; no run has to be
    // finished.
    EXPECT_TRUE(arbitrator.isCompleted());
    for (int team = 0; team < league.numOfTeams(); ++team) {
        double points = 0;
        // Added week by week in the league's order, because the comparison below is exact and
        // floating-point sums depend on their order.
        for (const int week : league.allFutureWeeks())
            points += LeagueDetails::instance().getTeamFantasyPoints(team, Week{week});
        EXPECT_EQ(arbitrator.winProbsAfterTrade(team), titleOdds()[team]);
        EXPECT_EQ(arbitrator.fantasyPointsAfterTrade(team), points);
    }
}

TEST_F(TradeAnalysis, AnUnevenTradeEqualsTheLeagueAfterIt) {
    const QStringList given{playersOf(2, WR)[0], playersOf(2, QB)[0]};
    const QStringList received{playersOf(6, RB)[1]};
    arbitrator.evalTrade(2, 6, rowsOf(2, given), rowsOf(6, received));
    // Compares with the league's rosters, so it has to come before the players are moved there.
    expectUndisturbed();

    // Two players for one can't be replaced slot for slot as gainsOf() does it, so the trade is
    // carried out in the league itself and everything is calculated anew.
    for (const auto& [from, to, playerIDs] : {std::tuple(2, 6, given), std::tuple(6, 2, received)}) {
        for (const QString& playerID : playerIDs) {
            league.removePlayerFromTeam(from, playerID);
            league.setPlayerOnTeam(to, {playerID});
        }
    }
    calculate();
    for (const int team : {2, 6})
        EXPECT_NEAR(arbitrator.winProbsAfterTrade(team), titleOdds()[team], 1e-12);
}

} // namespace
} // namespace tessellor
