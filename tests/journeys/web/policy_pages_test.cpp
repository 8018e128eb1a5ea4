/*
 * Opens a web page in a popup and checks that it loads, fills the window below the title and
 * closes.
 */
#include "support/journeys/journey.h"
#include "ui/dialogs/web_pages.h"

#include <QQuickItem>

namespace tessellor {
namespace {

TEST_F(WebJourney, APageFillsTheWindowBelowItsTitle) {
    showPopup<TermsAndConditions>();
    // A view that has not begun to load is not loading either, so a title is required as well.
    waitUntil("the page", [&] {
        return !property("webView", "title").toString().isEmpty() && !property("webView", "loading").toBool();
    });
    picture("web");

    const QQuickItem& page = waitFor("webView");
    waitUntil("the page to fill the rest", [&] {
        const QRectF box = page.mapRectToScene(page.boundingRect());
        return box.top() > 0 && box.bottom() == PHONE.height();
    });
    tap("closeButton");
    EXPECT_FALSE(isShown("webView"));
}

} // namespace
} // namespace tessellor
