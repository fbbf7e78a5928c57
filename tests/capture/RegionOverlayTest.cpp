// The region selection overlay on the offscreen platform, driven by synthesized pointer events
// over an 800 x 600 point display.
#include "ImageDrawCounter.h"
#include "RegionOverlayTestSupport.h"
#include "capture/overlay/RegionCaptureOverlayView.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace lumadex;
using lumadex::test::Mouse;
using Handle = region::Handle;

namespace {

struct RecordingToolbar : CaptureToolbarHooks {
    int installs = 0;
    int positions = 0;
    int teardowns = 0;
    void install(RegionCaptureOverlayView&) override { ++installs; }
    void position(RegionCaptureOverlayView&) override { ++positions; }
    void teardown(RegionCaptureOverlayView&) override { ++teardowns; }
    QWidget* toolbarHost() const override { return nullptr; }
};

class RegionOverlayTest : public ::testing::Test {
protected:
    void SetUp() override { setUpOverlay(1, QPointF(0, 0)); }

    void setUpOverlay(double scale, QPointF displayOrigin, bool withStill = true) {
        overlay = std::make_unique<RegionCaptureOverlayView>(
            QRect(0, 0, 800, 600),
            [this](const RegionCaptureResult& result) { results.push_back(result); });
        still = test::patternStill(int(800 * scale), int(600 * scale), scale);
        overlay->setFrozenImage(withStill ? std::optional<QImage>(still) : std::nullopt,
                                QRectF(displayOrigin, QSizeF(800, 600)), scale);
        overlay->setConfirmationMode(false);
        overlay->show();
        mouse = std::make_unique<Mouse>(overlay.get());
    }

    void makeAdjustable(QPointF from, QPointF to) {
        overlay->setConfirmationMode(true);
        overlay->setToolbarHooks(toolbar);
        mouse->drag(from, to);
        ASSERT_EQ(overlay->phase(), RegionCaptureOverlayView::Phase::adjusting);
    }

    const RegionCaptureSuccess* success() const {
        return results.size() == 1 ? std::get_if<RegionCaptureSuccess>(&results[0]) : nullptr;
    }

    QImage still;
    std::unique_ptr<RegionCaptureOverlayView> overlay;
    std::unique_ptr<Mouse> mouse;
    std::vector<RegionCaptureResult> results;
    std::shared_ptr<RecordingToolbar> toolbar = std::make_shared<RecordingToolbar>();
};

WindowInfo window(int64_t id, QRectF bounds) {
    WindowInfo info;
    info.windowID = id;
    info.bounds = bounds;
    info.isOnScreen = true;
    return info;
}

struct DragCase {
    const char* name;
    QPointF from;
    QPointF to;
    std::optional<QRectF> reported;
};

} // namespace

TEST_F(RegionOverlayTest, DragsAreAcceptedFromTenByTenPointsPastTheThreshold) {
    const DragCase cases[] = {
        {"exactly 10 x 10", {100, 100}, {110, 110}, QRectF(100, 100, 10, 10)},
        {"backwards", {300, 200}, {100, 150}, QRectF(100, 150, 200, 50)},
        {"9.9 x 50", {100, 100}, {109.9, 150}, std::nullopt},
        {"50 x 9.9", {100, 100}, {150, 109.9}, std::nullopt},
        {"within the threshold", {100, 100}, {103, 104}, std::nullopt},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        setUpOverlay(1, QPointF(0, 0));
        mouse->drag(c.from, c.to);
        if (c.reported) {
            ASSERT_NE(success(), nullptr);
            EXPECT_EQ(success()->rect, *c.reported);
            EXPECT_EQ(success()->action, CaptureAction::edit);
            EXPECT_FALSE(success()->initialTool.has_value());
        } else {
            EXPECT_TRUE(results.empty());
            EXPECT_EQ(overlay->phase(), RegionCaptureOverlayView::Phase::selecting);
            EXPECT_TRUE(overlay->selectionRect().isEmpty());
        }
        results.clear();
    }
}

TEST_F(RegionOverlayTest, ACropEqualsTheStillsPixelsRoundedOutward) {
    struct CropCase {
        double scale;
        QPointF origin; // the display's origin in window-list coordinates
        QPointF from, to;
        QRect pixels; // expected cut of the still
    };
    const CropCase cases[] = {
        {1, {0, 0}, {10, 20}, {50, 60}, QRect(10, 20, 40, 40)},
        {1, {0, 0}, {10.5, 20.25}, {50.5, 60.75}, QRect(10, 20, 41, 41)},
        {2, {0, 0}, {10, 20}, {210, 120}, QRect(20, 40, 400, 200)},
        {2, {0, 0}, {10.25, 20}, {50.5, 60.3}, QRect(20, 40, 81, 81)},
        {2, {1000, -300}, {700, 500}, {790, 590}, QRect(1400, 1000, 180, 180)},
    };
    for (const CropCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " from " << c.from.x());
        setUpOverlay(c.scale, c.origin);
        mouse->drag(c.from, c.to);
        ASSERT_NE(success(), nullptr);
        const QRectF selected = region::spannedRect(c.from, c.to).translated(c.origin);
        EXPECT_EQ(success()->rect, selected);
        ASSERT_TRUE(success()->image.has_value());
        const QImage& image = *success()->image;
        EXPECT_EQ(image.devicePixelRatio(), c.scale);
        EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32),
                  still.copy(c.pixels).convertToFormat(QImage::Format_RGB32));
        results.clear();
    }
}

TEST_F(RegionOverlayTest, ClickOnAWindowTakesItWholeCutToTheDisplay) {
    setUpOverlay(2, QPointF(0, 0));
    overlay->setWindowList(
        {window(7, QRectF(50, 40, 300, 200)), window(8, QRectF(700, 500, 300, 300))});
    mouse->click({60, 60});
    ASSERT_NE(success(), nullptr);
    EXPECT_EQ(success()->rect, QRectF(50, 40, 300, 200));
    ASSERT_TRUE(success()->image.has_value());
    EXPECT_EQ(success()->image->size(), QSize(600, 400));

    // A window reaching beyond the display: the report is the part on the display.
    results.clear();
    mouse->click({750, 550});
    ASSERT_NE(success(), nullptr);
    EXPECT_EQ(success()->rect, QRectF(700, 500, 100, 100));
    EXPECT_EQ(success()->image->size(), QSize(200, 200));
}

TEST_F(RegionOverlayTest, APressThatStaysWithinFivePointsStillTakesTheWindow) {
    struct Case {
        QPointF release;
        bool takesWindow;
    };
    for (const Case& c : {Case{{63, 64}, true}, Case{{66, 60}, false}}) {
        setUpOverlay(1, QPointF(0, 0));
        overlay->setWindowList({window(7, QRectF(50, 40, 300, 200))});
        mouse->move({60, 60});
        ASSERT_TRUE(overlay->hoveredWindow().has_value());
        mouse->press({60, 60});
        mouse->move(c.release);
        mouse->release(c.release);
        EXPECT_EQ(success() != nullptr, c.takesWindow) << c.release.x();
        results.clear();
    }
}

TEST_F(RegionOverlayTest, WithSnappingOffNothingIsHighlightedAndAClickSelectsNothing) {
    overlay->setSnapEnabled(false);
    overlay->setWindowList({window(7, QRectF(50, 40, 300, 200))});
    mouse->click({60, 60});
    EXPECT_FALSE(overlay->hoveredWindow().has_value());
    EXPECT_TRUE(results.empty());
}

TEST_F(RegionOverlayTest, HandlesAreHitInTheirOrder) {
    makeAdjustable({100, 100}, {300, 200});
    EXPECT_EQ(toolbar->installs, 1);
    EXPECT_TRUE(results.empty());
    struct Case {
        QPointF point;
        std::optional<Handle> handle;
    };
    const Case cases[] = {
        {{100, 100}, Handle::topLeft},     {{200, 100}, Handle::top},
        {{300, 100}, Handle::topRight},    {{300, 150}, Handle::right},
        {{300, 200}, Handle::bottomRight}, {{200, 200}, Handle::bottom},
        {{100, 200}, Handle::bottomLeft},  {{100, 150}, Handle::left},
        {{115, 85}, Handle::topLeft},      {{116, 100}, std::nullopt},
        {{150, 150}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(overlay->handle(c.point), c.handle) << c.point.x() << "," << c.point.y();
    }
    // Overlapping handles of a small selection: the earlier one wins.
    const QRectF small(100, 100, 20, 20);
    EXPECT_EQ(region::handleAt(small, {110, 100}), Handle::topLeft);
    EXPECT_EQ(region::handleAt(small, {120, 110}), Handle::top);
    EXPECT_EQ(region::handleAt(small, {110, 120}), Handle::right);
    EXPECT_EQ(region::handleAt(small, {100, 120}), Handle::bottom);
}

TEST_F(RegionOverlayTest, ResizingRenormalisesAndRefusesSidesBelowTen) {
    makeAdjustable({100, 100}, {300, 200});
    mouse->drag({300, 150}, {350, 150}); // right handle
    EXPECT_EQ(overlay->selectionRect(), QRectF(100, 100, 250, 100));
    mouse->drag({100, 150}, {400, 150}); // left handle across the right edge
    EXPECT_EQ(overlay->selectionRect(), QRectF(350, 100, 50, 100));
    mouse->drag({375, 200}, {375, 105}); // bottom handle to 5 points below the top
    EXPECT_EQ(overlay->selectionRect(), QRectF(350, 100, 50, 100));
    EXPECT_GE(toolbar->positions, 2);
    EXPECT_TRUE(results.empty());
}

TEST_F(RegionOverlayTest, MovingStopsAtTheEdgesAndKeepsTheSize) {
    makeAdjustable({100, 100}, {300, 200});
    mouse->drag({200, 150}, {-500, 150});
    EXPECT_EQ(overlay->selectionRect(), QRectF(0, 100, 200, 100));
    mouse->drag({100, 150}, {2000, 2000});
    EXPECT_EQ(overlay->selectionRect(), QRectF(600, 500, 200, 100));
}

TEST_F(RegionOverlayTest, AClickOutsideTheAdjustableSelectionStartsANewOne) {
    makeAdjustable({100, 100}, {300, 200});
    mouse->press({500, 400});
    EXPECT_EQ(toolbar->teardowns, 1);
    EXPECT_EQ(overlay->phase(), RegionCaptureOverlayView::Phase::selecting);
    mouse->move({560, 450});
    mouse->release({560, 450});
    EXPECT_EQ(overlay->selectionRect(), QRectF(500, 400, 60, 50));
    EXPECT_EQ(toolbar->installs, 2);
}

TEST_F(RegionOverlayTest, TheMagnifierShowsTheStillUnderThePointer) {
    setUpOverlay(2, QPointF(0, 0));
    // Inside the pixel 100 points below the top: row 200 of the 2x still.
    mouse->move({300.25, 100.25});
    ASSERT_TRUE(overlay->magnifier().has_value());
    ASSERT_TRUE(overlay->magnifier()->centerColor.has_value());
    const QRgb pixel = still.pixel(600, 200);
    EXPECT_EQ(std::lround(overlay->magnifier()->centerColor->red() * 255), qRed(pixel));
    EXPECT_EQ(std::lround(overlay->magnifier()->centerColor->green() * 255), qGreen(pixel));
    // The 28-point square around the pointer, 56 pixels wide, centred on that pixel.
    mouse->move({300, 100});
    ASSERT_TRUE(overlay->magnifier()->image.has_value());
    EXPECT_EQ(overlay->magnifier()->image->size(), QSize(56, 56));
    EXPECT_EQ(overlay->magnifier()->image->pixel(28, 28), pixel);
    // Right of and above the pointer, below it near the top, left of it near the right edge.
    mouse->move({300, 300});
    EXPECT_EQ(overlay->magnifierFrame(), QRectF(324, 126, 130, 150));
    mouse->move({300, 100});
    EXPECT_EQ(overlay->magnifierFrame(), QRectF(324, 124, 130, 150));
    mouse->move({790, 10});
    EXPECT_EQ(overlay->magnifierFrame(), QRectF(790 - 24 - 130, 34, 130, 150));
}

TEST_F(RegionOverlayTest, WithoutAStillTheMagnifierHidesAndTheReportHasNoImage) {
    setUpOverlay(1, QPointF(0, 0), false);
    mouse->move({300, 300});
    EXPECT_FALSE(overlay->magnifierFrame().has_value());
    mouse->drag({100, 100}, {200, 200});
    ASSERT_NE(success(), nullptr);
    EXPECT_EQ(success()->rect, QRectF(100, 100, 100, 100));
    EXPECT_FALSE(success()->image.has_value());
}

TEST_F(RegionOverlayTest, APointerMoveRepaintsOnlyWhatChanged) {
    overlay->setMagnifierEnabled(false);
    mouse->move({100, 100});
    mouse->move({110, 105});
    const QRegion aiming = overlay->lastRepaint();
    EXPECT_TRUE(aiming.contains(QPoint(400, 100)));  // the old crosshair line
    EXPECT_TRUE(aiming.contains(QPoint(400, 105)));  // the new one
    EXPECT_FALSE(aiming.contains(QPoint(400, 300))); // anywhere else
    EXPECT_FALSE(aiming.contains(QPoint(300, 400)));

    mouse->press({100, 100});
    mouse->move({300, 200});
    mouse->move({302, 201});
    const QRegion dragging = overlay->lastRepaint();
    EXPECT_TRUE(dragging.contains(QPoint(301, 150)));  // the moving edge
    EXPECT_FALSE(dragging.contains(QPoint(200, 150))); // the unchanged inside
    EXPECT_FALSE(dragging.contains(QPoint(600, 500)));
}

// The still is drawn once per paint, and shows undimmed exactly where the state reveals it:
// the hovered window, the rectangle being dragged, the adjustable selection.
TEST_F(RegionOverlayTest, TheStillIsDrawnOnceAndShowsUndimmedWhereRevealed) {
    const QColor dimming(0, 0, 0, 77);
    struct Case {
        const char* name;
        std::function<void()> reach;
        QPoint inside;
    };
    const Case cases[] = {
        {"aiming at a window",
         [&] {
             mouse->move({300, 200});
         },
         {260, 160}},
        {"dragging",
         [&] {
             mouse->press({100, 100});
             mouse->move({300, 250});
         },
         {250, 200}},
        {"adjusting",
         [&] {
             makeAdjustable({100, 100}, {300, 250});
         },
         {250, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setUpOverlay(1, QPointF(0, 0));
        overlay->setMagnifierEnabled(false);
        overlay->setWindowList({window(3, {250, 150, 100, 100})});
        c.reach();
        EXPECT_DOUBLE_EQ(test::ImageDrawCounter::imagePixelsDrawn(*overlay), 800.0 * 600.0);
        QImage shown(800, 600, QImage::Format_ARGB32_Premultiplied);
        overlay->render(&shown);
        EXPECT_EQ(shown.pixel(c.inside), still.pixel(c.inside));
        const QPoint outside(700, 500);
        EXPECT_EQ(shown.pixel(outside), test::layered(still.pixel(outside), dimming));
    }
}

// Without a still the window is cleared where the selection is revealed, so the live screen
// shows through it undimmed, and dimmed around it.
TEST_F(RegionOverlayTest, WithoutAStillOnlyTheRevealedRectangleIsClear) {
    setUpOverlay(1, QPointF(0, 0), false);
    overlay->setMagnifierEnabled(false);
    makeAdjustable({100, 100}, {300, 250});
    QImage shown(800, 600, QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::red);
    overlay->render(&shown);
    EXPECT_EQ(shown.pixel(200, 180), 0u);
    EXPECT_EQ(shown.pixel(700, 500), qRgba(0, 0, 0, 77));
}

TEST(RegionSelectionGeometry, SizeLabelSitsBelowOrAboveAndInsideTheView) {
    const QSizeF view(800, 600);
    const QSizeF text(60, 14); // label 72 x 20
    EXPECT_EQ(region::dimensionLabelRect({100, 100, 200, 100}, text, view),
              QRectF(164, 208, 72, 20));
    // Near the bottom: above the selection.
    EXPECT_EQ(region::dimensionLabelRect({100, 500, 200, 80}, text, view),
              QRectF(164, 472, 72, 20));
    // Near the left and right edges: 4 points inside.
    EXPECT_EQ(region::dimensionLabelRect({0, 100, 20, 20}, text, view).x(), 4);
    EXPECT_EQ(region::dimensionLabelRect({780, 100, 20, 20}, text, view).x(), 800 - 72 - 4);
    EXPECT_EQ(region::dimensionLabelText({0, 0, 200.9, 100.2}), QStringLiteral("200 \u00D7 100"));
}
