// The view model's export run: progress mirrored on the GUI thread, the outcome as flags, the
// last result and a report text, and cancelling from the window while the run goes on.
#include "BatchTestSupport.h"
#include "TempDir.h"
#include "batch/BatchProcessorViewModel.h"

#include <QDir>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

class BatchExportRunTest : public ::testing::Test {
protected:
    // A new view model over a new service, holding `good` images, then `broken` ones that
    // cannot be rendered.
    void queue(int good, int broken = 0) {
        service = test::makeService(defaults);
        viewModel = std::make_unique<BatchProcessorViewModel>(service, defaults);
        QStringList paths;
        for (int i = 0; i < good; ++i) {
            paths.append(sources.filePath(QStringLiteral("g%1.png").arg(i)));
            test::writeImage(paths.back(), {60, 40});
        }
        test::waitFor(viewModel->addImages(paths));
        for (int i = 0; i < broken; ++i) {
            BatchItem item;
            item.id = QUuid::createUuid();
            item.originalURL = sources.filePath(QStringLiteral("broken%1.png").arg(i));
            service->appendItems({item});
        }
        viewModel->setItems(service->items());
    }
    void exportAll(const QString& folder) {
        test::waitFor(
            viewModel->exportAll(folder, ExportFormat::png, QStringLiteral("{original}")));
    }

    test::TempDir sources;
    test::TempDir out;
    UserDefaults defaults{sources.filePath(QStringLiteral("defaults.ini"))};
    std::shared_ptr<BatchProcessorService> service;
    std::unique_ptr<BatchProcessorViewModel> viewModel;
};

TEST_F(BatchExportRunTest, OutcomesBecomeTheResultSheetAndAReport) {
    const struct {
        int good;
        int broken;
        const char* success;
        const char* error;
    } cases[] = {
        {3, 0, "Successfully exported 3 images", nullptr},
        {2, 1, "Exported 2 of 3 images (1 failed)", nullptr},
        {0, 3, nullptr, "Export failed for all 3 images"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.success ? c.success : c.error);
        queue(c.good, c.broken);
        std::vector<BatchProgress> progress;
        QObject::connect(viewModel.get(), &BatchProcessorViewModel::exportProgressChanged,
                         [&] { progress.push_back(viewModel->exportProgress()); });
        exportAll(out.path());
        EXPECT_EQ(viewModel->successMessage(),
                  c.success ? std::optional(QString::fromLatin1(c.success)) : std::nullopt);
        EXPECT_EQ(viewModel->errorMessage(),
                  c.error ? std::optional(QString::fromLatin1(c.error)) : std::nullopt);
        EXPECT_TRUE(viewModel->showExportResult());
        EXPECT_FALSE(viewModel->isExporting());
        ASSERT_TRUE(viewModel->lastExportResult());
        EXPECT_EQ(viewModel->lastExportResult()->successCount, c.good);
        EXPECT_EQ(progress, (std::vector<BatchProgress>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
        for (const BatchItem& item : viewModel->items()) {
            EXPECT_NE(item.exportStatus.kind, BatchExportStatus::Case::exporting)
                << "every item ends with its final status";
        }
        EXPECT_EQ(viewModel->lastExportDirectory(), out.path());
    }
}

TEST_F(BatchExportRunTest, RunsThatCannotStartAreReportedWithoutTheSheet) {
    queue(0);
    exportAll(out.path());
    EXPECT_EQ(viewModel->errorMessage(), QStringLiteral("No images in queue to export"));
    EXPECT_FALSE(viewModel->isExporting());
    EXPECT_FALSE(viewModel->lastExportDirectory()) << "an empty queue stores no folder";

    queue(2);
    exportAll(QStringLiteral("/nonexistent"));
    EXPECT_EQ(viewModel->errorMessage(), QStringLiteral("Cannot write to directory: /nonexistent"));
    EXPECT_FALSE(viewModel->isExporting());
    EXPECT_FALSE(viewModel->showExportResult());
    EXPECT_EQ(defaults.stringValue(BatchProcessorViewModel::lastExportDirectoryKey),
              QStringLiteral("/nonexistent"))
        << "the folder is remembered even when the run then fails";
}

TEST_F(BatchExportRunTest, CancelFromTheWindowStopsAtTheNextImage) {
    queue(5);
    QObject::connect(viewModel.get(), &BatchProcessorViewModel::exportProgressChanged, [&] {
        if (viewModel->exportProgress().current == 2) {
            viewModel->cancelExport(); // as the toolbar's Cancel, while image 2 is exported
        }
    });
    exportAll(out.path());
    EXPECT_EQ(viewModel->successMessage(), QStringLiteral("Export cancelled"));
    EXPECT_FALSE(viewModel->isExporting());
    EXPECT_FALSE(viewModel->showExportResult());
    EXPECT_FALSE(viewModel->lastExportResult());
    const auto& items = viewModel->items();
    EXPECT_EQ(items[0].exportStatus.kind, BatchExportStatus::Case::success);
    EXPECT_EQ(items[1].exportStatus.kind, BatchExportStatus::Case::success);
    for (std::size_t i = 2; i < 5; ++i) {
        EXPECT_EQ(items[i].exportStatus, BatchExportStatus::pending()) << i;
    }
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(BatchExportRunTest, ProgressBeyondTheQueueOnlyMovesTheCounter) {
    queue(2);
    const std::vector<BatchItem> before = viewModel->items();
    viewModel->handleExportProgress(0, 2);
    viewModel->handleExportProgress(3, 2);
    EXPECT_EQ(viewModel->items(), before);
    EXPECT_EQ(viewModel->exportProgress(), (BatchProgress{3, 2}));
    viewModel->handleExportProgress(2, 2);
    EXPECT_EQ(viewModel->items()[1].exportStatus, BatchExportStatus::exporting());
}

} // namespace
} // namespace lumadex
