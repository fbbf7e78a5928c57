// The batch sheets: the export options with their live preview and their run, and the result
// sheet's outcome, lists, reveal and closing.
#include "BatchTestSupport.h"
#include "TempDir.h"
#include "batch/BatchExportOptionsView.h"
#include "batch/BatchExportResultView.h"
#include "batch/BatchProcessorViewModel.h"
#include "batch/BatchSheetPresenter.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

BatchExportResult resultOf(int written, int failed) {
    BatchExportResult result;
    result.successCount = written;
    result.failureCount = failed;
    for (int i = 0; i < written; ++i) {
        result.exportedURLs.append(QStringLiteral("/out/written%1.png").arg(i));
    }
    for (int i = 0; i < failed; ++i) {
        result.errors.push_back({QUuid::createUuid(), i, QStringLiteral("<b>bad%1</b>").arg(i),
                                 QStringLiteral("Failed to write file: /out/bad%1.png").arg(i)});
    }
    return result;
}

TEST(BatchResultSheetTest, OutcomeTableAndHeight) {
    const struct {
        int written;
        int failed;
        const char* title;
        QColor color;
        int height;
    } cases[] = {
        {3, 0, "All images exported successfully!", QColor(52, 199, 89), 290},
        {2, 1, "Export completed with some errors", QColor(255, 149, 0), 300},
        {0, 4, "Export failed", QColor(255, 59, 48), 360},
        {0, 0, "Export failed", QColor(255, 59, 48), 200},
        {5, 6, "Export completed with some errors", QColor(255, 149, 0), 500},
    };
    for (const auto& c : cases) {
        const BatchExportResult result = resultOf(c.written, c.failed);
        const BatchExportOutcomeStyle style = outcomeStyle(result);
        EXPECT_EQ(style.title, QString::fromLatin1(c.title));
        EXPECT_EQ(style.color, c.color);
        EXPECT_EQ(resultSheetHeight(result), c.height);
        BatchExportResultView sheet(result, {});
        EXPECT_EQ(sheet.height(), c.height);
        EXPECT_EQ(sheet.findChild<QLabel*>(QStringLiteral("batchResult.title"))->text(),
                  QString::fromLatin1(c.title));
        EXPECT_EQ(sheet.findChild<QWidget*>(QStringLiteral("batchResult.failed")) != nullptr,
                  c.failed > 0);
        EXPECT_EQ(sheet.findChild<QPushButton*>(QStringLiteral("batchResult.reveal")) != nullptr,
                  c.written > 0);
        EXPECT_EQ(sheet.findChildren<BatchExportErrorRow*>().size(), c.failed);
    }
}

TEST(BatchResultSheetTest, FailedRowsExpandAloneAndShowPlainText) {
    BatchExportResultView sheet(resultOf(1, 2), {});
    const QList<BatchExportErrorRow*> rows = sheet.findChildren<BatchExportErrorRow*>();
    ASSERT_EQ(rows.size(), 2);
    QLabel* message = rows[0]->findChild<QLabel*>(QStringLiteral("batchResult.message"));
    EXPECT_TRUE(message->isHidden());
    rows[0]->chevron()->click();
    EXPECT_TRUE(rows[0]->isExpanded());
    EXPECT_FALSE(rows[1]->isExpanded());
    EXPECT_FALSE(message->isHidden());
    EXPECT_EQ(message->textFormat(), Qt::PlainText);
    rows[0]->chevron()->click();
    EXPECT_FALSE(rows[0]->isExpanded());
    for (QLabel* label : sheet.findChildren<QLabel*>()) {
        if (label->text().contains(QStringLiteral("<b>"))) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << "a file name is never markup";
        }
    }
}

class BatchSheetPresenterTest : public ::testing::Test {
protected:
    test::TempDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("defaults.ini"))};
    BatchProcessorViewModel viewModel{test::makeService(defaults), defaults};
    QWidget window;
    QStringList revealed;
    BatchSheetPresenter* presenter =
        new BatchSheetPresenter(viewModel, window,
                                {.defaultFormat = [] { return ExportFormat::jpeg; },
                                 .chooseFolder = {},
                                 .reveal = [this](const QString& path) { revealed.append(path); }});
};

TEST_F(BatchSheetPresenterTest, TheResultSheetRevealsTheFirstFileAndDoneClearsTheFlag) {
    viewModel.setLastExportResult(resultOf(2, 1));
    viewModel.setShowExportResult(true);
    BatchExportResultView* sheet = presenter->resultSheet();
    ASSERT_NE(sheet, nullptr);
    sheet->findChild<QPushButton*>(QStringLiteral("batchResult.reveal"))->click();
    EXPECT_EQ(revealed, QStringList{QStringLiteral("/out/written0.png")});
    EXPECT_TRUE(sheet->isVisible()) << "revealing leaves the sheet open";
    QTest::keyClick(sheet, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(viewModel.showExportResult());
}

TEST_F(BatchSheetPresenterTest, TheOptionsSheetPreviewsNamesAndExportsTheQueue) {
    QStringList paths;
    for (const char* name : {"first", "second"}) {
        paths.append(dir.filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
        test::writeImage(paths.back(), {50, 30});
    }
    test::waitFor(viewModel.addImages(paths));
    viewModel.setShowExportOptions(true);
    BatchExportOptionsView* sheet = presenter->optionsSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->selectedFormat(), ExportFormat::jpeg) << "the settings' default";
    EXPECT_EQ(sheet->previewFileName(), QStringLiteral("screenshot_001.jpeg"));
    EXPECT_FALSE(sheet->canExport()) << "no folder yet";
    EXPECT_EQ(sheet->findChild<QLabel*>(QStringLiteral("batchExport.directory"))->text(),
              QStringLiteral("No directory selected"));

    sheet->findChild<QPushButton*>(QStringLiteral("batchExport.format.webp"))->click();
    EXPECT_EQ(sheet->previewFileName(), QStringLiteral("screenshot_001.webp"));
    sheet->setNamingPattern({});
    EXPECT_TRUE(sheet->findChild<QLabel*>(QStringLiteral("batchExport.preview"))
                    ->parentWidget()
                    ->isHidden());
    sheet->findChild<QPushButton*>(QStringLiteral("batchExport.placeholder.{index}"))->click();
    EXPECT_EQ(sheet->namingPattern(), QStringLiteral("{index}"));
    EXPECT_EQ(sheet->previewFileName(), QStringLiteral("001.webp"));
    sheet->findChild<QPushButton*>(QStringLiteral("batchExport.placeholder.{date}"))->click();
    EXPECT_TRUE(sheet->previewFileName().startsWith(
        QStringLiteral("001") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd"))));

    test::TempDir out;
    sheet->setSelectedDirectory(out.path());
    sheet->setNamingPattern(QStringLiteral("{original}"));
    sheet->setSelectedFormat(ExportFormat::png);
    ASSERT_TRUE(sheet->canExport());
    sheet->startExport();
    while (viewModel.showExportOptions()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_TRUE(QFileInfo::exists(out.filePath(QStringLiteral("first.png"))));
    EXPECT_TRUE(QFileInfo::exists(out.filePath(QStringLiteral("second.png"))));
    EXPECT_TRUE(viewModel.showExportResult());
    EXPECT_EQ(viewModel.lastExportDirectory(), out.path());

    viewModel.setShowExportOptions(true); // opened again: the folder is remembered
    ASSERT_NE(presenter->optionsSheet(), nullptr);
    EXPECT_EQ(presenter->optionsSheet()->selectedDirectory(), out.path());
    EXPECT_EQ(presenter->optionsSheet()->namingPattern(), QStringLiteral("{original}_{index}"));
}

} // namespace
} // namespace lumadex

namespace lumadex {
namespace {

TEST_F(BatchSheetPresenterTest, OnlyCtrlWithEscapeClosesTheOptionsSheet) {
    viewModel.setShowExportOptions(true);
    BatchExportOptionsView* sheet = presenter->optionsSheet();
    ASSERT_NE(sheet, nullptr);
    QTest::keyClick(sheet, Qt::Key_Escape);
    QTest::keyClick(sheet, Qt::Key_Return);
    EXPECT_TRUE(viewModel.showExportOptions()) << "plain keys neither cancel nor export";
    QTest::keyClick(sheet, Qt::Key_Escape, Qt::ControlModifier);
    EXPECT_FALSE(viewModel.showExportOptions());
}

} // namespace
} // namespace lumadex
