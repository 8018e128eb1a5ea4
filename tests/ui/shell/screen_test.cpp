/*
 * Checks two pieces of window arithmetic at their limits: the density class for a screen's dpi,
 * and the scale and position of zoomed content.
 */
#include "ui/shell/window/app_window.h"
#include "ui/shell/window/zoom.h"

#include <gtest/gtest.h>

namespace tessellor {
namespace {

TEST(DensityClass, ChangesAt200AndAbove280) {
    for (const auto& [dpi, density] : {std::pair{199, 160}, {200, 240}, {280, 240}, {281, 320}})
        EXPECT_EQ(DPITestClass::densityClass(dpi), density);
}

TEST(Zoom, HoldsEachAxisBetweenOneAndFourAndLeavesNoGap) {
    QQuickItem content;
    Zoom zoom;
    zoom.setSize({100, 200});
    zoom.press(&content, {});
    EXPECT_FALSE(zoom.isFollowing());

    // Factors multiply the current scale per axis and the result is held to 1 to 4, so 9 gives 4
    // and 0.5 gives 1.
    zoom.pinch(9, 0.5);
    EXPECT_EQ(zoom.scale(), QSizeF(4, 1));

    zoom.press(&content, {50, 50});
    // During the drag the content follows the pointer freely, even past its edge. Release pulls it
    // back: at scale 4 a width of 100 may shift to 100 - 400 = -300 at most, and at scale 1 not at
    // all.
    zoom.move({-400, 80});
    EXPECT_EQ(zoom.position(), QPointF(-450, 30));
    zoom.release();
    EXPECT_EQ(zoom.position(), QPointF(-300, 0));

    zoom.pinch(0.5, 1);
    EXPECT_EQ(zoom.position(), QPointF(-100, 0));
}

} // namespace
} // namespace tessellor
