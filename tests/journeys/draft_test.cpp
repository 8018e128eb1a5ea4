#include "driver/app/live_draft.h"
#include "engines/drafts.h"
#include "league/setup/league_configuration.h"
#include "local_server/local_server.h"
#include "local_server/mfl/mfl_stand_in.h"
#include "startup/start_up.h"
#include "support/journeys/journey.h"
#include "ui/draft/draft_picks.h"
#include "ui/shell/home_view.h"

#include <QQuickItem>
#include <QRegularExpression>

#include <set>

namespace tessellor {
namespace {

class DraftJourney : public Journey {
protected:
    // Picks are counted from 1 through the whole draft. The pointer is followed unchecked, so
    // `pick` must be one that the draft has.
    static QString playerAt(int pick) { return Drafts::instance().getDraftPick(pick)->playerID; }

    void waitForRecommendations() {
        // The count below is read once, without waiting, so the ten players must be listed by the
        // time the chart's first column is up.
        waitFor("columnChart.0");
        EXPECT_EQ(property("myTeamPlayers", "count"), 10);
    }

    /// Taps a control of the manual page until that has had its effect. Around the user's own picks the app changes
    /// pages by itself, so this never waits for the control.
    void tapOnManualPage(const QString& name, const std::function<bool()>& isDone) {
        // The tapping is done inside the condition, so it is repeated at each check until `isDone`
        // holds. A tap lost to a change of page is thus made up for at the next check.
        waitUntil('"' + name + "\" to work", [&] {
            if (homeView().getCurrentPage() != PageNumber::ManualDraftBoard)
                tap("tabs/Manual");
            else if (const QQuickItem* control = find(name))
                tapAt(control->mapToScene(control->boundingRect().center()).toPoint());
            return isDone();
        });
    }
};

TEST_F(DraftJourney, PicksByHandAreRemovedSavedAndThereAgain) {
    openLeague(LeagueProvider::MANUAL);
    waitForRecommendations();
    const QString best = text("bestName");
    tap("myTeamPlayers.0.draft");
    waitForPage(PageNumber::DraftBoard);
    EXPECT_TRUE(texts("draftBoardGrid.0").contains(best));
    tap("tabs/Manual");
    pick("position", "RB");
    tap("posGrid.0.draft");
    tap("posGrid.0.draft");

    tap("tabs/Board");
    tap("draftBoardGrid.1.remove");
    // Grid rows count from 0, so row 1 is pick 2. With picks 1 to 3 made, removing it leaves 1 and
    // 3 and makes 2 the first open one.
    waitUntil("the pick to open again", [] { return DraftPicks::firstOpen() == 2; });
    const QStringList picks = {playerAt(1), playerAt(2), playerAt(3)};
    tap("btnSaveTeamsToServer");
    tap("warningDialog/continueBtn");

    openLeague(LeagueProvider::MANUAL);
    EXPECT_EQ(QStringList({playerAt(1), playerAt(2), playerAt(3)}), picks);
    // Three empty IDs would compare equal as well, so pick 3, beyond the gap, must hold a player.
    EXPECT_FALSE(picks[2].isEmpty());
    EXPECT_EQ(errorsShown(), QStringList());
}

TEST_F(DraftJourney, TheBoardWritesItsChancesAsEveryOtherPageDoes) {
    openLeague(LeagueProvider::MANUAL);
    waitForRecommendations();
    tap("tabs/Board");
    const QStringList chances = texts("pieChart").filter("%");
    ASSERT_FALSE(chances.isEmpty());
    // The pattern takes "7%" and "12.5%", but not "12.%" or "12.5 %".
    for (const QString& chance : chances)
        EXPECT_TRUE(QRegularExpression(R"(^\d+(\.\d+)?%$)").match(chance).hasMatch()) << chance.toStdString();
    picture("draft-board");
}

TEST_F(DraftJourney, AWholeDraftCanBeEntered) {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    openLeague(LeagueProvider::MANUAL);
    waitForRecommendations();
    resize(TABLET); // Where the free agents are always in view.
    // A position for each round.
    const QStringList positions = QString("RB WR QB TE RB WR K DEF-ST RB WR QB TE RB WR WR RB WR RB").split(' ');
    // The 18 positions must match the league's number of rounds, or picks would stay open at the
    // end. Each position is chosen once and then serves one pick for every team.
    for (const QString& position : positions) {
        tapOnManualPage("position", [this] { return isShown("dropdownPopup"); });
        tap("dropdownPopup/" + position);
        // `open` is captured before the first tap, so the wait ends once another pick is the first
        // open one. After the very last pick that is `nullopt`, which differs from `open` too.
        for (int team = 0; team < league.numOfTeams(); ++team)
            tapOnManualPage("posGrid.0.draft",
                            [open = DraftPicks::firstOpen()] { return DraftPicks::firstOpen() != open; });
    }

    EXPECT_EQ(DraftPicks::firstOpen(), std::nullopt);
    for (const Team& team : league.teams())
        EXPECT_EQ(std::ssize(team.roster), league.draftRounds());
    // Every team holds the very players that the board gives it, and nobody is on two rosters.
    std::set<QString> drafted;
    for (const int pick : DraftPicks::of()) {
        const DraftPick& made = *Drafts::instance().getDraftPick(pick);
        // `insert` reports false for an ID already in the set, so a player drafted twice fails at
        // his second pick.
        EXPECT_TRUE(drafted.insert(made.playerID).second) << pick;
        EXPECT_TRUE(std::ranges::any_of(league.getTeamRoster(made.team), [&](const PlayerOnTeam& held) {
            return held.playerID == made.playerID;
        })) << pick;
    }
    EXPECT_EQ(errorsShown(), QStringList());
}

TEST_F(DraftJourney, APickByHandStopsTheSyncAndSaysHowToTurnItOnAgain) {
    openLeague(LeagueProvider::MY_FANTASY_LEAGUE, 1);
    tap("warningDialog/continueBtn"); // The site's warning about draft mode.
    waitForRecommendations();
    tap("tabs/Board");
    waitForPage(PageNumber::DraftBoard);
    EXPECT_FALSE(isShown("syncIsOff"));
    tap("btnSwitchToManual");
    tap("alertBox/yes");
    // The board has no reload of its own.
    EXPECT_EQ(text("syncIsOff"), "Auto Draft Sync is off. To turn it on again, tap your league on My Leagues.");

    tapSlot(LeagueProvider::MY_FANTASY_LEAGUE, 1);
    waitForLeague();
    waitForRecommendations();
    tap("tabs/Board");
    waitForPage(PageNumber::DraftBoard);
    EXPECT_FALSE(isShown("syncIsOff"));
}

TEST_F(DraftJourney, TheBoardFollowsTheSiteAndTheRecommendationComesByItself) {
    openLeague(LeagueProvider::MY_FANTASY_LEAGUE, 1);
    followLiveDraft(*this, server().site<local::MflStandIn>().draft());
    EXPECT_EQ(errorsShown(), QStringList());
}

TEST_F(DraftJourney, ALeagueBeforeItsDraftIsAskedItsPhaseOnce) {
    // No pick made yet, and none for a good while.
    server().site<local::MflStandIn>().draft() =
        SampleDraft(server().world().season(), {.picksMade = 0, .secondsPerPick = 3600, .secondsPerRivalPick = 3600});
    // The app signs in only after the site's draft has been replaced, so it never sees the picks
    // of the sample's usual draft.
    signIn();
    tapSlot(LeagueProvider::MY_FANTASY_LEAGUE, 1);
    expectThePhaseAskedOnce();
}

} // namespace
} // namespace tessellor
