#include "QtPrinters.h"

#include "CanvasGestureFixture.h"
#include "editor/annotation-toolbar/DimensionLabelView.h"
#include "editor/canvas/CanvasDrawingGesture.h"
#include "editor/canvas/CanvasGestureOverlays.h"
#include "editor/canvas/DrawingPreviewPlan.h"

namespace lumadex {
namespace {

using Kind = DrawingPreviewPlan::Kind;

class DrawingPreviewTest : public test::CanvasGestureFixture {
protected:
    DrawingPreviewPlan planFor(AnnotationTool tool, QPointF start, QPointF end,
                               StrokeSize size = StrokeSize::medium, double unitsPerPoint = 1,
                               std::optional<CanvasToImageMapping> mapping = std::nullopt) {
        model().selectTool(tool);
        ToolSettings settings = model().toolSettings();
        settings.strokeSize = size;
        model().setToolSettings(settings);
        model().setDrawingStartPoint(start);
        model().setDrawingEndPoint(end);
        model().setCurrentDrawingPoints({start, end});
        return drawingpreview::plan(model(), unitsPerPoint, mapping);
    }
};

TEST_F(DrawingPreviewTest, LinesAndBoxesAreLabelledAboveWithTheirSize) {
    struct Case {
        AnnotationTool tool;
        QPointF start, end;
        DrawingPreviewLabel label;
    };
    for (const Case& c :
         {Case{AnnotationTool::measurement, {0, 0}, {30, 40}, {"50px", {15, 20}, {0, -18}}},
          Case{AnnotationTool::arrow, {0, 0}, {30, 40}, {"50px", {15, 20}, {0, -25}}},
          Case{AnnotationTool::rectangle,
               {100, 100},
               {40.5, 60.4},
               {QStringLiteral("60 × 40"), {70.25, 60.4}, {0, -20}}},
          Case{AnnotationTool::circle,
               {100, 100},
               {40.5, 60.4},
               {QStringLiteral("60 × 40"), {70.25, 60.4}, {0, -20}}}}) {
        const DrawingPreviewPlan plan = planFor(c.tool, c.start, c.end);
        ASSERT_TRUE(plan.label) << rawValue(c.tool);
        EXPECT_EQ(plan.label->text, c.label.text);
        EXPECT_NEAR(plan.label->position.x(), c.label.position.x(), 1e-9);
        EXPECT_NEAR(plan.label->position.y(), c.label.position.y(), 1e-9);
        EXPECT_EQ(plan.label->offset, c.label.offset) << rawValue(c.tool);
    }
}

TEST_F(DrawingPreviewTest, StrokeWidthsAndTheBadgeFollowTheStrokeSize) {
    EXPECT_EQ(planFor(AnnotationTool::highlighter, {0, 0}, {5, 5}, StrokeSize::large).strokeWidth,
              18);
    EXPECT_EQ(planFor(AnnotationTool::brush, {0, 0}, {5, 5}, StrokeSize::large).strokeWidth, 6);
    model().setNextNumber(7);
    const DrawingPreviewPlan badge =
        planFor(AnnotationTool::number, {40, 50}, {40, 50}, StrokeSize::small);
    EXPECT_EQ(badge.kind, Kind::number);
    EXPECT_EQ(badge.size, 28);
    EXPECT_EQ(badge.number, 7);
    EXPECT_EQ(badge.start, QPointF(40, 50));
    EXPECT_FALSE(badge.label);
}

TEST_F(DrawingPreviewTest, ABlurPreviewIsLabelledInImagePointsAndNeedsAScreenshot) {
    const CanvasToImageMapping halfSize{{800, 600}, {50, 40, 400, 300}};
    const DrawingPreviewPlan plan =
        planFor(AnnotationTool::blur, {100, 100}, {150, 120}, StrokeSize::medium, 1, halfSize);
    EXPECT_EQ(plan.kind, Kind::blur);
    ASSERT_TRUE(plan.label);
    EXPECT_EQ(plan.label->text, QStringLiteral("100 × 40"));
    EXPECT_EQ(planFor(AnnotationTool::blur, {100, 100}, {150, 120}).kind, Kind::none);
}

TEST_F(DrawingPreviewTest, TheEraserCircleHasTheRadiusThatErases) {
    for (double unitsPerPoint : {0.5, 1.0, 2.0}) {
        model().selectTool(AnnotationTool::eraser);
        model().setErasing(true);
        model().setEraserPosition(QPointF(10, 10));
        const DrawingPreviewPlan plan = drawingpreview::plan(model(), unitsPerPoint, std::nullopt);
        EXPECT_EQ(plan.kind, Kind::eraser);
        EXPECT_EQ(plan.size, unitsPerPoint * CanvasDrawingGesture::eraserSize(StrokeSize::medium));
    }
}

// The ring drawn on screen against what the eraser removes: an annotation just outside the ring
// survives, one just inside goes, at every scale of the canvas.
TEST_F(DrawingPreviewTest, TheDrawnEraserRingMatchesTheErasedAreaAtEveryScale) {
    struct Case {
        QSize screenshot;
        double unitsPerPoint;
    };
    for (const Case& c : {Case{{400, 300}, 1}, Case{{800, 600}, 2}, Case{{200, 150}, 0.5}}) {
        viewModel->setScreenshot(test::solidImage(c.screenshot, Qt::white));
        makeView({600, 500});
        if (c.unitsPerPoint < 1) {
            // A canvas smaller than its area is never enlarged: zoom in by showing it in a
            // smaller area instead.
            view.reset();
            viewModel->setScreenshot(test::solidImage({200, 150}, Qt::white));
            makeView({500, 400});
        }
        const double k = view->canvasUnitsPerPoint();
        enterMode(AnnotationTool::eraser);
        const double radius = k * CanvasDrawingGesture::eraserSize(StrokeSize::medium);
        const QPointF centre(c.screenshot.width() / 2.0, c.screenshot.height() / 2.0);
        press(centre);
        const DrawingPreviewPlan& shown = view->gestureOverlays().drawingPreview();
        EXPECT_EQ(shown.kind, Kind::eraser);
        EXPECT_DOUBLE_EQ(shown.size, radius) << k;
        // The ring on screen: grab the view and find the ring's outer edge right of the centre.
        const QImage image = grab();
        const QPointF centreOnScreen = viewportAt(centre) * ratio();
        const QPointF edgeOnScreen = viewportAt(centre + QPointF(radius, 0)) * ratio();
        const int y = static_cast<int>(centreOnScreen.y());
        int ringX = -1;
        for (int x = static_cast<int>(centreOnScreen.x()) + 2; x < image.width(); ++x) {
            if (test::brightness(image.pixelColor(x, y)) < 700) {
                ringX = x;
                break;
            }
        }
        EXPECT_NEAR(ringX, edgeOnScreen.x(), 2 * ratio())
            << "ring drawn where erasing stops, k=" << k;
        release(centre);
    }
}

TEST_F(DrawingPreviewTest, ARealDragShowsThePreviewWithItsLabelAndDropsItAtRelease) {
    showCanvas();
    enterMode(AnnotationTool::rectangle);
    press({100, 100});
    moveTo({160, 140});
    QGraphicsItem* preview = view->gestureOverlays().drawingPreviewItem();
    ASSERT_NE(preview, nullptr);
    QString label;
    for (QGraphicsItem* child : preview->childItems()) {
        if (auto* dimension = dynamic_cast<DimensionLabelView*>(child)) {
            label = dimension->text();
        }
    }
    EXPECT_EQ(label, QStringLiteral("60 × 40"));
    release({160, 140});
    EXPECT_EQ(view->gestureOverlays().drawingPreviewItem(), nullptr);
}

} // namespace
} // namespace lumadex
