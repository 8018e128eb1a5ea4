/*
 * Moves a sample draft forward pick by pick and waits until the app's window shows the same state.
 * The draft advances at once while the app catches up later, so the waits compare the board with
 * what the draft says at that moment. The league has to be loaded first, and asking for the next
 * pick of a finished draft throws.
 */
#include "driver/app/live_draft.h"

#include "driver/app/app_driver.h"
#include "local_server/sample/draft.h"
#include "ui/draft/draft_picks.h"

namespace tessellor {

namespace {

constexpr qint64 SECOND = 1000;

const SamplePick& nextPick(const SampleDraft& draft) {
    if (!draft.onTheClock())
        throw DriverError("The draft is over");
    return *draft.onTheClock();
}

bool isUsersTurn(const SampleDraft& draft) {
    return nextPick(draft).team == draft.league().myTeam;
}

void waitForBoard(AppDriver& app, const SampleDraft& draft) {
    app.waitUntil("the board to catch up", [&] { return DraftPicks::firstOpen() == nextPick(draft).overall; });
}

} // namespace

void hurryNextPick(AppDriver& app, SampleDraft& draft) {
    const SamplePick& pick = nextPick(draft);
    // `pick` refers to the draft's own entry, so advancing the draft a second at a time ends the
    // loop when that entry is filled.
    for (qint64 time = app.server().world().now(); !pick.isMade(); time += SECOND)
        draft.advanceTo(time);
}

void followDraftToOwnPick(AppDriver& app, SampleDraft& draft) {
    // Each site has something to say about following its draft.
    if (app.isShown("warningDialog"))
        app.tap("warningDialog/continueBtn");
    if (!isUsersTurn(draft)) {
        app.tap("tabs/Board");
        app.waitFor("draftBoardGrid");
    }
    while (!isUsersTurn(draft))
        hurryNextPick(app, draft);

    waitForBoard(app, draft);
    app.waitForPage(PageNumber::DraftPickRecommendations);
    app.waitFor("columnChart.0");
}

void followLiveDraft(AppDriver& app, SampleDraft& draft) {
    followDraftToOwnPick(app, draft);
    // Taken before the pick is made: afterwards nextPick() gives the one that follows.
    const SamplePick& ownPick = nextPick(draft);
    hurryNextPick(app, draft);

    waitForBoard(app, draft);
    app.waitForPage(PageNumber::DraftBoard);
    // Rows count from 0 and picks from 1: overall pick 13 is row "draftBoardGrid.12".
    const QString row = "draftBoardGrid." + QString::number(ownPick.overall - 1);
    const QString name = app.server().world().season().player(ownPick.player).lastName;
    app.waitUntil(name + " on the board", [&] { return app.isShown(row) && app.texts(row).join(' ').contains(name); });
}

} // namespace tessellor
