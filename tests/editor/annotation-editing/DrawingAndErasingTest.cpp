#include "AnnotationTestSupport.h"

#include "QtPrinters.h"

#include <cmath>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

using namespace lumadex::test;

AnyAnnotation unitBox(int n) {
    return RectangleAnnotation{annotationId(n),
                               AnnotationType::rectangle,
                               QRectF(0, 0, 100, 100),
                               red,
                               4,
                               FillMode::stroke,
                               0,
                               0};
}

std::optional<AnyAnnotation> drawn(AnnotationViewModel& model, AnnotationTool tool, QPointF start,
                                   QPointF end) {
    model.setCurrentTool(tool);
    const std::size_t before = model.annotations().size();
    model.startDrawing(start);
    model.continueDrawing(end);
    model.finishDrawing();
    EXPECT_FALSE(model.isDrawing());
    EXPECT_FALSE(model.drawingStartPoint());
    if (model.annotations().size() == before) {
        return std::nullopt;
    }
    return model.annotations().back();
}

TEST(DrawingTest, EachToolHasItsStrictSizeThreshold) {
    struct Case {
        AnnotationTool tool;
        QPointF end; // from (0, 0)
        bool created;
    };
    const std::vector<Case> cases{
        {AnnotationTool::rectangle, {5, 40}, false},  {AnnotationTool::rectangle, {5.5, 5.5}, true},
        {AnnotationTool::circle, {40, 5}, false},     {AnnotationTool::circle, {-6, -6}, true},
        {AnnotationTool::blur, {10, 50}, false},      {AnnotationTool::blur, {11, 11}, true},
        {AnnotationTool::measurement, {3, 4}, false}, {AnnotationTool::measurement, {3, 4.1}, true},
        {AnnotationTool::arrow, {0, 0}, true},        {AnnotationTool::text, {0, 0}, true},
        {AnnotationTool::number, {0, 0}, true},       {AnnotationTool::select, {50, 50}, false},
        {AnnotationTool::eraser, {50, 50}, false},
    };
    for (const Case& c : cases) {
        auto model = makeViewModel();
        const auto annotation = drawn(*model, c.tool, {0, 0}, c.end);
        EXPECT_EQ(annotation.has_value(), c.created)
            << rawValue(c.tool) << " to " << c.end.x() << ", " << c.end.y();
        EXPECT_EQ(model->historyService().undoStack().size(), c.created ? 1u : 0u);
        if (annotation) {
            EXPECT_EQ(model->selectedAnnotation()->id(), annotation->id());
        }
    }
}

TEST(DrawingTest, ShapesTakeTheirGeometryAndStyleFromTheGestureAndSettings) {
    auto model = makeViewModel();
    ToolSettings settings = model->toolSettings();
    settings.strokeSize = StrokeSize::large;
    settings.fillMode = FillMode::both;
    model->setToolSettings(settings);

    const auto circle = drawn(*model, AnnotationTool::circle, {0, 0}, {40, 20});
    ASSERT_TRUE(circle && circle->as<CircleAnnotation>());
    EXPECT_EQ(circle->as<CircleAnnotation>()->center, QPointF(20, 10));
    EXPECT_EQ(circle->as<CircleAnnotation>()->radius, 10);
    EXPECT_EQ(circle->as<CircleAnnotation>()->fillMode, FillMode::both);
    EXPECT_EQ(circle->as<CircleAnnotation>()->strokeWidth, 6);

    const auto box = drawn(*model, AnnotationTool::text, {100, 100}, {60, 60});
    ASSERT_TRUE(box && box->as<TextAnnotation>());
    EXPECT_EQ(box->as<TextAnnotation>()->bounds, QRectF(100, 100, 100, 40));
    EXPECT_TRUE(model->isNewlyCreatedTextAnnotation(box->id()));

    model->setNextNumber(4);
    const auto marker = drawn(*model, AnnotationTool::number, {30, 30}, {90, 90});
    ASSERT_TRUE(marker && marker->as<NumberAnnotation>());
    EXPECT_EQ(marker->as<NumberAnnotation>()->size, 36);
    EXPECT_EQ(marker->as<NumberAnnotation>()->number, 4);
    EXPECT_EQ(marker->as<NumberAnnotation>()->center, QPointF(30, 30));
    EXPECT_EQ(model->nextNumber(), 5);

    const auto blur = drawn(*model, AnnotationTool::blur, {50, 50}, {10, 20});
    ASSERT_TRUE(blur && blur->as<BlurAnnotation>());
    EXPECT_EQ(blur->as<BlurAnnotation>()->bounds, QRectF(10, 20, 40, 30));
    EXPECT_EQ(blur->as<BlurAnnotation>()->blurType, BlurType::gaussian);
    EXPECT_EQ(blur->as<BlurAnnotation>()->intensity, 0.5);
    EXPECT_EQ(blur->as<BlurAnnotation>()->blurRadius, 10);
}

TEST(DrawingTest, HiddenLayerAndToolSwitching) {
    auto model = makeViewModel();
    model->setAnnotationsVisible(false);
    EXPECT_FALSE(drawn(*model, AnnotationTool::rectangle, {0, 0}, {50, 50}));

    model->setAnnotationsVisible(true);
    EXPECT_TRUE(drawn(*model, AnnotationTool::rectangle, {0, 0}, {50, 50}));
    EXPECT_EQ(model->currentTool(), AnnotationTool::rectangle); // autoSwitchToSelect off

    model->setAutoSwitchToSelect(true);
    EXPECT_TRUE(drawn(*model, AnnotationTool::rectangle, {0, 0}, {50, 50}));
    EXPECT_EQ(model->currentTool(), AnnotationTool::select);

    model->setCurrentTool(AnnotationTool::text);
    const AnyAnnotation placed = model->createTextAnnotation({7, 8});
    EXPECT_EQ(placed.as<TextAnnotation>()->bounds, QRectF(7, 8, 150, 40));
    EXPECT_EQ(model->newlyCreatedTextAnnotationId(), placed.id());
    EXPECT_EQ(model->selectedAnnotation()->id(), placed.id());
    EXPECT_EQ(model->currentTool(), AnnotationTool::select);
}

TEST(DrawingTest, StrokesAndHighlighterStyle) {
    auto model = makeViewModel();
    model->setCurrentTool(AnnotationTool::brush);
    model->startDrawing({1, 1});
    model->finishDrawing();
    EXPECT_TRUE(model->annotations().empty()); // one point: nothing

    const auto two = drawn(*model, AnnotationTool::brush, {1, 1}, {1.5, 1});
    ASSERT_TRUE(two && two->as<BrushAnnotation>());
    EXPECT_EQ(two->as<BrushAnnotation>()->points, (std::vector<QPointF>{{1, 1}, {1.5, 1}}));

    ToolSettings settings = model->toolSettings();
    settings.color = CodableColor{0, 0, 1, 1};
    model->setToolSettings(settings);
    const auto highlight = drawn(*model, AnnotationTool::highlighter, {0, 0}, {80, 0});
    ASSERT_TRUE(highlight && highlight->as<BrushAnnotation>());
    const BrushAnnotation& stroke = *highlight->as<BrushAnnotation>();
    EXPECT_TRUE(stroke.isHighlighter);
    EXPECT_EQ(highlight->type(), AnnotationType::highlighter);
    EXPECT_EQ(stroke.strokeWidth, 12);
    EXPECT_DOUBLE_EQ(stroke.color.alpha, 0.4);
    EXPECT_EQ(stroke.color.blue, 1);
}

TEST(DrawingTest, ALongStrokeIsProcessedAndCappedAtTenThousandPoints) {
    auto model = makeViewModel();
    model->setCurrentTool(AnnotationTool::brush);
    // 20,000 samples once round a circle so large that simplifying at 1.5 points keeps far
    // more than 10,000 of the smoothed points.
    const double radius = 1e8;
    const auto sample = [radius](int i) {
        const double angle = 2 * M_PI * i / 20000.0;
        return QPointF(radius * std::cos(angle), radius * std::sin(angle));
    };
    model->startDrawing(sample(0));
    for (int i = 1; i < 20000; ++i) {
        model->continueDrawing(sample(i));
    }
    ASSERT_EQ(model->currentDrawingPoints().size(), 20000u);
    model->finishDrawing();
    ASSERT_EQ(model->annotations().size(), 1u);
    const BrushAnnotation& stroke = *model->annotations()[0].as<BrushAnnotation>();
    EXPECT_EQ(stroke.points.size(), BrushAnnotation::maxPoints);
    EXPECT_EQ(stroke.points.front(), sample(0)); // the head is kept, the tail lost
    EXPECT_TRUE(model->currentDrawingPoints().empty());
    EXPECT_TRUE(model->currentDrawingTimestamps().empty());
}

TEST(DrawingTest, StrokeWithoutMatchingTimestampsIsThinnedByDistance) {
    auto model = makeViewModel();
    model->setCurrentTool(AnnotationTool::brush);
    model->setCurrentDrawingPoints({{0, 0}, {1, 0}, {2, 0}, {2.5, 0}});
    model->setCurrentDrawingTimestamps({0});
    const auto stroke = model->createAnnotationFromDrawing({0, 0}, {2.5, 0});
    ASSERT_TRUE(stroke);
    // Thinned to three collinear points, smoothed, then simplified to the chord.
    EXPECT_EQ(stroke->as<BrushAnnotation>()->points, (std::vector<QPointF>{{0, 0}, {2.5, 0}}));
}

TEST(ErasingTest, OneRecordedDeletePerErasedAnnotationAndUndoable) {
    auto model = makeViewModel();
    model->addAnnotation(unitBox(1));
    model->addAnnotation(unitBox(2));
    model->addAnnotation(rectangle(3, red, 500));
    model->selectAnnotation(model->annotations()[1]);
    const std::size_t before = model->historyService().undoStack().size();

    model->setCurrentTool(AnnotationTool::eraser);
    model->eraseAnnotations({0, 50}, 16); // on the left sides of 1 and 2
    EXPECT_EQ(layerNumbers(*model), std::vector<int>{3});
    EXPECT_EQ(model->historyService().undoStack().size(), before + 2);
    for (std::size_t i = before; i < before + 2; ++i) {
        EXPECT_NE(model->historyService().undoStack()[i].as<AnnotationOperation::Delete>(),
                  nullptr);
    }
    EXPECT_FALSE(model->selectedAnnotation());
    EXPECT_TRUE(model->isErasing());
    EXPECT_EQ(model->eraserPosition(), QPointF(0, 50));

    model->eraseAnnotations({2000, 2000}, 16); // touches nothing: still erasing there
    EXPECT_EQ(model->eraserPosition(), QPointF(2000, 2000));
    EXPECT_EQ(model->annotations().size(), 1u);

    ASSERT_TRUE(undo(*model));
    ASSERT_TRUE(undo(*model));
    EXPECT_EQ(model->annotations().size(), 3u);
}

} // namespace
} // namespace lumadex
