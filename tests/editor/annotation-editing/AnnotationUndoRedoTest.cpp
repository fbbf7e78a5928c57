#include "AnnotationTestSupport.h"

#include "QtPrinters.h"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

using namespace lumadex::test;

// One step of a scripted session: a change, an undo or a redo, and the layer expected after it
// (annotation numbers bottom first; a moved rectangle 1 counts as 101).
struct Step {
    std::string what;
    std::function<void(AnnotationViewModel&)> act;
    std::vector<int> layer;
};

// Layer numbers, with a moved rectangle 1 reported as 101, to tell the two versions apart.
std::vector<int> layerWithVersions(const AnnotationViewModel& model) {
    std::vector<int> numbers = layerNumbers(model);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (numbers[i] == 1 && model.annotations()[i].bounds().x() != 0) {
            numbers[i] = 101;
        }
    }
    return numbers;
}

Step change(std::string what, std::function<void(AnnotationViewModel&)> act,
            std::vector<int> layer) {
    return {std::move(what), std::move(act), std::move(layer)};
}
Step undoStep(std::vector<int> layer) {
    return {"undo", [](AnnotationViewModel& m) { EXPECT_TRUE(undo(m)); }, std::move(layer)};
}
Step redoStep(std::vector<int> layer) {
    return {"redo", [](AnnotationViewModel& m) { EXPECT_TRUE(redo(m)); }, std::move(layer)};
}
Step add(int n, std::vector<int> layer) {
    return change(
        "add " + std::to_string(n), [n](AnnotationViewModel& m) { m.addAnnotation(rectangle(n)); },
        std::move(layer));
}
Step remove(int n, std::vector<int> layer) {
    return change(
        "delete " + std::to_string(n),
        [n](AnnotationViewModel& m) { m.deleteAnnotation(annotationId(n)); }, std::move(layer));
}
Step moveFirst(std::vector<int> layer) {
    return change(
        "move 1", [](AnnotationViewModel& m) { m.updateAnnotation(rectangle(1, red, 50)); },
        std::move(layer));
}
Step front(int n, std::vector<int> layer) {
    return change(
        "front " + std::to_string(n),
        [n](AnnotationViewModel& m) { m.bringToFront(annotationId(n)); }, std::move(layer));
}
Step back(int n, std::vector<int> layer) {
    return change(
        "back " + std::to_string(n), [n](AnnotationViewModel& m) { m.sendToBack(annotationId(n)); },
        std::move(layer));
}

TEST(AnnotationUndoRedoTest, ScriptedSessionsOfChangesUndosAndRedos) {
    const std::vector<std::pair<std::string, std::vector<Step>>> sessions{
        {"add, undo, redo",
         {add(1, {1}), add(2, {1, 2}), undoStep({1}), undoStep({}), redoStep({1}),
          redoStep({1, 2})}},
        {"modify, undo, redo",
         {add(1, {1}), moveFirst({101}), undoStep({1}), redoStep({101}), undoStep({1})}},
        {"delete of the bottom one comes back on top",
         {add(1, {1}), add(2, {1, 2}), add(3, {1, 2, 3}), remove(1, {2, 3}), undoStep({2, 3, 1}),
          redoStep({2, 3})}},
        {"reorder, undo, redo",
         {add(1, {1}), add(2, {1, 2}), add(3, {1, 2, 3}), front(1, {2, 3, 1}), back(3, {3, 2, 1}),
          undoStep({2, 3, 1}), undoStep({1, 2, 3}), redoStep({2, 3, 1}), redoStep({3, 2, 1})}},
        {"a change after an undo drops the redo branch",
         {add(1, {1}), add(2, {1, 2}), undoStep({1}), add(3, {1, 3}), undoStep({1}),
          redoStep({1, 3})}},
        {"mixed: modify, reorder and delete undone in reverse",
         // The deleted 2 comes back on top, so undoing the reorder finds 1 already at index 0.
         {add(1, {1}), add(2, {1, 2}), moveFirst({101, 2}), front(1, {2, 101}), remove(2, {101}),
          undoStep({101, 2}), undoStep({101, 2}), undoStep({1, 2}), undoStep({1}), undoStep({}),
          redoStep({1}), redoStep({1, 2}), redoStep({101, 2}), redoStep({2, 101}),
          redoStep({101})}},
        {"undoing a reorder of a deleted annotation does nothing",
         {add(1, {1}), add(2, {1, 2}), front(1, {2, 1}), remove(1, {2}), undoStep({2, 1}),
          change("delete 1 without history",
                 [](AnnotationViewModel& m) { m.removeAnnotationWithoutHistory(annotationId(1)); },
                 {2}),
          undoStep({2})}},
    };
    for (const auto& [name, steps] : sessions) {
        SCOPED_TRACE(name);
        auto model = makeViewModel();
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            step.act(*model);
            EXPECT_EQ(layerWithVersions(*model), step.layer);
        }
    }
}

TEST(AnnotationUndoRedoTest, UndoingAnAddDeselectsAndUndoingAModifyRefreshesTheSelection) {
    auto model = makeViewModel();
    model->addAnnotation(rectangle(1));
    model->setSelectedAnnotation(rectangle(1));
    model->setSelectedAnnotations({annotationId(1)});
    model->updateAnnotation(rectangle(1, red, 50));
    EXPECT_EQ(model->selectedAnnotation()->bounds().x(), 50);

    undo(*model);
    EXPECT_EQ(model->selectedAnnotation()->bounds().x(), 0);
    undo(*model);
    EXPECT_FALSE(model->selectedAnnotation());
    EXPECT_TRUE(model->selectedAnnotations().isEmpty());
    redo(*model);
    EXPECT_FALSE(model->selectedAnnotation()); // back on top, unselected
}

TEST(AnnotationUndoRedoTest, MovingWithoutHistoryClampsTheTargetIndex) {
    auto model = makeViewModel();
    model->setAnnotations({rectangle(1), rectangle(2), rectangle(3)});
    model->moveAnnotationWithoutHistory(annotationId(1), 99);
    EXPECT_EQ(layerNumbers(*model), (std::vector<int>{2, 3, 1}));
    model->moveAnnotationWithoutHistory(annotationId(1), -4);
    EXPECT_EQ(layerNumbers(*model), (std::vector<int>{1, 2, 3}));
    model->moveAnnotationWithoutHistory(annotationId(9), 0);
    EXPECT_EQ(layerNumbers(*model), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(model->historyService().canUndo());
}

TEST(AnnotationUndoRedoTest, ABatchIsUndoneLastPartFirstAndRedoneFirstPartFirst) {
    auto model = makeViewModel();
    const AnyAnnotation moved = rectangle(1, red, 50);
    const AnnotationOperation batch = AnnotationOperation::CompactedBatch{
        {AnnotationOperation::Add{rectangle(1)}, AnnotationOperation::Modify{rectangle(1), moved}}};
    model->setAnnotations({moved});
    QSignalSpy annotations(model.get(), &AnnotationViewModel::annotationsChanged);

    model->applyUndo(batch); // restore before, then remove
    EXPECT_TRUE(model->annotations().empty());
    EXPECT_EQ(annotations.count(), 2);

    model->applyRedo(batch); // insert, then replace by after
    ASSERT_EQ(model->annotations().size(), 1u);
    EXPECT_EQ(model->annotations()[0].bounds().x(), 50);
    EXPECT_FALSE(model->historyService().canUndo());
}

TEST(AnnotationUndoRedoTest, ReplacingTheWholeLayerRaisesTheNextNumberAndEmptiesTheLog) {
    auto model = makeViewModel();
    model->addAnnotation(rectangle(1));
    model->addAnnotation(marker(2, 4));
    model->setSelectedAnnotation(rectangle(1));
    model->setSelectedAnnotations({annotationId(1), annotationId(2)});
    undo(*model);
    ASSERT_TRUE(model->historyService().canRedo());
    EXPECT_EQ(model->nextNumber(), 5);

    // Say the loaded edit holds markers up to 12 and the rectangle, but no marker 2.
    model->replaceAllAnnotations({rectangle(1, red, 30), marker(3, 12), marker(4, 9)});
    EXPECT_EQ(model->nextNumber(), 13);
    EXPECT_FALSE(model->historyService().canUndo());
    EXPECT_FALSE(model->historyService().canRedo());
    EXPECT_EQ(undo(*model), false);
    EXPECT_EQ(redo(*model), false); // the marker that the replacement removed stays gone
    EXPECT_EQ(layerNumbers(*model), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(model->selectedAnnotation()->bounds().x(), 30); // the new copy
    EXPECT_EQ(model->selectedAnnotations(), QSet<QUuid>{annotationId(1)});

    // A lower highest marker never lowers the next number; a huge one saturates.
    model->replaceAllAnnotations({marker(5, 2)});
    EXPECT_EQ(model->nextNumber(), 13);
    EXPECT_FALSE(model->selectedAnnotation());
    model->replaceAllAnnotations({marker(6, std::numeric_limits<std::int64_t>::max())});
    EXPECT_EQ(model->nextNumber(), std::numeric_limits<std::int64_t>::max());
}

TEST(AnnotationUndoRedoTest, MemoryPressureTrimsTheLogOfALiveLayer) {
    FakeMemoryPressureMonitor monitor;
    auto model = makeViewModel(&monitor);
    for (int n = 1; n <= 12; ++n) {
        model->addAnnotation(rectangle(n));
    }
    undo(*model);
    monitor.raise(MemoryPressureMonitor::Level::warning);
    EXPECT_EQ(model->historyService().undoStack().size(), 5u);
    EXPECT_FALSE(redo(*model));
    for (int step = 0; step < 5; ++step) {
        EXPECT_TRUE(undo(*model));
    }
    EXPECT_FALSE(undo(*model));
    EXPECT_EQ(layerNumbers(*model), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

} // namespace
} // namespace lumadex
