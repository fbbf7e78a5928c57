// The view model's queue edits as the user makes them: the selection follows removals and
// moves, batch mode ends with an empty queue, and nothing changes while an export runs.
#include "BatchTestSupport.h"
#include "TempDir.h"
#include "batch/BatchProcessorViewModel.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

class BatchQueueEditingTest : public ::testing::Test {
protected:
    // A queue of the named images (A, B, C, ...), in that order, in the view model and service.
    std::unique_ptr<BatchProcessorViewModel> queueOf(const QString& names) {
        auto viewModel =
            std::make_unique<BatchProcessorViewModel>(test::makeService(defaults), defaults);
        QStringList paths;
        for (const QChar name : names) {
            const QString path = dir.filePath(QString(name) + QStringLiteral(".png"));
            if (!QFileInfo::exists(path)) {
                test::writeImage(path, {30, 20});
            }
            paths.append(path);
        }
        test::waitFor(viewModel->addImages(paths));
        return viewModel;
    }
    static QString order(const std::vector<BatchItem>& items) { return test::baseNames(items); }

    test::TempDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("defaults.ini"))};
};

TEST_F(BatchQueueEditingTest, RemovingKeepsTheSelectionInsideTheQueue) {
    const struct {
        int selected;
        int removed;
        const char* order;
        int selectedAfter;
    } cases[] = {
        {3, 3, "ABC", 2}, // the last one goes: the one before it is shown
        {3, 1, "ACD", 2}, // clamped, still showing D
        {2, 0, "BCD", 2}, // the same index shows the next image
        {1, 9, "ABCD", 1},
    };
    for (const auto& c : cases) {
        auto queue = queueOf(QStringLiteral("ABCD"));
        queue->setSelectedIndex(c.selected);
        queue->removeItem(c.removed);
        EXPECT_EQ(order(queue->items()), QString::fromLatin1(c.order));
        EXPECT_EQ(order(queue->batchService().items()), QString::fromLatin1(c.order));
        EXPECT_EQ(queue->selectedIndex(), c.selectedAfter) << "removing " << c.removed;
        EXPECT_TRUE(queue->isBatchMode());
    }
    auto pair = queueOf(QStringLiteral("AB"));
    pair->setSelectedIndex(1);
    pair->removeItem(0);
    EXPECT_TRUE(pair->isBatchMode()) << "one image left keeps batch mode";
    pair->removeItem(0);
    EXPECT_TRUE(pair->items().empty());
    EXPECT_EQ(pair->selectedIndex(), 0);
    EXPECT_FALSE(pair->isBatchMode());
}

TEST_F(BatchQueueEditingTest, MovingCarriesTheSelectionWithTheItems) {
    const struct {
        int source;
        int destination;
        int selected;
        const char* order;
        int selectedAfter;
    } cases[] = {
        {0, 2, 0, "BACD", 1}, {0, 2, 1, "BACD", 0}, {0, 2, 2, "BACD", 2}, {3, 0, 3, "DABC", 0},
        {3, 0, 1, "DABC", 2}, {1, 2, 1, "ABCD", 1}, {4, 0, 0, "ABCD", 0}, {0, 5, 0, "ABCD", 0},
        {2, 2, 2, "ABCD", 2}, {0, 4, 0, "BCDA", 3},
    };
    for (const auto& c : cases) {
        auto queue = queueOf(QStringLiteral("ABCD"));
        queue->setSelectedIndex(c.selected);
        queue->moveItem(c.source, c.destination);
        EXPECT_EQ(order(queue->items()), QString::fromLatin1(c.order))
            << c.source << " to " << c.destination;
        EXPECT_EQ(order(queue->batchService().items()), QString::fromLatin1(c.order));
        EXPECT_EQ(queue->selectedIndex(), c.selectedAfter)
            << c.source << " to " << c.destination << " with " << c.selected << " selected";
    }
}

TEST_F(BatchQueueEditingTest, QueueEditsAreRefusedWhileAnExportRuns) {
    auto queue = queueOf(QStringLiteral("ABC"));
    queue->setIsExporting(true);
    queue->removeItem(0);
    queue->moveItem(0, 3);
    test::waitFor(queue->addImages({dir.filePath(QStringLiteral("A.png"))}));
    EXPECT_EQ(order(queue->items()), QStringLiteral("ABC"));
    EXPECT_EQ(order(queue->batchService().items()), QStringLiteral("ABC"));
}

TEST_F(BatchQueueEditingTest, AddingReportsWhatLoadedAndStylingReportsTheCount) {
    auto queue = queueOf(QStringLiteral("A"));
    EXPECT_FALSE(queue->isBatchMode()) << "one image is not a batch";
    test::waitFor(queue->addImages(
        {dir.filePath(QStringLiteral("A.png")), dir.filePath(QStringLiteral("missing.png"))}));
    EXPECT_EQ(queue->items().size(), 2u) << "the same file again is a second item";
    EXPECT_TRUE(queue->isBatchMode());
    EXPECT_EQ(queue->successMessage(), QStringLiteral("Added 1 image(s) to queue"));
    EXPECT_EQ(queue->errorMessage(),
              QStringLiteral("Failed to add images: Invalid image: missing.png"));

    test::waitFor(queue->addImages({dir.filePath(QStringLiteral("missing.png"))}));
    EXPECT_EQ(queue->errorMessage(),
              QStringLiteral("Failed to load image missing.png: Invalid image: missing.png"));
    EXPECT_EQ(queue->items().size(), 2u);

    queue->applyWatermarkToAll(WatermarkSettings{});
    EXPECT_EQ(queue->successMessage(), QStringLiteral("Applied watermark to all 2 images"));
    queue->applyWatermarkToAll(std::nullopt);
    EXPECT_EQ(queue->successMessage(), QStringLiteral("Removed watermark from all images"));
    EXPECT_FALSE(queue->batchService().items()[0].watermarkSettings);
    BatchProcessorViewModel empty(test::makeService(defaults), defaults);
    empty.applyStyleToAll(EditorStyleSettings{});
    EXPECT_EQ(empty.successMessage(), QStringLiteral("Applied style to all 0 images"));
}

TEST_F(BatchQueueEditingTest, ArrowsAreUsedAtBothEndsOnlyInBatchModeAndNotWhileExporting) {
    auto queue = queueOf(QStringLiteral("ABC"));
    const QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    const QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    // The xcb platform may deliver an arrow by its keysym alone.
    const QKeyEvent nativeLeft(QEvent::KeyPress, 0, Qt::NoModifier, 0, 0xff51, 0);
    EXPECT_TRUE(queue->handleKeyDown(left)) << "used at the first item";
    EXPECT_EQ(queue->selectedIndex(), 0);
    queue->setSelectedIndex(2);
    EXPECT_TRUE(queue->handleKeyDown(right)) << "used at the last item";
    EXPECT_EQ(queue->selectedIndex(), 2);
    EXPECT_TRUE(queue->handleKeyDown(nativeLeft));
    EXPECT_EQ(queue->selectedIndex(), 1);
    queue->setIsExporting(true);
    EXPECT_FALSE(queue->handleKeyDown(right));
    queue->setIsExporting(false);
    queue->setIsBatchMode(false);
    EXPECT_FALSE(queue->handleKeyDown(right));
    EXPECT_EQ(queue->selectedIndex(), 1);
}

TEST_F(BatchQueueEditingTest, TheLastExportFolderSurvivesARestartUnlessItIsGone) {
    test::TempDir folder;
    {
        BatchProcessorViewModel queue(test::makeService(defaults), defaults);
        EXPECT_FALSE(queue.lastExportDirectory());
        queue.setLastExportDirectory(folder.path());
    }
    {
        BatchProcessorViewModel restarted(test::makeService(defaults), defaults);
        EXPECT_EQ(restarted.lastExportDirectory(), folder.path());
        restarted.setLastExportDirectory(std::nullopt);
    }
    EXPECT_EQ(defaults.stringValue(BatchProcessorViewModel::lastExportDirectoryKey), folder.path())
        << "clearing it stores nothing";
    ASSERT_TRUE(QDir(folder.path()).removeRecursively());
    BatchProcessorViewModel afterDeletion(test::makeService(defaults), defaults);
    EXPECT_FALSE(afterDeletion.lastExportDirectory());
    defaults.setString(BatchProcessorViewModel::lastExportDirectoryKey,
                       dir.filePath(QStringLiteral("A.png")));
    test::writeImage(dir.filePath(QStringLiteral("A.png")), {4, 4});
    BatchProcessorViewModel aFile(test::makeService(defaults), defaults);
    EXPECT_FALSE(aFile.lastExportDirectory()) << "a file is not a folder";
}

} // namespace
} // namespace lumadex
