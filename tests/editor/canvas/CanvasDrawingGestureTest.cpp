#include "QtPrinters.h"

#include "CanvasGestureFixture.h"
#include "editor/annotation-views/TextAnnotationView.h"
#include "editor/canvas/AnnotationLayer.h"
#include "editor/canvas/CanvasGestureOverlays.h"

namespace lumadex {
namespace {

using test::blurAt;
using test::numberedId;
using test::rectangleAt;
using test::textAt;

class CanvasDrawingGestureTest : public test::CanvasGestureFixture {
protected:
    void SetUp() override {
        CanvasGestureFixture::SetUp();
        showCanvas();
        ASSERT_DOUBLE_EQ(view->canvasUnitsPerPoint(), 1);
    }
    const AnyAnnotation& only() const {
        EXPECT_EQ(model().annotations().size(), 1U);
        return model().annotations().front();
    }
};

TEST_F(CanvasDrawingGestureTest, ShiftRectangleDraggedUpLeftIsASquareEndingAboveLeftOfTheStart) {
    enterMode(AnnotationTool::rectangle);
    drag({200, 200}, {150, 170}, Qt::ShiftModifier);
    ASSERT_EQ(model().annotations().size(), 1U);
    EXPECT_EQ(only().bounds(), QRectF(150, 150, 50, 50));
}

TEST_F(CanvasDrawingGestureTest, TextToolClickPlacesTheDefaultBoxAndADragGoesThroughDrawing) {
    struct Case {
        QPointF end;
        QRectF expected;
    };
    for (const Case& c : {Case{{100, 100}, {100, 100, 150, 40}},    // a click
                          Case{{109, 100}, {100, 100, 150, 40}},    // under 10 units: a click
                          Case{{110, 100}, {100, 100, 100, 40}}}) { // finishDrawing's box
        place({});
        enterMode(AnnotationTool::text);
        drag({100, 100}, c.end);
        ASSERT_EQ(model().annotations().size(), 1U) << ::testing::PrintToString(c.end);
        EXPECT_EQ(only().bounds(), c.expected) << ::testing::PrintToString(c.end);
        ASSERT_TRUE(only().as<TextAnnotation>());
    }
}

TEST_F(CanvasDrawingGestureTest, ATextClickOpensTheEditorAndTheNextPressStoresWhatWasTyped) {
    enterMode(AnnotationTool::text);
    click({100, 100});
    ASSERT_EQ(model().annotations().size(), 1U);
    const QUuid id = only().id();
    auto* box = dynamic_cast<TextAnnotationView*>(view->annotationLayer().itemFor(id));
    ASSERT_NE(box, nullptr);
    QTest::qWait(50); // the editor takes the focus on the next turn
    EXPECT_TRUE(box->isEditing());
    EXPECT_TRUE(model().isTextEditing());
    QTest::keyClicks(view.get(), QStringLiteral("Hi"));
    press({300, 250}); // ends editing, which stores the text as typed
    EXPECT_EQ(model().annotations().front().as<TextAnnotation>()->text, QStringLiteral("Hi"));
    release({300, 250}); // and the click places the next box
    ASSERT_EQ(model().annotations().size(), 2U);
    EXPECT_EQ(model().annotations().front().id(), id);
}

TEST_F(CanvasDrawingGestureTest, ShiftSnapsLinesToFortyFiveDegreesOnlyPastOneUnit) {
    struct Case {
        AnnotationTool tool;
        QPointF pointer;
        QPointF expectedEnd;
    };
    const double d = 50 / std::sqrt(2.0);
    for (const Case& c :
         {Case{AnnotationTool::arrow, {100.6, 100.5}, {100.6, 100.5}},
          Case{AnnotationTool::arrow, {130, 104}, {100 + std::hypot(30, 4), 100}},
          Case{AnnotationTool::measurement, {100 + 30, 100 + 40}, {100 + d, 100 + d}},
          Case{AnnotationTool::measurement, {60, 101}, {100 - std::hypot(40, 1), 100}}}) {
        enterMode(c.tool);
        press({100, 100}, Qt::ShiftModifier);
        moveTo(c.pointer, Qt::ShiftModifier);
        ASSERT_TRUE(model().drawingEndPoint());
        EXPECT_NEAR(model().drawingEndPoint()->x(), c.expectedEnd.x(), 1e-9)
            << ::testing::PrintToString(c.pointer);
        EXPECT_NEAR(model().drawingEndPoint()->y(), c.expectedEnd.y(), 1e-9)
            << ::testing::PrintToString(c.pointer);
        release(c.pointer, Qt::ShiftModifier);
        place({});
    }
}

TEST_F(CanvasDrawingGestureTest, DrawingToolPressOnATextBoxSelectsWithinFiveUnitsAndMovesBeyond) {
    for (double distance : {5.0, 6.0}) {
        place({textAt(1, {100, 100, 150, 40})});
        enterMode(AnnotationTool::rectangle);
        drag({120, 120}, {120 + distance, 120});
        ASSERT_EQ(model().annotations().size(), 1U) << "nothing drawn at " << distance;
        ASSERT_TRUE(model().selectedAnnotation());
        EXPECT_EQ(model().selectedAnnotation()->id(), numberedId(1));
        const double expectedX = distance > 5 ? 100 + distance : 100;
        EXPECT_EQ(only().bounds(), QRectF(expectedX, 100, 150, 40)) << distance;
        EXPECT_FALSE(view->drawingGesture().pendingTextAnnotationClick());
    }
}

TEST_F(CanvasDrawingGestureTest, APressOnAHandleOfTheSelectionLeavesTheCanvasOut) {
    place({rectangleAt(1, {100, 100, 100, 80})});
    enterMode(AnnotationTool::rectangle);
    model().selectAnnotation(model().annotations().front());
    press({100, 100}); // the top-left corner handle
    EXPECT_FALSE(model().isDraggingAnnotation());
    EXPECT_FALSE(model().isDrawing());
    release({100, 100});
    EXPECT_EQ(model().annotations().size(), 1U);
    EXPECT_EQ(boundsOf(1), QRectF(100, 100, 100, 80));
}

// Pressed at the centre and moved down by half its height, the rectangle's top handle lies under
// the press point: the move goes on all the same.
TEST_F(CanvasDrawingGestureTest, AMoveGoesOnWhenAHandleOfTheMovedAnnotationPassesUnderThePress) {
    for (AnnotationTool tool : {AnnotationTool::select, AnnotationTool::rectangle}) {
        place({rectangleAt(1, {100, 100, 90, 60})});
        enterMode(tool);
        press({145, 130});
        moveTo({145, 160});
        EXPECT_EQ(boundsOf(1), QRectF(100, 130, 90, 60)) << rawValue(tool);
        moveTo({160, 200});
        EXPECT_EQ(boundsOf(1), QRectF(115, 170, 90, 60)) << rawValue(tool);
        release({160, 200});
        EXPECT_EQ(boundsOf(1), QRectF(115, 170, 90, 60)) << rawValue(tool);
        EXPECT_EQ(model().annotations().size(), 1U) << rawValue(tool);
    }
}

TEST_F(CanvasDrawingGestureTest, ASelectClickOnEmptyCanvasLeavesNothingSelected) {
    place({rectangleAt(1, {100, 100, 60, 40}), rectangleAt(2, {200, 100, 60, 40})});
    enterMode(AnnotationTool::select);
    click({130, 120});
    click({230, 120}, Qt::ShiftModifier);
    ASSERT_EQ(model().selectedAnnotations().size(), 2U);
    click({350, 280});
    EXPECT_FALSE(model().selectedAnnotation());
    EXPECT_TRUE(model().selectedAnnotations().isEmpty());
    EXPECT_FALSE(model().isSelectionRectActive());
    EXPECT_FALSE(model().isMultiSelectMode());
}

TEST_F(CanvasDrawingGestureTest, AltClicksCycleThroughOverlappingAnnotationsAndWrap) {
    place({rectangleAt(1, {100, 100, 100, 100}), rectangleAt(2, {130, 110, 100, 100}),
           rectangleAt(3, {160, 120, 100, 100})});
    enterMode(AnnotationTool::select);
    for (int expected : {3, 2, 1, 3}) {
        click({185, 170}, Qt::AltModifier); // clear of every handle
        ASSERT_TRUE(model().selectedAnnotation());
        EXPECT_EQ(model().selectedAnnotation()->id(), numberedId(expected));
    }
    EXPECT_EQ(boundsOf(3), QRectF(160, 120, 100, 100)) << "clicks move nothing";
}

TEST_F(CanvasDrawingGestureTest, TheRubberBandSelectsWhatItTouches) {
    place({rectangleAt(1, {100, 100, 30, 30}), rectangleAt(2, {200, 100, 30, 30}),
           rectangleAt(3, {300, 250, 30, 30})});
    enterMode(AnnotationTool::select);
    press({80, 80});
    moveTo({250, 150});
    EXPECT_TRUE(model().isSelectionRectActive());
    EXPECT_EQ(model().selectionRect(), QRectF(80, 80, 170, 70));
    release({250, 150});
    EXPECT_EQ(model().selectedAnnotations(), (QSet<QUuid>{numberedId(1), numberedId(2)}));
}

TEST_F(CanvasDrawingGestureTest, AnEraserDragDeletesWhatItCrossesOneUndoStepEach) {
    place({rectangleAt(1, {60, 50, 20, 20}), rectangleAt(2, {160, 50, 20, 20}),
           rectangleAt(3, {160, 200, 20, 20})});
    enterMode(AnnotationTool::eraser);
    drag({20, 60}, {280, 60}, {}, 12);
    ASSERT_EQ(model().annotations().size(), 1U);
    EXPECT_EQ(only().id(), numberedId(3));
    EXPECT_EQ(undoSteps(), 2U);
    EXPECT_FALSE(model().isErasing());
    EXPECT_FALSE(model().eraserPosition());
    undo();
    EXPECT_EQ(model().annotations().size(), 2U);
}

TEST_F(CanvasDrawingGestureTest, ABlurDragStopsAtTheScreenshotEdgeAndAPressOutsideDrawsNothing) {
    enterMode(AnnotationTool::blur);
    const std::optional<CanvasToImageMapping> mapping = view->canvasToImageMapping();
    ASSERT_TRUE(mapping);
    const QRectF shown = mapping->imageRect;
    drag(shown.center(), shown.bottomRight() + QPointF(60, 60));
    ASSERT_EQ(model().annotations().size(), 1U);
    const QRectF region = only().as<BlurAnnotation>()->bounds;
    EXPECT_NEAR(region.right(), 400, 1e-6);
    EXPECT_NEAR(region.bottom(), 300, 1e-6);
    EXPECT_NEAR(region.left(), 200, 1e-6);

    place({});
    drag(shown.topLeft() - QPointF(10, 10), shown.center());
    EXPECT_TRUE(model().annotations().empty());
    EXPECT_FALSE(model().isDrawing());
}

TEST_F(CanvasDrawingGestureTest, OutsideAnnotationModeADragEntersItMovesAndShowsThePanelAtRelease) {
    place({rectangleAt(1, {100, 100, 60, 40})});
    ASSERT_FALSE(viewModel->isAnnotationMode());
    press({120, 120});
    EXPECT_TRUE(viewModel->isAnnotationMode());
    EXPECT_TRUE(viewModel->isAnnotationPanelPresentationDeferred());
    EXPECT_EQ(model().currentTool(), AnnotationTool::select);
    moveTo({150, 130});
    EXPECT_EQ(boundsOf(1), QRectF(130, 110, 60, 40));
    EXPECT_TRUE(viewModel->isAnnotationPanelPresentationDeferred());
    release({150, 130});
    EXPECT_FALSE(viewModel->isAnnotationPanelPresentationDeferred());
    EXPECT_EQ(undoSteps(), 1U);
}

TEST_F(CanvasDrawingGestureTest, OutsideAnnotationModeAPressAwayFromAnnotationsDoesNothing) {
    place({rectangleAt(1, {100, 100, 60, 40})});
    drag({300, 250}, {320, 260});
    EXPECT_FALSE(viewModel->isAnnotationMode());
    EXPECT_EQ(boundsOf(1), QRectF(100, 100, 60, 40));
}

TEST_F(CanvasDrawingGestureTest, AMoveReleasedNearAGuideLandsOnItAsOneUndoStep) {
    place({rectangleAt(1, {100, 100, 60, 40}), rectangleAt(2, {250, 200, 60, 40})});
    enterMode(AnnotationTool::select);
    press({270, 220});
    moveTo({200, 220});
    moveTo({123, 220});
    EXPECT_EQ(boundsOf(2).left(), 103);
    EXPECT_FALSE(model().activeAlignmentGuides().empty());
    EXPECT_NE(view->gestureOverlays().alignmentGuidesItem(), nullptr);
    release({123, 220});
    EXPECT_EQ(boundsOf(2).left(), 100);
    EXPECT_TRUE(model().activeAlignmentGuides().empty());
    EXPECT_EQ(view->gestureOverlays().alignmentGuidesItem(), nullptr);
    ASSERT_EQ(undoSteps(), 1U);
    undo();
    EXPECT_EQ(boundsOf(2), QRectF(250, 200, 60, 40)) << "one undo restores the start";
}

TEST_F(CanvasDrawingGestureTest, EveryDrawingToolMakesItsKindFromADrag) {
    struct Case {
        AnnotationTool tool;
        AnnotationType type;
    };
    for (const Case& c : {Case{AnnotationTool::arrow, AnnotationType::arrow},
                          Case{AnnotationTool::measurement, AnnotationType::measurement},
                          Case{AnnotationTool::rectangle, AnnotationType::rectangle},
                          Case{AnnotationTool::circle, AnnotationType::circle},
                          Case{AnnotationTool::number, AnnotationType::number},
                          Case{AnnotationTool::brush, AnnotationType::brush},
                          Case{AnnotationTool::highlighter, AnnotationType::highlighter},
                          Case{AnnotationTool::blur, AnnotationType::blur}}) {
        place({});
        enterMode(c.tool);
        drag({150, 120}, {230, 190});
        ASSERT_EQ(model().annotations().size(), 1U) << rawValue(c.tool);
        EXPECT_EQ(only().type(), c.type);
        EXPECT_EQ(viewModel->annotations().size(), 1) << "the edit follows";
        EXPECT_NE(view->annotationLayer().itemFor(only().id()), nullptr) << rawValue(c.tool);
        EXPECT_EQ(view->gestureOverlays().drawingPreviewItem(), nullptr) << "preview gone";
    }
}

} // namespace
} // namespace lumadex
