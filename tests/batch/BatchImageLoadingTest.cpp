// Image files joining the batch queue: selection and batch mode as the queue grows, and a view
// model that goes while its files are still being decoded.
#include "TempDir.h"
#include "batch/BatchProcessorViewModel.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

class BatchImageLoadingTest : public ::testing::Test {
protected:
    QString image(const QString& name, int width) {
        QImage picture(width, 10, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(picture.save(path, "PNG"));
        return path;
    }
    // Runs the decoding and then its delivery on this thread.
    static void finish(QFuture<void> future) {
        while (!future.isFinished()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
    }

    test::TempDir dir;
};

TEST_F(BatchImageLoadingTest, TheFirstOfAnEmptyQueueIsSelectedAndTwoItemsMakeBatchMode) {
    BatchProcessorViewModel queue;
    queue.setSelectedIndex(3);
    finish(queue.addImages({}));
    EXPECT_EQ(queue.selectedIndex(), 3) << "no files, no change";

    finish(queue.addImages({image(QStringLiteral("a.png"), 11)}));
    ASSERT_EQ(queue.items().size(), 1u);
    EXPECT_EQ(queue.selectedIndex(), 0);
    EXPECT_FALSE(queue.isBatchMode());

    queue.setSelectedIndex(0);
    finish(
        queue.addImages({image(QStringLiteral("b.png"), 22), image(QStringLiteral("c.png"), 33)}));
    ASSERT_EQ(queue.items().size(), 3u);
    EXPECT_EQ(queue.items()[2].image.width(), 33) << "appended in the order given";
    EXPECT_TRUE(queue.isBatchMode());
    EXPECT_EQ(queue.successMessage(), QStringLiteral("Added 2 image(s) to queue"));
    EXPECT_FALSE(queue.errorMessage());
}

TEST_F(BatchImageLoadingTest, AQueueGoneBeforeTheDecodingEndsIsLeftAlone) {
    auto queue = std::make_unique<BatchProcessorViewModel>();
    QFuture<void> future = queue->addImages({image(QStringLiteral("a.png"), 500)});
    queue.reset();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_TRUE(future.isCanceled() || future.isFinished());
}

} // namespace
} // namespace lumadex
