#include "QtPrinters.h"

#include "CanvasGestureFixture.h"
#include "editor/canvas/CanvasHitTests.h"

namespace lumadex {
namespace {

using test::blurAt;
using test::rectangleAt;

// A screenshot of 800 × 600 image points shown at half size from (50, 40) on the canvas.
const CanvasToImageMapping halfSize{{800, 600}, {50, 40, 400, 300}};

TEST(CanvasHitTests, RotatedBoxHandlesTurnAboutTheCentreWithTheRotationHandleAbove) {
    struct Case {
        double rotation;
        QPointF rotationHandle;
        QPointF firstCorner;
    };
    for (const Case& c : {Case{0, {200, 66}, {100, 100}}, Case{90, {284, 150}, {250, 50}},
                          Case{180, {200, 234}, {300, 200}}}) {
        const std::vector<QPointF> handles = canvashits::selectionHandles(
            rectangleAt(1, {100, 100, 200, 100}, c.rotation), std::nullopt);
        ASSERT_EQ(handles.size(), 9U);
        EXPECT_NEAR(handles.back().x(), c.rotationHandle.x(), 1e-9) << c.rotation;
        EXPECT_NEAR(handles.back().y(), c.rotationHandle.y(), 1e-9) << c.rotation;
        EXPECT_NEAR(handles.front().x(), c.firstCorner.x(), 1e-9) << c.rotation;
        EXPECT_NEAR(handles.front().y(), c.firstCorner.y(), 1e-9) << c.rotation;
    }
}

TEST(CanvasHitTests, TheHandleHitRadiusIsFourteenPointsButNeverBelowSixteenUnits) {
    for (const auto& [unitsPerPoint, radius] :
         std::vector<std::pair<double, double>>{{0.5, 16}, {1, 16}, {2, 28}}) {
        EXPECT_EQ(canvashits::handleHitRadius(unitsPerPoint), radius) << unitsPerPoint;
        const std::optional<AnyAnnotation> selected = rectangleAt(1, {100, 100, 200, 100});
        // Up and left of the top-left corner, clear of every other handle.
        const QPointF inside = QPointF(100, 100) - QPointF(radius, 0);
        const QPointF outside = inside - QPointF(0.5, 0);
        EXPECT_TRUE(
            canvashits::isPointOnSelectionHandle(selected, inside, std::nullopt, unitsPerPoint));
        EXPECT_FALSE(
            canvashits::isPointOnSelectionHandle(selected, outside, std::nullopt, unitsPerPoint));
    }
}

TEST(CanvasHitTests, BlurRegionsAreTestedAndMovedInImagePoints) {
    const AnyAnnotation region = blurAt(1, {100, 100, 200, 100}); // shown at (100, 90, 100, 50)
    EXPECT_TRUE(canvashits::annotationContainsCanvasPoint(region, {150, 110}, halfSize));
    EXPECT_FALSE(canvashits::annotationContainsCanvasPoint(region, {250, 110}, halfSize));
    EXPECT_FALSE(canvashits::annotationContainsCanvasPoint(region, {40, 110}, halfSize))
        << "never outside the screenshot";
    const std::vector<QPointF> handles = canvashits::selectionHandles(region, halfSize);
    ASSERT_EQ(handles.size(), 8U);
    EXPECT_EQ(handles.front(), QPointF(100, 90));
    EXPECT_EQ(handles[3], QPointF(200, 140));

    EXPECT_EQ(canvashits::translationForAnnotation(region, {50, -25}, halfSize), QSizeF(100, -50));
    EXPECT_EQ(
        canvashits::translationForAnnotation(rectangleAt(2, {0, 0, 10, 10}), {50, -25}, halfSize),
        QSizeF(50, -25));
}

TEST(CanvasHitTests, WithoutAScreenshotABlurRegionHasNoHandlesAndIsNeverHit) {
    const AnyAnnotation region = blurAt(1, {100, 100, 200, 100});
    EXPECT_TRUE(canvashits::selectionHandles(region, std::nullopt).empty());
    EXPECT_FALSE(canvashits::isPointOnSelectionHandle(region, {100, 100}, std::nullopt, 1));
    EXPECT_FALSE(canvashits::annotationContainsCanvasPoint(region, {150, 150}, std::nullopt));
    EXPECT_EQ(canvashits::translationForAnnotation(region, {50, 50}, std::nullopt), QSizeF(50, 50));
}

TEST(CanvasHitTests, StrokesHaveNoHandlesAndTheTopmostHitWins) {
    BrushAnnotation stroke;
    stroke.id = test::numberedId(3);
    stroke.points = {{0, 0}, {50, 50}};
    EXPECT_TRUE(canvashits::selectionHandles(stroke, std::nullopt).empty());

    const std::vector<AnyAnnotation> layer{rectangleAt(1, {0, 0, 100, 100}),
                                           rectangleAt(2, {50, 50, 100, 100})};
    EXPECT_EQ(canvashits::annotationAtPoint(layer, {60, 60}, std::nullopt)->id(),
              test::numberedId(2));
    EXPECT_EQ(canvashits::annotationAtPoint(layer, {5, 5}, std::nullopt)->id(),
              test::numberedId(1));
    EXPECT_FALSE(canvashits::annotationAtPoint(layer, {300, 5}, std::nullopt));
}

// A drag of 50 canvas units on a canvas where the screenshot shows at half its size moves a
// selected blur region by 100 image points.
class CanvasBlurMoveTest : public test::CanvasGestureFixture {};

TEST_F(CanvasBlurMoveTest, ABlurDraggedFiftyUnitsAtHalfSizeMovesOneHundredImagePoints) {
    viewModel->setScreenshot(test::solidImage({800, 600}, Qt::white));
    makeView({480, 380}); // fitted: the 800 × 600 canvas shown at 400 × 300
    ASSERT_DOUBLE_EQ(view->canvasUnitsPerPoint(), 2);
    const std::optional<CanvasToImageMapping> mapping = view->canvasToImageMapping();
    ASSERT_TRUE(mapping);
    const double imagePerUnit = mapping->canvasSize.width() / mapping->imageRect.width();
    place({blurAt(1, {200, 200, 200, 100})});
    enterMode(AnnotationTool::select);
    const QPointF centre = mapping->mapRect({200, 200, 200, 100})->center();
    drag(centre, centre + QPointF(50, 0));
    EXPECT_NEAR(boundsOf(1).left(), 200 + 50 * imagePerUnit, 1e-6);
    EXPECT_EQ(boundsOf(1).top(), 200);
}

} // namespace
} // namespace lumadex
