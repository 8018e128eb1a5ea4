#pragma once

#include "local_server/mfl/mfl_stand_in.h"
#include "support/ui/screens_test.h"

namespace tessellor {

/// The sample MyFantasyLeague league, loaded and calculated.
class SeasonTest : public ScreensTest {
protected:
    using ScreensTest::ScreensTest;

    void SetUp() override {
        openLeague(LeagueProvider::MY_FANTASY_LEAGUE);
        ASSERT_TRUE(StartUp::hasResults());
        settle();
    }

    static void show(PageNumber page) { homeView().pageNavigation(page, false); }
    void runUntil(const std::function<bool()>& condition) { ASSERT_TRUE(platform.scheduler.runUntil(condition)); }

    /// The message of the alert on show, which this closes with the button; empty if there is none.
    static QString answerAlert(int button = Alert::OK) {
        QString message = AlertBox::instance().message();
        AlertBox::instance().press(button);
        return message;
    }

    static QString text(const RowModel* list, int index, const QString& key) {
        return list->at(index).value(key).toString();
    }
    static bool flag(const RowModel* list, int index, const QString& key) {
        return list->at(index).value(key).toBool();
    }

    local::MflStandIn& site = localServer.site<local::MflStandIn>();
};

} // namespace tessellor
