// Where the status panel goes (never over the region), the thumbnail's size, and the region
// frame's geometry and animation.
#include "scrolling/ScrollingRegionOverlayModel.h"
#include "scrolling/ScrollingStatusPlacement.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

const StatusScreenArea mainScreen{QRectF(0, 0, 1920, 1080), QRectF(0, 0, 1920, 1080)};
const StatusScreenArea secondScreen{QRectF(1920, 0, 1280, 1024), QRectF(1920, 0, 1280, 1024)};

TEST(StatusPanelPlacement, FollowsThePanelRuleAndNeverCoversTheRegion) {
    struct Case {
        const char* name;
        QRectF region;
        std::vector<StatusScreenArea> screens;
        std::optional<QPointF> corner;
    };
    const Case cases[] = {
        {"right of the region, middles level", {600, 300, 400, 300}, {mainScreen}, {{1020, 320}}},
        {"region touching the right edge: 20 left of it",
         {1520, 300, 400, 300},
         {mainScreen},
         {{1280, 320}}},
        {"near the top: 20 below the top", {600, 0, 400, 100}, {mainScreen}, {{1020, 20}}},
        {"near the bottom: 20 above the bottom", {600, 900, 400, 150}, {mainScreen}, {{1020, 800}}},
        {"full width: centred below", {0, 300, 1920, 300}, {mainScreen}, {{850, 620}}},
        {"full width, low: centred above", {0, 500, 1920, 560}, {mainScreen}, {{850, 220}}},
        {"full screen on one display: nowhere", {0, 0, 1920, 1080}, {mainScreen}, std::nullopt},
        {"full screen with a second display: on the other one",
         {0, 0, 1920, 1080},
         {mainScreen, secondScreen},
         {{1940, 410}}},
        {"region on the second display: placed there",
         {2000, 100, 400, 300},
         {mainScreen, secondScreen},
         {{2420, 120}}},
        {"no display", {0, 0, 100, 100}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QPointF> corner =
            ScrollingStatusPlacement::position(c.region, c.screens);
        EXPECT_EQ(corner, c.corner);
        if (corner) {
            EXPECT_FALSE(QRectF(*corner, ScrollingStatusPlacement::panelSize).intersects(c.region));
        }
    }
}

TEST(StatusPanelPlacement, AVisibleFrameWithoutItsPanelsBoundsThePanel) {
    // A desktop panel of 40 at the top: the panel keeps 20 below it.
    const StatusScreenArea screen{QRectF(0, 0, 1920, 1080), QRectF(0, 40, 1920, 1040)};
    EXPECT_EQ(ScrollingStatusPlacement::position({600, 40, 400, 60}, {screen}), QPointF(1020, 60));
}

TEST(StatusPanelPlacement, ThumbnailsKeepTheirShapeWithTheLongerSideAt168) {
    const std::pair<QSize, QSize> cases[] = {
        {{1000, 1000}, {168, 168}}, {{2000, 500}, {168, 42}}, {{500, 2000}, {42, 168}},
        {{84, 10}, {168, 20}},      {{0, 100}, {}},
    };
    for (const auto& [image, thumbnail] : cases) {
        EXPECT_EQ(ScrollingStatusPlacement::thumbnailSize(image), thumbnail) << image.width();
    }
}

TEST(RegionOverlayModel, FrameBorderAndVisibleRingOfARegion) {
    ScrollingRegionOverlayModel model(QRectF(100, 100, 400, 300));
    EXPECT_EQ(model.panelFrame(), QRectF(95, 95, 410, 310));
    EXPECT_EQ(model.regionRect(), QRectF(5, 5, 400, 300));
    EXPECT_EQ(model.borderRect(), QRectF(3.5, 3.5, 403, 303));
    const QRegion ring = model.visibleShape();
    // Only the 5-point ring: no pixel of the region, every pixel around it.
    EXPECT_FALSE(ring.intersects(QRect(5, 5, 400, 300)));
    EXPECT_TRUE(ring.contains(QPoint(4, 4)));
    EXPECT_TRUE(ring.contains(QPoint(405, 305)));
    EXPECT_EQ(QRegion(0, 0, 410, 310).subtracted(ring), QRegion(5, 5, 400, 300));
}

TEST(RegionOverlayModel, AFractionalRegionLeavesNoPartlyCoveredPixel) {
    ScrollingRegionOverlayModel model(QRectF(10.5, 10.5, 100, 50));
    EXPECT_FALSE(model.visibleShape().intersects(QRect(5, 5, 101, 51)));
}

TEST(RegionOverlayModel, DashesCrawlThirtyPointsASecondAndFlashesFadeInAThirdOfASecond) {
    ScrollingRegionOverlayModel model(QRectF(0, 0, 100, 100));
    std::vector<double> phases;
    for (int i = 0; i < 26; ++i) {
        model.tick();
        phases.push_back(model.dashPhase());
    }
    EXPECT_EQ(phases[0], 0.5);
    EXPECT_EQ(phases[23], 12.0); // 12 is still shown, the next step wraps
    EXPECT_EQ(phases[24], 0.0);
    EXPECT_EQ(phases[25], 0.5);

    model.startFlash();
    for (int i = 0; i < 10; ++i) {
        model.tick();
    }
    EXPECT_TRUE(model.isFlashing());
    model.startFlash(); // a new frame during the fade restarts it at full strength
    EXPECT_EQ(model.flashAlpha(), 1.0);
    int ticks = 0;
    while (model.isFlashing() && ticks < 100) {
        model.tick();
        ++ticks;
    }
    EXPECT_GE(ticks, 20);
    EXPECT_LE(ticks, 21);
    EXPECT_EQ(model.flashAlpha(), 0.0);
}

} // namespace
} // namespace lumadex
