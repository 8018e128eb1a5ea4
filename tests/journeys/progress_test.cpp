/*
 * Watches the progress lines of the app's long jobs: loading, waiver searches, the rating's
 * analyses, and the search for and evaluation of trades. A test starts a job by taps and hands its
 * line to `follow`, which reads it over and over until the job is done. Broken promises are
 * gathered in `faults` rather than failing at once, so a test expects that list to be empty
 * afterwards. Reading the screen gives only samples, so the test of the load strip listens to the
 * strip's own signal too.
 */
#include "engines/recommend_trades.h"
#include "league/setup/enumerations.h"
#include "projections/projection_customizations.h"
#include "startup/start_up.h"
#include "support/journeys/journey.h"
#include "ui/shell/home_view.h"

#include <QQuickWindow>
#include <QRegularExpression>

#include <optional>

namespace tessellor {
namespace {

/// Every long job's progress line, read off the screen while the job runs on the sample MyFantasyLeague league.
class ProgressJourney : public Journey {
protected:
    /// Waits until `isDone`, reading the line `control` meanwhile, and notes each promise that it breaks: its share
    /// goes back, or it says "0 seconds" before 90 %. A line that goes and comes again starts afresh, and so does each
    /// task of a line `byTask`.
    void follow(const QString& control, const std::function<bool()>& isDone, bool byTask = false) {
        // The 0 may not follow a digit or a point, so "10 seconds" and "1.0 seconds" do not match,
        // while "about 0 seconds" does.
        static const QRegularExpression ZERO_SECONDS(R"((^|[^\d.])0 seconds)");
        std::optional<double> last;
        QString lastTask;
        waitUntil("the job of " + control, [&] {
            // Each way out of this condition asks `isDone`, so a job that ends while its line is
            // hidden or without a figure still ends the wait.
            if (!isShown(control)) {
                last.reset();
                return isDone();
            }
            const QStringList lines = texts(control);
            // The first text tells the task. With `byTask`, 100% in one task followed by 3% in the
            // next is therefore no fault.
            if (byTask && lines.value(0) != lastTask)
                last.reset();
            lastTask = lines.value(0);
            const std::optional<double> percent = percentOf(control, lines);
            // `last` stays as it was, so a fall across such a gap is still noticed: 40%, no
            // figure, 30% is a fault.
            if (!percent)
                return isDone();
            if (last && *percent < *last)
                faults << QString("%1: %2% after %3%").arg(control).arg(*percent).arg(*last);
            last = percent;
            for (const QString& line : lines) {
                if (*percent < 90 && line.contains(ZERO_SECONDS))
                    faults << QString("%1: \"%2\" at %3%").arg(control, line).arg(*percent);
            }
            return isDone();
        });
        // The same line may be read many times while it stands, and would be noted each time.
        faults.removeDuplicates();
    }

    /// Taps Back, and expects to leave the page for the league list.
    void leaveByBack() {
        back();
        waitForPage(PageNumber::Account);
    }

    QStringList faults;

private:
    /// Written beside the bar, or else the bar's own.
    std::optional<double> percentOf(const QString& control, const QStringList& lines) {
        static const QRegularExpression PERCENT(R"(^(\d+(?:\.\d+)?)%$)");
        // Only a text that is a percentage and nothing else counts: "42.5%" gives 42.5, while "42%
        // done" is passed over. The first match wins.
        for (const QString& line : lines) {
            if (const QRegularExpressionMatch match = PERCENT.match(line); match.hasMatch())
                return match.captured(1).toDouble();
        }
        // The bar's value is a fraction, so 0.425 becomes 42.5.
        if (const QString bar = control + "/progressBar"; isShown(bar))
            return 100 * property(bar, "value").toDouble();
        return std::nullopt;
    }
};

TEST_F(ProgressJourney, TheLoadsStripNeverGoesBackNorSaysNoTimeEarly) {
    // The strip changes faster than the screen can be read: each of its changes is heard as well.
    const CustomProgressBar& strip = *homeView().hgProgress();
    double highest = 0;
    QObject::connect(&strip, &CustomProgressBar::changed, &window(), [&] {
        const double fraction = strip.property("fraction").toDouble();
        if (strip.isVisible() && fraction < highest)
            faults << QString("hgProgress: %1 after %2%").arg(strip.property("percent").toString()).arg(100 * highest);
        // Holds the peak, not the latest value: after 0.4 and 0.3, a rise to 0.35 is noted as
        // well. A hidden strip sets it back to 0, so the next showing may start low.
        highest = strip.isVisible() ? std::max(highest, fraction) : 0;
    });
    signIn();
    tapSlot(LeagueProvider::MY_FANTASY_LEAGUE);
    // The load stops for the setup popup, so it is followed in two stretches, before and after the
    // popup is closed.
    follow("hgProgress", [this] { return isShown("setupPopup"); });
    closeSetupPopup();
    follow("hgProgress", [] { return !StartUp::runningCalculations(); });
    EXPECT_TRUE(StartUp::hasResults());
    EXPECT_EQ(faults, QStringList());
}

TEST_F(ProgressJourney, BothWaiverSearchesKeepTheirLinesPromises) {
    openLeague(LeagueProvider::MY_FANTASY_LEAGUE);
    tap("tabs/page3");
    for (const QString& waiverType : {WaiverType::MFL_WAIVER_FCFS, WaiverType::MFL_WAIVER_BBID}) {
        // The first search leaves the page on its results, so the second round has to go back to
        // the first pane for its choice of type.
        if (waiverType == WaiverType::MFL_WAIVER_BBID)
            tap("pane.0");
        pick("waiverSystemType", waiverType);
        tap("btnGetRecommendations");
        // Each waiver task counts its own share, hence the `true` for `byTask`.
        follow(
            "waiverProgress", [this] { return isShown("bestMove"); }, true);
    }
    picture("waivers-found");
    EXPECT_EQ(faults, QStringList());
    leaveByBack();
}

TEST_F(ProgressJourney, BothAnalysesOfTheRatingKeepTheirLinesPromises) {
    openLeague(LeagueProvider::MY_FANTASY_LEAGUE);
    chooseFromMenu("lblScorvin");
    tap("waiverAnalysis/start");
    follow("waiverAnalysis", [this] { return isShown("waiverAnalysis/result"); });
    tap("tradeAnalysis/start");
    follow("tradeAnalysis", [this] { return isShown("tradeAnalysis/result"); });
    EXPECT_EQ(faults, QStringList());
}

TEST_F(ProgressJourney, TheTradeSearchsBoxKeepsItsPromisesAndBackLeavesBoxAndPage) {
    openLeague(LeagueProvider::MY_FANTASY_LEAGUE);
    tap("tabs/page4");
    tap("Trade finder");
    tap("btnToStartTradeRec");
    tap("alertBox/ok");
    waitFor("progressBox");
    EXPECT_EQ(property("progressBox", "title").toString(), "Looking for trades");
    picture("trade-search-box");
    follow("progressBox", [] { return !RecommendTrades::instance().isRunning(); });
    EXPECT_EQ(faults, QStringList());
    // The box may have closed by itself when the search ended. Pressing Back then would leave the
    // page already, and the Back in `leaveByBack` would go one step too far.
    if (isShown("progressBox"))
        back();
    waitUntilGone("progressBox");
    leaveByBack();
}

TEST_F(ProgressJourney, TheTradeEvaluationsBoxKeepsItsPromises) {
    openLeague(LeagueProvider::MY_FANTASY_LEAGUE);
    chooseFromMenu("Evaluate a trade");
    for (const char* control : {"team1Table.0", "side.1", "team2Table.2", "btnAnalyzeTrade"})
        tap(control);
    waitFor("progressBox");
    EXPECT_EQ(property("progressBox", "title").toString(), "Evaluating the trade");
    // The header can be up while the box still reports, so it takes both conditions to tell that
    // the evaluation is over.
    follow("progressBox", [this] { return isShown("resultHeader") && !isShown("progressBox"); });
    EXPECT_EQ(faults, QStringList());
}

} // namespace
} // namespace tessellor
