// The batch queue's selection: the selected item and the arrow keys in batch mode.
#include "batch/BatchProcessorViewModel.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

TEST(BatchProcessorViewModelTest, ArrowKeysMoveTheSelectionOnlyInBatchModeAndNotWhileExporting) {
    BatchProcessorViewModel queue;
    const QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    const QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    EXPECT_FALSE(queue.selectedItem());
    queue.setItems(std::vector<BatchItem>(3));
    EXPECT_FALSE(queue.handleKeyDown(right)) << "not in batch mode";

    queue.setIsBatchMode(true);
    EXPECT_TRUE(queue.handleKeyDown(right));
    EXPECT_TRUE(queue.handleKeyDown(right));
    EXPECT_TRUE(queue.handleKeyDown(right));
    EXPECT_EQ(queue.selectedIndex(), 2) << "stops at the last item";
    EXPECT_TRUE(queue.handleKeyDown(left));
    EXPECT_EQ(queue.selectedIndex(), 1);
    EXPECT_FALSE(queue.handleKeyDown(QKeyEvent(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier)));

    queue.setIsExporting(true);
    EXPECT_FALSE(queue.handleKeyDown(left));
    EXPECT_EQ(queue.selectedIndex(), 1);
    queue.setSelectedIndex(7);
    EXPECT_FALSE(queue.selectedItem());
}

} // namespace
} // namespace lumadex
