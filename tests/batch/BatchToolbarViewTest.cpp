// The batch toolbar: which controls answer in each state, stepping through the queue, and
// Cancel stopping a real export at the next image.
#include "batch/BatchToolbarView.h"
#include "BatchTestSupport.h"
#include "TempDir.h"
#include "batch/BatchProcessorViewModel.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

class BatchToolbarViewTest : public ::testing::Test {
protected:
    void queue(int count) {
        QStringList paths;
        for (int i = 0; i < count; ++i) {
            paths.append(dir.filePath(QStringLiteral("i%1.png").arg(i)));
            test::writeImage(paths.back(), {320, 200});
        }
        test::waitFor(viewModel.addImages(paths));
    }

    test::TempDir dir;
    test::TempDir out;
    UserDefaults defaults{dir.filePath(QStringLiteral("defaults.ini"))};
    BatchProcessorViewModel viewModel{test::makeService(defaults), defaults};
};

TEST_F(BatchToolbarViewTest, ControlsFollowTheQueueAndTheRuns) {
    int applied = 0;
    BatchToolbarView toolbar(viewModel, {.onApplyToAll = [&] { ++applied; },
                                         .onExportAll = {},
                                         .onScanAll = {},
                                         .chooseFiles = {}});
    const auto state = [&] {
        return std::vector<bool>{
            toolbar.addFilesButton()->isEnabled(), toolbar.previousButton()->isEnabled(),
            toolbar.nextButton()->isEnabled(),     toolbar.applyToAllButton()->isEnabled(),
            toolbar.scanAllButton()->isEnabled(),  toolbar.exportAllButton()->isEnabled()};
    };
    // add, previous, next, apply, scan, export
    EXPECT_EQ(state(), (std::vector<bool>{true, false, false, false, false, false}))
        << "empty queue";
    EXPECT_TRUE(toolbar.positionLabel()->isHidden());

    queue(3);
    EXPECT_EQ(state(), (std::vector<bool>{true, false, true, true, true, true})) << "first of 3";
    EXPECT_EQ(toolbar.positionLabel()->text(), QStringLiteral("1/3"));
    toolbar.nextButton()->click();
    toolbar.nextButton()->click();
    EXPECT_EQ(toolbar.positionLabel()->text(), QStringLiteral("3/3"));
    EXPECT_EQ(state(), (std::vector<bool>{true, true, false, true, true, true})) << "last of 3";
    toolbar.previousButton()->click();
    EXPECT_EQ(viewModel.selectedIndex(), 1);

    viewModel.setIsExporting(true);
    EXPECT_EQ(state(), (std::vector<bool>{false, false, false, false, false, true})) << "exporting";
    EXPECT_TRUE(toolbar.isShowingExportProgress());
    viewModel.setExportProgress({2, 3});
    EXPECT_EQ(toolbar.exportProgressBar()->text(), QStringLiteral("2 / 3"));
    EXPECT_FALSE(toolbar.positionLabel()->isHidden()) << "the position stays";
    viewModel.setIsExporting(false);
    EXPECT_FALSE(toolbar.isShowingExportProgress());

    toolbar.applyToAllButton()->click();
    toolbar.scanAllButton()->click(); // no action given: nothing happens
    toolbar.exportAllButton()->click();
    EXPECT_EQ(applied, 1);
}

TEST_F(BatchToolbarViewTest, AddFilesAddsWhatThePanelReturns) {
    queue(1);
    QStringList offered = {dir.filePath(QStringLiteral("i0.png"))};
    BatchToolbarView toolbar(viewModel, {.onApplyToAll = {},
                                         .onExportAll = {},
                                         .onScanAll = {},
                                         .chooseFiles = [&](QWidget*) { return offered; }});
    toolbar.addFilesButton()->click();
    test::waitFor(QtFuture::makeReadyFuture()); // let the load finish
    while (viewModel.items().size() < 2) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_TRUE(viewModel.isBatchMode());
    offered.clear();
    toolbar.addFilesButton()->click(); // the panel cancelled
    QCoreApplication::processEvents();
    EXPECT_EQ(viewModel.items().size(), 2u);
}

TEST_F(BatchToolbarViewTest, CancelStopsAnExportOfTwentyAtTheNextImage) {
    queue(20);
    BatchToolbarView toolbar(viewModel);
    int cancelledAt = 0;
    QObject::connect(&viewModel, &BatchProcessorViewModel::exportProgressChanged, [&] {
        if (viewModel.exportProgress().current == 5 && cancelledAt == 0) {
            cancelledAt = 5;
            ASSERT_TRUE(toolbar.isShowingExportProgress());
            toolbar.cancelButton()->click();
        }
    });
    test::waitFor(viewModel.exportAll(out.path(), ExportFormat::png, QStringLiteral("{index}")));
    EXPECT_EQ(viewModel.successMessage(), QStringLiteral("Export cancelled"));
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files).size(), 5)
        << "the image being written when Cancel came is finished, no other starts";
    EXPECT_FALSE(toolbar.isShowingExportProgress());
}

} // namespace
} // namespace lumadex
