#pragma once

#include "league/services/global.h"
#include "startup/start_up.h"
#include "support/app/app_test.h"
#include "ui/shell/home_view.h"
#include "ui/shell/utility.h"
#include "ui/style/popup_controller.h"
#include "ui/style/popup_stack.h"

namespace tessellor {

/// An `AppWorld` whose logic talks to the real bridge instead of to the recording `utility`. A `Shell` has to follow
/// it.
struct BridgedWorld : AppWorld {
    explicit BridgedWorld(const local::LocalServerOptions& options = cheapServerOptions()) : AppWorld(options) {
        Global::setUtility(&bridge);
    }
    ~BridgedWorld() { Global::setUtility(&utility); }

    /// Starts loading the slot, as a tap on its row does.
    static void startLeague(const LeaguePtr& slot) {
        AccountProfile::setSelectedLeague(slot);
        AccountProfile::loadRightProductType(*slot);
        homeView().restartSeasonCalculator();
    }

    /// Until the start-up run has ended. A set-up popup that it waits for is dismissed.
    void waitForLeague() {
        ASSERT_TRUE(platform.scheduler.runUntil([] {
            if (Global::IsPopupOpen())
                PopupStack::instance().top()->dismiss();
            return !StartUp::runningCalculations();
        }));
    }

    void openLeague(const LeaguePtr& slot) {
        startLeague(slot);
        waitForLeague();
    }
    /// The account's first slot of a `LeagueProvider`.
    void openLeague(const QString& provider) { openLeague(selectLeagueOf(provider)); }

    /// Null unless the popup in front is of that class.
    template <class Popup>
    static Popup* frontPopup() {
        return dynamic_cast<Popup*>(PopupStack::instance().top());
    }

    Utility bridge;
};

} // namespace tessellor
