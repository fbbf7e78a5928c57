// The previews of a shape, text box or arrow being dragged out, rendered and probed.
#include "RenderProbe.h"

#include "editor/annotation-views/ArrowDrawingPreview.h"
#include "editor/annotation-views/DrawingPreviewGeometry.h"
#include "editor/annotation-views/ShapeDrawingPreviews.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

using test::alphaAt;
using test::alphaBounds;
using test::renderItem;

using test::oneStep;
using test::red;

TEST(DrawingPreviewGeometry, TheDraggedRectangleIgnoresTheDragsDirection) {
    EXPECT_EQ(draggedRect({200, 150}, {100, 50}), QRectF(100, 50, 100, 100));
    EXPECT_EQ(draggedRect({100, 150}, {200, 50}), QRectF(100, 50, 100, 100));
    EXPECT_EQ(inscribedCircleRect(QRectF(100, 100, 120, 40)), QRectF(140, 100, 40, 40));
    EXPECT_EQ(inscribedCircleRect(QRectF(0, 0, 10, 30)), QRectF(0, 10, 10, 10));
    EXPECT_EQ(textPreviewBox(QRectF(50, 40, 0, 0)), QRectF(50, 40, 100, 30));
    EXPECT_EQ(textPreviewBox(QRectF(50, 40, 300, 10)), QRectF(50, 40, 300, 30));
    EXPECT_EQ(textPreviewBox(QRectF(50, 40, 120, 60)), QRectF(50, 40, 120, 60));
}

TEST(ShapeDrawingPreviews, DraggingEitherWayDrawsTheSameRectangle) {
    const QImage backwards =
        renderItem(new RectangleDrawingPreview({200, 150}, {100, 50}, red, 4, FillMode::both));
    const QImage forwards =
        renderItem(new RectangleDrawingPreview({100, 50}, {200, 150}, red, 4, FillMode::both));
    EXPECT_EQ(backwards, forwards);
    EXPECT_EQ(alphaBounds(forwards), QRect(98, 48, 104, 104)) << "100 × 100 plus the outline";
}

TEST(ShapeDrawingPreviews, TheCircleIsInscribedInTheDraggedRectangle) {
    const QImage image =
        renderItem(new CircleDrawingPreview({100, 100}, {220, 140}, red, 2, FillMode::fill));
    EXPECT_EQ(alphaBounds(image), QRect(140, 100, 40, 40));
}

// The fill shows at 0.3 × 0.8 of the colour, the outline at 0.8 with no fill showing through
// it: the stack is faded as one.
TEST(ShapeDrawingPreviews, PaintByFillModeAndFadeTheStackAsOne) {
    struct Case {
        FillMode mode;
        double inside;
        double onOutline;
    };
    const std::vector<Case> cases = {
        {FillMode::stroke, 0, 0.8}, {FillMode::fill, 0.24, 0.24}, {FillMode::both, 0.24, 0.8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.mode)));
        for (const bool circle : {false, true}) {
            SCOPED_TRACE(circle ? "circle" : "rectangle");
            QGraphicsItem* item =
                circle ? static_cast<QGraphicsItem*>(
                             new CircleDrawingPreview({100, 50}, {200, 150}, red, 4, c.mode))
                       : new RectangleDrawingPreview({100, 50}, {200, 150}, red, 4, c.mode);
            const QImage image = renderItem(item);
            EXPECT_NEAR(alphaAt(image, {150, 100}), c.inside, oneStep);
            // Fully covered by the 4-wide outline (inside the shape, so under the fill too).
            EXPECT_NEAR(alphaAt(image, {100, 100}), c.onOutline, oneStep);
        }
    }
}

TEST(TextDrawingPreview, AClickShowsAHundredByThirtyBoxAtThePressPoint) {
    const QImage image = renderItem(new TextDrawingPreview({50, 40}, {50, 40}, red));
    // The dashed 1-wide outline is centred on the box's edges.
    EXPECT_EQ(alphaBounds(image), QRect(49, 39, 102, 32));
    EXPECT_NEAR(alphaAt(image, {55, 45}), 0.8 * 0.8, oneStep) << "white at 0.8, stack at 0.8";
    // The placeholder's letters darken the middle of the box.
    int tinted = 0;
    for (int x = 80; x < 120; ++x) {
        for (int y = 45; y < 65; ++y) {
            tinted += qGreen(image.pixel(x, y)) < 200 ? 1 : 0;
        }
    }
    EXPECT_GT(tinted, 20);

    const QImage wide = renderItem(new TextDrawingPreview({350, 40}, {50, 50}, red));
    EXPECT_EQ(alphaBounds(wide), QRect(49, 39, 302, 32)) << "300 × 10 grows to 300 × 30";
}

TEST(ArrowDrawingPreview, DrawsShaftAndHeadAsOneFadedArrow) {
    const QImage image = renderItem(new ArrowDrawingPreview({50, 100}, {250, 100}, red, 4));
    // Head size 16: 8 to either side of the line; the round cap reaches 2 behind the start.
    EXPECT_EQ(alphaBounds(image), QRect(48, 92, 202, 16));
    // Where the shaft runs under the head, the two show as one at 0.8.
    EXPECT_NEAR(alphaAt(image, {237, 100}), 0.8, oneStep);
    EXPECT_NEAR(alphaAt(image, {120, 100}), 0.8, oneStep);
}

TEST(ArrowDrawingPreview, DrawsNothingWhileThePointsCoincide) {
    const QImage image = renderItem(new ArrowDrawingPreview({100, 100}, {100, 100}, red, 4));
    EXPECT_TRUE(alphaBounds(image).isNull());
}

} // namespace
} // namespace lumadex
