#include "AnnotationTestSupport.h"

#include "editor/annotation-editing/AnnotationHistoryService.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

using test::annotationId;
using test::FakeMemoryPressureMonitor;

// The n-th recording: an add of a rectangle whose id carries n.
AnnotationOperation recording(int n) {
    return AnnotationOperation::Add{test::rectangle(n)};
}

int numberOf(const AnnotationOperation& operation) {
    for (int n = 0; n < 1000; ++n) {
        if (operation.annotationId() == annotationId(n)) {
            return n;
        }
    }
    return -1;
}

std::vector<int> numbersOf(const std::vector<AnnotationOperation>& stack) {
    std::vector<int> numbers;
    for (const AnnotationOperation& operation : stack) {
        numbers.push_back(numberOf(operation));
    }
    return numbers;
}

std::vector<int> range(int first, int last) {
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n) {
        numbers.push_back(n);
    }
    return numbers;
}

TEST(AnnotationHistoryServiceTest, TheFiftyFirstRecordingDropsTheFirst) {
    AnnotationHistoryService history(nullptr);
    for (int n = 1; n <= 50; ++n) {
        history.recordOperation(recording(n));
    }
    EXPECT_EQ(numbersOf(history.undoStack()), range(1, 50));

    history.recordOperation(recording(51));
    EXPECT_EQ(numbersOf(history.undoStack()), range(2, 51));

    std::vector<int> undone;
    while (const auto operation = history.undo()) {
        undone.push_back(numberOf(*operation));
    }
    EXPECT_EQ(undone.size(), 50u);
    EXPECT_EQ(undone.front(), 51);
    EXPECT_EQ(undone.back(), 2);
    EXPECT_FALSE(history.canUndo());
    EXPECT_TRUE(history.canRedo());
}

TEST(AnnotationHistoryServiceTest, UndoThenRedoReturnsTheSameOperationAndRestoresTheStacks) {
    AnnotationHistoryService history(nullptr);
    history.recordOperation(recording(1));
    history.recordOperation(recording(2));

    const auto undone = history.undo();
    ASSERT_TRUE(undone);
    EXPECT_EQ(numbersOf(history.redoStack()), std::vector<int>{2});
    EXPECT_TRUE(history.canUndo());
    EXPECT_TRUE(history.canRedo());

    const auto redone = history.redo();
    ASSERT_TRUE(redone);
    EXPECT_EQ(*undone, *redone);
    EXPECT_EQ(numbersOf(history.undoStack()), (std::vector<int>{1, 2}));
    EXPECT_TRUE(history.redoStack().empty());
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.redo(), std::nullopt);
}

TEST(AnnotationHistoryServiceTest, RecordingAfterAnUndoEmptiesTheRedoStack) {
    AnnotationHistoryService history(nullptr);
    history.recordOperation(recording(1));
    history.recordOperation(recording(2));
    history.undo();
    ASSERT_TRUE(history.canRedo());

    history.recordOperation(recording(3));
    EXPECT_TRUE(history.redoStack().empty());
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(numbersOf(history.undoStack()), (std::vector<int>{1, 3}));
}

TEST(AnnotationHistoryServiceTest, EveryChangePublishesBothFlagsButAnEmptyUndoPublishesNothing) {
    AnnotationHistoryService history(nullptr);
    QSignalSpy undoSpy(&history, &AnnotationHistoryService::canUndoChanged);
    QSignalSpy redoSpy(&history, &AnnotationHistoryService::canRedoChanged);

    EXPECT_EQ(history.undo(), std::nullopt);
    EXPECT_EQ(history.redo(), std::nullopt);
    EXPECT_EQ(undoSpy.count(), 0);
    EXPECT_EQ(redoSpy.count(), 0);

    // canUndo stays true across the second recording and still notifies.
    history.recordOperation(recording(1));
    history.recordOperation(recording(2));
    EXPECT_EQ(undoSpy.count(), 2);
    EXPECT_EQ(redoSpy.count(), 2);

    history.undo();
    EXPECT_EQ(undoSpy.count(), 3);
    EXPECT_EQ(redoSpy.count(), 3);
}

struct TrimCase {
    int recorded;
    int undoneBefore; // operations moved to the redo stack before the event
    std::vector<int> kept;
};

TEST(AnnotationHistoryServiceTest, MemoryPressureKeepsTheNewestHalfButAtLeastFiveAndDropsRedo) {
    const std::vector<TrimCase> cases{
        {4, 1, {1, 2, 3}},                           // four or fewer: all kept, redo still dropped
        {4, 0, {1, 2, 3, 4}},   {8, 0, range(4, 8)}, // 6 to 11 keep 5
        {11, 0, range(7, 11)},  {12, 0, range(7, 12)}, // 12 keeps 6
        {13, 0, range(8, 13)},  {20, 0, range(11, 20)},
        {50, 0, range(26, 50)}, // 50 keeps the newest 25
        {50, 2, range(25, 48)},
    };
    for (const TrimCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.recorded << " recorded, " << c.undoneBefore << " undone");
        FakeMemoryPressureMonitor monitor;
        AnnotationHistoryService history(&monitor);
        for (int n = 1; n <= c.recorded; ++n) {
            history.recordOperation(recording(n));
        }
        for (int i = 0; i < c.undoneBefore; ++i) {
            history.undo();
        }
        QSignalSpy redoSpy(&history, &AnnotationHistoryService::canRedoChanged);

        monitor.raise(MemoryPressureMonitor::Level::warning);

        EXPECT_EQ(numbersOf(history.undoStack()), c.kept);
        EXPECT_TRUE(history.redoStack().empty());
        EXPECT_FALSE(history.canRedo());
        EXPECT_EQ(history.canUndo(), !c.kept.empty());
        EXPECT_EQ(redoSpy.count(), 1);
    }
}

TEST(AnnotationHistoryServiceTest, WarningAndCriticalTrimAlikeAndEachEventTrimsAgain) {
    FakeMemoryPressureMonitor monitor;
    AnnotationHistoryService history(&monitor);
    for (int n = 1; n <= 50; ++n) {
        history.recordOperation(recording(n));
    }
    monitor.raise(MemoryPressureMonitor::Level::critical);
    EXPECT_EQ(history.undoStack().size(), 25u);
    monitor.raise(MemoryPressureMonitor::Level::warning);
    EXPECT_EQ(numbersOf(history.undoStack()), range(39, 50));
}

TEST(AnnotationHistoryServiceTest, AServiceThatIsGoneIsNoLongerCalledByTheMonitor) {
    FakeMemoryPressureMonitor monitor;
    {
        AnnotationHistoryService history(&monitor);
        history.recordOperation(recording(1));
    }
    monitor.raise(MemoryPressureMonitor::Level::critical); // must not reach the destroyed service
    SUCCEED();
}

TEST(AnnotationHistoryServiceTest, ClearEmptiesBothStacksAndPublishes) {
    AnnotationHistoryService history(nullptr);
    history.recordOperation(recording(1));
    history.recordOperation(recording(2));
    history.undo();
    QSignalSpy undoSpy(&history, &AnnotationHistoryService::canUndoChanged);

    history.clear();
    EXPECT_TRUE(history.undoStack().empty());
    EXPECT_TRUE(history.redoStack().empty());
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(undoSpy.count(), 1);
}

} // namespace
} // namespace lumadex
