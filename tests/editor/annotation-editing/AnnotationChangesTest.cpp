#include "AnnotationTestSupport.h"

#include "QtPrinters.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <limits>

namespace lumadex {
namespace {

using namespace lumadex::test;

TEST(AnnotationChangesTest, UpdateRecordsOneModifyOnlyWhenSomethingChanged) {
    auto model = makeViewModel();
    model->addAnnotation(rectangle(1));
    model->setSelectedAnnotation(rectangle(1));
    QSignalSpy annotations(model.get(), &AnnotationViewModel::annotationsChanged);
    QSignalSpy selection(model.get(), &AnnotationViewModel::selectedAnnotationChanged);

    model->updateAnnotation(rectangle(1)); // the same value: told, not recorded
    EXPECT_EQ(recorded(*model), 1u);
    EXPECT_EQ(annotations.count(), 1);
    EXPECT_EQ(selection.count(), 1);

    const AnyAnnotation moved = rectangle(1, red, 25);
    model->updateAnnotation(moved);
    ASSERT_EQ(recorded(*model), 2u);
    EXPECT_EQ(model->historyService().undoStack().back(),
              AnnotationOperation(AnnotationOperation::Modify{rectangle(1), moved}));
    EXPECT_EQ(model->selectedAnnotation()->bounds().x(), 25);

    model->updateAnnotation(rectangle(9)); // not placed: nothing at all
    EXPECT_EQ(recorded(*model), 2u);
    EXPECT_EQ(annotations.count(), 2);
}

TEST(AnnotationChangesTest, AColourChangeOfTheSelectedAnnotationIsOneUndoStep) {
    auto model = makeViewModel();
    model->addAnnotation(arrow(1, red));
    model->setSelectedAnnotation(arrow(1, red));

    model->updateColor(red); // already red: nothing recorded
    EXPECT_EQ(recorded(*model), 1u);

    model->updateColor(blue);
    EXPECT_EQ(recorded(*model), 2u);
    EXPECT_EQ(model->toolSettings().color, blue);
    EXPECT_EQ(model->annotations()[0].as<ArrowAnnotation>()->color, blue);
    EXPECT_EQ(model->selectedAnnotation()->as<ArrowAnnotation>()->color, blue);

    ASSERT_TRUE(undo(*model));
    EXPECT_EQ(model->annotations()[0].as<ArrowAnnotation>()->color, red);
    EXPECT_EQ(model->selectedAnnotation()->as<ArrowAnnotation>()->color, red);
}

TEST(AnnotationChangesTest, RestylingWithNothingSelectedOnlyChangesTheToolSettings) {
    auto model = makeViewModel();
    model->addAnnotation(rectangle(1));
    model->updateColor(blue);
    model->updateStrokeSize(StrokeSize::large);
    model->updateFillMode(FillMode::both);
    EXPECT_EQ(recorded(*model), 1u);
    EXPECT_EQ(model->toolSettings(), (ToolSettings{blue, StrokeSize::large, FillMode::both}));
    EXPECT_EQ(model->annotations()[0], rectangle(1));
    EXPECT_EQ(model->annotations()[0].as<RectangleAnnotation>()->color, red);
}

TEST(AnnotationChangesTest, AMultiSelectionColourChangeIsOneUndoStepPerChangedAnnotation) {
    auto model = makeViewModel();
    model->addAnnotation(rectangle(1, red));
    model->addAnnotation(rectangle(2, blue));
    model->addAnnotation(arrow(3, red));
    model->setSelectedAnnotation(rectangle(2, blue));
    model->setSelectedAnnotations({annotationId(1), annotationId(2), annotationId(3)});

    model->updateColor(red); // only the blue one changes
    ASSERT_EQ(recorded(*model), 4u);
    EXPECT_EQ(model->selectedAnnotation()->as<RectangleAnnotation>()->color, red);
    ASSERT_TRUE(undo(*model));
    EXPECT_EQ(model->annotations()[1].as<RectangleAnnotation>()->color, blue);
    EXPECT_EQ(model->selectedAnnotation()->as<RectangleAnnotation>()->color, blue);

    // Three different colours: three steps to undo completely.
    const CodableColor green{0, 1, 0, 1};
    model->updateColor(green);
    EXPECT_EQ(recorded(*model), 6u); // 3 adds + 3 modifies after the undone one was dropped
    for (int step = 0; step < 3; ++step) {
        ASSERT_TRUE(undo(*model));
    }
    EXPECT_EQ(model->annotations()[0].as<RectangleAnnotation>()->color, red);
    EXPECT_EQ(model->annotations()[1].as<RectangleAnnotation>()->color, blue);
    EXPECT_EQ(model->annotations()[2].as<ArrowAnnotation>()->color, red);
    EXPECT_EQ(model->historyService().undoStack().size(), 3u); // only the adds remain
}

TEST(AnnotationChangesTest, StrokeSizeSetsThePlainWidthOnEveryKind) {
    auto model = makeViewModel();
    model->addAnnotation(arrow(1));
    model->addAnnotation(marker(2, 1));
    model->setSelectedAnnotation(arrow(1));
    model->updateStrokeSize(StrokeSize::large);
    EXPECT_EQ(model->annotations()[0].as<ArrowAnnotation>()->strokeWidth, 6);

    // A marker's stroke width is not part of annotation equality, yet the change is recorded.
    model->setSelectedAnnotation(marker(2, 1));
    const std::size_t before = recorded(*model);
    model->updateStrokeSize(StrokeSize::large);
    EXPECT_EQ(model->annotations()[1].as<NumberAnnotation>()->strokeWidth, 6);
    EXPECT_EQ(recorded(*model), before + 1);

    model->setSelectedAnnotations({annotationId(1), annotationId(2)});
    model->updateStrokeSize(StrokeSize::small);
    EXPECT_EQ(recorded(*model), before + 3);
    EXPECT_EQ(model->toolSettings().strokeSize, StrokeSize::small);
    EXPECT_EQ(model->annotations()[0].as<ArrowAnnotation>()->strokeWidth, 2);
}

TEST(AnnotationChangesTest, FillModeReachesOnlyTheFocusedRectangleOrCircle) {
    auto model = makeViewModel();
    model->addAnnotation(rectangle(1));
    model->addAnnotation(rectangle(2));
    model->addAnnotation(arrow(3));
    model->setSelectedAnnotations({annotationId(1), annotationId(2)});
    model->setSelectedAnnotation(rectangle(2));

    model->updateFillMode(FillMode::fill);
    EXPECT_EQ(model->annotations()[0].as<RectangleAnnotation>()->fillMode, FillMode::stroke);
    EXPECT_EQ(model->annotations()[1].as<RectangleAnnotation>()->fillMode, FillMode::fill);
    EXPECT_EQ(recorded(*model), 4u);

    model->setSelectedAnnotation(arrow(3));
    model->updateFillMode(FillMode::both);
    EXPECT_EQ(model->toolSettings().fillMode, FillMode::both);
    EXPECT_EQ(recorded(*model), 4u);
}

TEST(AnnotationChangesTest, AddingAMarkerRaisesTheNextNumberWithoutOverflow) {
    const std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    const std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t>> cases{
        // next number before, marker's number, next number after
        {3, 7, 8},
        {3, 2, 3},
        {3, 3, 4},
        {1, largest, largest}, // saturates instead of wrapping to a negative number
    };
    for (const auto& [next, number, expected] : cases) {
        auto model = makeViewModel();
        model->setNextNumber(next);
        model->addAnnotation(marker(1, number));
        EXPECT_EQ(model->nextNumber(), expected) << number;
        ASSERT_TRUE(undo(*model));
        EXPECT_EQ(model->nextNumber(), expected); // undo never lowers it
        ASSERT_TRUE(redo(*model));
        EXPECT_EQ(model->nextNumber(), expected);
    }
}

TEST(AnnotationChangesTest, DeletingClearsTheSelectionOfItsIdAndTextEditingForAnyText) {
    auto model = makeViewModel();
    model->addAnnotation(text(1));
    model->addAnnotation(text(2));
    model->addAnnotation(arrow(3));
    model->setTextEditing(true); // editing text 2

    model->deleteAnnotation(annotationId(3));
    EXPECT_TRUE(model->isTextEditing());
    model->deleteAnnotation(annotationId(1));
    EXPECT_FALSE(model->isTextEditing());
    EXPECT_EQ(recorded(*model), 5u);

    model->setSelectedAnnotation(arrow(8));
    model->setSelectedAnnotations({annotationId(8), annotationId(2)});
    model->deleteAnnotation(annotationId(8)); // not placed: nothing recorded
    EXPECT_EQ(recorded(*model), 5u);
    EXPECT_FALSE(model->selectedAnnotation());
    EXPECT_EQ(model->selectedAnnotations(), QSet<QUuid>{annotationId(2)});
}

TEST(AnnotationChangesTest, DeletingAMultiSelectionRecordsOneDeletePerAnnotation) {
    auto model = makeViewModel();
    for (int n = 1; n <= 4; ++n) {
        model->addAnnotation(rectangle(n));
    }
    model->setSelectedAnnotation(rectangle(1));
    model->setSelectedAnnotations({annotationId(1), annotationId(2), annotationId(3)});

    model->deleteSelectedAnnotations();
    EXPECT_EQ(layerNumbers(*model), std::vector<int>{4});
    EXPECT_EQ(recorded(*model), 7u);
    EXPECT_FALSE(model->selectedAnnotation());
    EXPECT_TRUE(model->selectedAnnotations().isEmpty());

    for (int step = 0; step < 3; ++step) {
        ASSERT_TRUE(undo(*model));
    }
    // Each comes back on top, unselected, in reverse order of deletion.
    ASSERT_EQ(model->annotations().size(), 4u);
    EXPECT_EQ(layerNumbers(*model)[0], 4);
    EXPECT_FALSE(model->selectedAnnotation());
}

TEST(AnnotationChangesTest, DeleteSelectedWithOneFocusedAnnotationDeletesOnlyIt) {
    auto model = makeViewModel();
    model->addAnnotation(rectangle(1));
    model->addAnnotation(rectangle(2));
    model->setSelectedAnnotation(rectangle(2));
    model->setSelectedAnnotations({annotationId(2)});
    model->deleteSelectedAnnotations();
    EXPECT_EQ(layerNumbers(*model), std::vector<int>{1});

    model->deleteSelectedAnnotations(); // nothing selected: nothing happens
    EXPECT_EQ(layerNumbers(*model), std::vector<int>{1});
}

TEST(AnnotationChangesTest, ZOrderMovesRecordOneReorderAndNotifyTwice) {
    auto model = makeViewModel();
    for (int n = 1; n <= 4; ++n) {
        model->addAnnotation(rectangle(n));
    }
    QSignalSpy annotations(model.get(), &AnnotationViewModel::annotationsChanged);

    model->bringToFront(annotationId(2));
    EXPECT_EQ(layerNumbers(*model), (std::vector<int>{1, 3, 4, 2}));
    EXPECT_EQ(annotations.count(), 2); // the removal and the append
    EXPECT_EQ(model->historyService().undoStack().back(),
              AnnotationOperation(AnnotationOperation::Reorder{annotationId(2), 1, 3}));

    model->bringToFront(annotationId(2)); // already on top
    model->sendToBack(annotationId(1));   // already at the bottom
    model->bringToFront(annotationId(9)); // not placed
    EXPECT_EQ(recorded(*model), 5u);
    EXPECT_EQ(annotations.count(), 2);

    model->sendToBack(annotationId(4));
    EXPECT_EQ(layerNumbers(*model), (std::vector<int>{4, 1, 3, 2}));
    EXPECT_EQ(model->historyService().undoStack().back(),
              AnnotationOperation(AnnotationOperation::Reorder{annotationId(4), 2, 0}));
}

TEST(AnnotationChangesTest, SelectedZOrderCommandsActOnTheFocusAlone) {
    auto model = makeViewModel();
    for (int n = 1; n <= 3; ++n) {
        model->addAnnotation(rectangle(n));
    }
    model->bringSelectedToFront(); // nothing selected
    EXPECT_EQ(recorded(*model), 3u);

    model->setSelectedAnnotation(rectangle(1));
    model->setSelectedAnnotations({annotationId(1), annotationId(2)});
    model->bringSelectedToFront();
    EXPECT_EQ(layerNumbers(*model), (std::vector<int>{2, 3, 1}));
    model->sendSelectedToBack();
    EXPECT_EQ(layerNumbers(*model), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(model->selectedAnnotations().size(), 2);
}

} // namespace
} // namespace lumadex
