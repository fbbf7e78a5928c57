#include "AnnotationTestSupport.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

using namespace lumadex::test;

// A, B and C stacked over (0, 0, 50, 50), C on top.
std::unique_ptr<AnnotationViewModel> threeStacked() {
    auto model = makeViewModel();
    model->addAnnotation(box(1, {0, 0, 50, 50}));
    model->addAnnotation(box(2, {10, 10, 50, 50}));
    model->addAnnotation(box(3, {20, 20, 50, 50}));
    return model;
}

TEST(SelectionTest, SelectingFocusesAndHandsTheFillModeToTheSettings) {
    auto model = threeStacked();
    model->selectAnnotation(box(1, {0, 0, 50, 50}, FillMode::fill));
    EXPECT_EQ(model->selectedAnnotation()->id(), annotationId(1));
    EXPECT_EQ(model->selectedAnnotations(), QSet<QUuid>{annotationId(1)});
    EXPECT_EQ(model->toolSettings().fillMode, FillMode::fill);

    model->selectAllAnnotations();
    model->setMultiSelectMode(true);
    model->selectAnnotation(box(2, {10, 10, 50, 50}));
    EXPECT_EQ(model->selectedAnnotation()->id(), annotationId(2));
    EXPECT_EQ(model->selectedAnnotations().size(), 3);

    model->setMultiSelectMode(false);
    model->selectAnnotation(std::nullopt);
    EXPECT_FALSE(model->selectedAnnotation());
    EXPECT_TRUE(model->selectedAnnotations().isEmpty());
}

TEST(SelectionTest, ShiftClickTogglesAndRemovingTheFocusMovesIt) {
    auto model = threeStacked();
    model->toggleAnnotationSelection(model->annotations()[0]);
    model->toggleAnnotationSelection(model->annotations()[1]);
    EXPECT_EQ(model->selectedAnnotations().size(), 2);
    EXPECT_EQ(model->selectedAnnotation()->id(), annotationId(2));

    model->toggleAnnotationSelection(model->annotations()[1]);
    EXPECT_EQ(model->selectedAnnotations(), QSet<QUuid>{annotationId(1)});
    EXPECT_EQ(model->selectedAnnotation()->id(), annotationId(1));

    model->toggleAnnotationSelection(model->annotations()[0]);
    EXPECT_TRUE(model->selectedAnnotations().isEmpty());
    EXPECT_FALSE(model->selectedAnnotation());
}

TEST(SelectionTest, OptionClickCyclesDownThroughTheStackAndWraps) {
    auto model = threeStacked();
    model->selectAnnotation(model->annotations()[2]); // C
    std::vector<QUuid> visited;
    for (int click = 0; click < 3; ++click) {
        ASSERT_TRUE(model->selectAnnotationAtPoint({30, 30}));
        visited.push_back(model->selectedAnnotation()->id());
    }
    EXPECT_EQ(visited, (std::vector<QUuid>{annotationId(2), annotationId(1), annotationId(3)}));

    model->addAnnotation(box(4, {300, 300, 20, 20}));
    model->selectAnnotation(model->annotations()[3]); // focus away from the point
    ASSERT_TRUE(model->selectAnnotationAtPoint({30, 30}));
    EXPECT_EQ(model->selectedAnnotation()->id(), annotationId(3));

    ASSERT_TRUE(model->selectAnnotationAtPoint({310, 310})); // a single hit
    EXPECT_EQ(model->selectedAnnotation()->id(), annotationId(4));

    EXPECT_FALSE(model->selectAnnotationAtPoint({900, 900}));
    EXPECT_FALSE(model->selectedAnnotation());
    EXPECT_TRUE(model->selectedAnnotations().isEmpty());
}

TEST(SelectionTest, RubberBandTouchesPlainBoundsAndSkipsSmallBands) {
    auto model = makeViewModel();
    model->addAnnotation(box(1, {6, 6, 10, 10})); // touches the 6 × 6 band at its corner
    model->addAnnotation(MeasurementAnnotation{
        annotationId(2), AnnotationType::measurement, {100, 50}, {200, 50}, red, 4}); // zero height
    model->addAnnotation(box(3, {500, 500, 10, 10}));

    model->beginSelectionRect({0, 0});
    model->setSelectionRectEnd(QPointF(5, 40));
    model->endSelectionRect(); // 5 wide: nothing
    EXPECT_TRUE(model->selectedAnnotations().isEmpty());
    EXPECT_FALSE(model->isSelectionRectActive());
    EXPECT_FALSE(model->selectionRect());

    model->beginSelectionRect({6, 6});
    model->setSelectionRectEnd(QPointF(0, 0)); // dragged up and left
    EXPECT_EQ(model->selectionRect(), QRectF(0, 0, 6, 6));
    model->endSelectionRect();
    EXPECT_EQ(model->selectedAnnotations(), QSet<QUuid>{annotationId(1)});

    // The line has no height; a band across it still selects it, and the earlier member stays.
    model->beginSelectionRect({140, 40});
    model->setSelectionRectEnd(QPointF(160, 60));
    model->endSelectionRect();
    EXPECT_EQ(model->selectedAnnotations(), (QSet<QUuid>{annotationId(1), annotationId(2)}));
    EXPECT_EQ(model->selectedAnnotation()->id(), annotationId(2));

    // The click margin does not apply to the band.
    model->selectAnnotationsInRect({511, 511, 20, 20});
    EXPECT_EQ(model->selectedAnnotations().size(), 2);
}

TEST(SelectionTest, UnionFrameOfTheMultiSelection) {
    auto model = makeViewModel();
    EXPECT_FALSE(model->selectedAnnotationsBounds());
    model->addAnnotation(box(1, {0, 0, 10, 10}));
    model->addAnnotation(box(2, {20, 20, 10, 10}));
    model->setSelectedAnnotations({annotationId(9)});
    EXPECT_FALSE(model->selectedAnnotationsBounds()); // only stale ids
    model->setSelectedAnnotations({annotationId(1), annotationId(2)});
    EXPECT_EQ(model->selectedAnnotationsBounds(), QRectF(0, 0, 30, 30));
}

TEST(MovingTest, UnevenStepsEndAsOneModifyThatUndoes) {
    auto model = threeStacked();
    const AnyAnnotation start = model->annotations()[1];
    model->selectAllAnnotations();
    model->selectAnnotation(start); // B focused; the others stay where they are
    model->setMultiSelectMode(true);
    const std::size_t before = model->historyService().undoStack().size();

    model->beginDraggingAnnotation();
    for (QSizeF step : {QSizeF(3, 1), QSizeF(17.5, 2), QSizeF(12, 9), QSizeF(40, 10)}) {
        model->dragSelectedAnnotation(step);
    }
    EXPECT_EQ(model->historyService().undoStack().size(), before); // nothing while moving
    model->endDraggingAnnotation();

    EXPECT_EQ(model->annotations()[1].bounds(), QRectF(50, 20, 50, 50));
    EXPECT_EQ(model->annotations()[0].bounds(), QRectF(0, 0, 50, 50));
    EXPECT_EQ(model->annotations()[2].bounds(), QRectF(20, 20, 50, 50));
    EXPECT_EQ(model->selectedAnnotation()->bounds(), QRectF(50, 20, 50, 50));
    ASSERT_EQ(model->historyService().undoStack().size(), before + 1);
    const auto* modify =
        model->historyService().undoStack().back().as<AnnotationOperation::Modify>();
    ASSERT_NE(modify, nullptr);
    EXPECT_EQ(modify->before, start);
    EXPECT_FALSE(model->isDraggingAnnotation());
    EXPECT_FALSE(model->dragStartBounds());
    EXPECT_FALSE(model->dragStartAnnotation());

    ASSERT_TRUE(undo(*model));
    EXPECT_EQ(model->annotations()[1], start);
}

TEST(MovingTest, AClickOrAStepWithoutBeginRecordsNothing) {
    auto model = threeStacked();
    const std::size_t before = model->historyService().undoStack().size();
    model->selectAnnotation(model->annotations()[0]);
    model->dragSelectedAnnotation(QSizeF(10, 10)); // no move under way
    EXPECT_EQ(model->annotations()[0].bounds(), QRectF(0, 0, 50, 50));

    model->beginDraggingAnnotation();
    model->endDraggingAnnotation();
    EXPECT_EQ(model->historyService().undoStack().size(), before);

    model->selectAnnotation(std::nullopt);
    model->beginDraggingAnnotation(); // no focus: no move
    EXPECT_FALSE(model->isDraggingAnnotation());
}

TEST(MovingTest, AStraightStrokeMovesToo) {
    auto model = makeViewModel();
    BrushAnnotation line;
    line.id = annotationId(1);
    line.points = {{0, 10}, {50, 10}, {100, 10}};
    line.strokeWidth = 4;
    model->addAnnotation(line);
    model->selectAnnotation(model->annotations()[0]);
    model->beginDraggingAnnotation();
    model->dragSelectedAnnotation(QSizeF(5, 7));
    model->dragSelectedAnnotation(QSizeF(10, 20));
    model->endDraggingAnnotation();
    EXPECT_EQ(model->annotations()[0].as<BrushAnnotation>()->points,
              (std::vector<QPointF>{{10, 30}, {60, 30}, {110, 30}}));
    EXPECT_EQ(model->historyService().undoStack().size(), 2u);
}

} // namespace
} // namespace lumadex
