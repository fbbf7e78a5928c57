// The editor's snapshot history on its own: limits, the first save, undo and redo, memory
// pressure through a stand-in monitor, and the screenshot replaced in stored snapshots.
#include "editor/core/HistoryManager.h"
#include "platform/MemoryPressureMonitor.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

// A history that hears of no memory pressure.
MemoryPressureMonitor* const noMonitor = nullptr;

// Snapshots told apart by their padding.
EditorState numbered(int n) {
    EditorState state;
    state.backdrop.padding = n;
    return state;
}

std::vector<int> paddings(const std::vector<EditorState>& stack) {
    std::vector<int> result;
    for (const EditorState& state : stack) {
        result.push_back(static_cast<int>(state.backdrop.padding));
    }
    return result;
}

void saveMany(HistoryManager& history, int count) {
    for (int n = 1; n <= count; ++n) {
        history.saveState(numbered(n));
    }
}

struct LimitCase {
    int argument;
    int saves;
    std::size_t kept;
};

TEST(HistoryManagerTest, KeepsTheNewestStatesUpToItsLimitOfAtMostAHundred) {
    for (const LimitCase& c : {LimitCase{0, 5, 0}, LimitCase{50, 52, 50}, LimitCase{500, 150, 100},
                               LimitCase{3, 3, 2}}) {
        HistoryManager history(c.argument, noMonitor);
        saveMany(history, c.saves);
        EXPECT_EQ(history.undoStack().size(), c.kept) << "limit " << c.argument;
        EXPECT_EQ(history.canUndo(), c.kept > 0) << "limit " << c.argument;
        ASSERT_TRUE(history.currentState());
        EXPECT_EQ(history.currentState()->backdrop.padding, c.saves);
        if (c.kept > 0) {
            EXPECT_EQ(history.undoStack().front().backdrop.padding, c.saves - int(c.kept))
                << "the oldest states went first";
        }
    }
}

TEST(HistoryManagerTest, TheFirstSaveOnlySetsTheCurrentStateAndUndoRedoWalkTheStates) {
    HistoryManager history(50, noMonitor);
    EXPECT_FALSE(history.undo());
    history.saveState(numbered(1));
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.undo());
    saveMany(history, 3);

    const std::vector<int> before = paddings(history.undoStack());
    const auto undone = history.undo();
    ASSERT_TRUE(undone);
    EXPECT_EQ(undone->backdrop.padding, 2);
    EXPECT_TRUE(history.canRedo());
    const auto redone = history.redo();
    ASSERT_TRUE(redone);
    EXPECT_EQ(redone->backdrop.padding, 3) << "redo returns the state current before the undo";
    EXPECT_EQ(paddings(history.undoStack()), before);
    EXPECT_FALSE(history.redo());

    history.undo();
    history.saveState(numbered(9));
    EXPECT_TRUE(history.redoStack().empty()) << "a new save after an undo empties redo";
    EXPECT_FALSE(history.canRedo());

    history.clear();
    EXPECT_FALSE(history.undo());
    EXPECT_FALSE(history.canUndo());
    history.saveState(numbered(1));
    EXPECT_FALSE(history.canUndo()) << "after clear the next save is the first again";
}

TEST(HistoryManagerTest, EveryChangeOfTheStacksPublishesBothFlags) {
    HistoryManager history(50, noMonitor);
    int undoSignals = 0;
    int redoSignals = 0;
    QObject::connect(&history, &HistoryManager::canUndoChanged, [&] { ++undoSignals; });
    QObject::connect(&history, &HistoryManager::canRedoChanged, [&] { ++redoSignals; });
    history.saveState(numbered(1));
    history.saveState(numbered(2));
    history.clear();
    EXPECT_EQ(undoSignals, 3);
    EXPECT_EQ(redoSignals, 3);
}

struct PressureCase {
    int entries;
    std::size_t kept;
};

TEST(HistoryManagerTest, MemoryPressureKeepsHalfOfAtLeastTenAndDropsRedo) {
    for (const PressureCase& c : {PressureCase{4, 4}, PressureCase{8, 5}, PressureCase{30, 15}}) {
        MemoryPressureMonitor monitor;
        HistoryManager history(50, &monitor);
        saveMany(history, c.entries + 2);
        history.undo(); // c.entries undo states and one to redo
        ASSERT_EQ(history.undoStack().size(), std::size_t(c.entries));
        const auto current = history.currentState();

        emit monitor.memoryPressure(MemoryPressureMonitor::Level::warning);

        EXPECT_EQ(history.undoStack().size(), c.kept) << c.entries << " entries";
        EXPECT_EQ(history.undoStack().back().backdrop.padding, c.entries) << "the newest stay";
        EXPECT_TRUE(history.redoStack().empty());
        EXPECT_FALSE(history.canRedo());
        EXPECT_EQ(history.currentState(), current);
    }
}

TEST(HistoryManagerTest, AReplacedScreenshotIsReplacedInEverySnapshotHoldingIt) {
    QImage original(4, 4, QImage::Format_ARGB32_Premultiplied);
    original.fill(Qt::red);
    QImage cropped = original.copy(0, 0, 2, 2);
    QImage enhanced(2, 2, QImage::Format_ARGB32_Premultiplied);
    enhanced.fill(Qt::green);
    HistoryManager history(50, noMonitor);
    EditorState before = numbered(1);
    before.screenshot = original;
    EditorState after = numbered(2);
    after.screenshot = cropped;
    history.saveState(before);
    history.saveState(after);

    history.replaceScreenshot(cropped, enhanced);

    EXPECT_EQ(history.currentState()->screenshot, enhanced);
    EXPECT_EQ(history.undoStack().front().screenshot, original)
        << "an image the command did not replace stays";
}

} // namespace
} // namespace lumadex
