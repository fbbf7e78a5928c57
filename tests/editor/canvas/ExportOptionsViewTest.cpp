// The export options sheet over the real editor view model and renderer: what it shows, and the
// export sequence through a stand-in save dialog that supplies the path. The written files are
// read back with Qt's image readers.
#include "editor/canvas/ExportOptionsView.h"
#include "EditorExportFixture.h"
#include "GeometryPrinters.h"
#include "editor/canvas/ExportEstimate.h"
#include "model/AppSettingsServiceProtocol.h"

#include <QAbstractButton>
#include <QImageReader>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

namespace lumadex::test {
namespace {

struct StoredSettings final : AppSettingsServiceProtocol {
    AppSettings loadSettings() override { return settings; }
    void saveSettings(const AppSettings&) override { ++saves; }
    AppSettings settings;
    int saves = 0;
};

TEST(ExportEstimate, PixelSizeAndBytesFollowTheCanvasAndDensity) {
    const QSizeF canvas(800, 600);
    EXPECT_EQ(exportPixelSizeText(exportPixelSize(canvas, 2)), QStringLiteral("1600 × 1200"));
    EXPECT_EQ(estimatedExportBytes(canvas, 2, ExportFormat::png), 5'760'000);
    EXPECT_EQ(estimatedExportBytes(canvas, 2, ExportFormat::jpeg), 960'000);
    EXPECT_EQ(estimatedExportBytes(canvas, 2, ExportFormat::webp), 1'152'000);
    // Truncated sizes, but the estimate from the unrounded 499.95 × 300.75 pixels.
    EXPECT_EQ(exportPixelSize(QSizeF(333.3, 200.5), 1.5), QSize(499, 300));
    EXPECT_EQ(estimatedExportBytes(QSizeF(333.3, 200.5), 1.5, ExportFormat::png), 451'079);
    EXPECT_EQ(formattedFileSize(5'760'000),
              QLocale().formattedDataSize(5'760'000, 1, QLocale::DataSizeSIFormat));
}

TEST(ExportEstimate, DensityIsTheLargerAxisAndNeverBelowOne) {
    EXPECT_DOUBLE_EQ(
        exportPixelDensity(QImage(3000, 1000, QImage::Format_RGB32), QSizeF(1000, 1000)), 3);
    EXPECT_DOUBLE_EQ(exportPixelDensity(QImage(100, 50, QImage::Format_RGB32), QSizeF(100, 100)),
                     1);
    EXPECT_DOUBLE_EQ(exportPixelDensity(QImage(), QSizeF(100, 100)), 1);
    EXPECT_DOUBLE_EQ(exportPixelDensity(doubleDensityShot(QSize(200, 150))), 2);
}

class ExportOptionsViewTest : public EditorExportFixture {
protected:
    void SetUp() override {
        stored.settings.defaultSavePath = dir.filePath(QStringLiteral("Exports"));
        QDir().mkpath(stored.settings.defaultSavePath);
        window.resize(900, 700);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        editor = editorWith(doubleDensityShot(QSize(200, 150)));
    }

    // The sheet with the stand-in dialog answering `path` (none: cancelled).
    ExportOptionsView* present(std::optional<QString> path) {
        ExportSheetServices services{
            &stored,
            [this, path](QWidget* parent, const SaveDialogRequest& request) {
                dialogParents.append(parent);
                requests.push_back(request);
                return path;
            },
            [this](const QString& file) { revealed.append(file); }};
        return ExportOptionsView::present(
            *editor, &window, std::move(services),
            [this](const ExportState& state) { outcomes.push_back(state); });
    }
    template <typename T = QAbstractButton> T* part(QWidget* sheet, const char* name) {
        auto* found = sheet->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Whether exactly one outcome arrived within 5 s.
    bool waitForOutcome() {
        for (int i = 0; i < 500 && outcomes.empty(); ++i) {
            QTest::qWait(10);
        }
        return outcomes.size() == 1;
    }

    StoredSettings stored;
    QWidget window;
    std::unique_ptr<EditorViewModel> editor;
    QList<QWidget*> dialogParents;
    std::vector<SaveDialogRequest> requests;
    QStringList revealed;
    std::vector<ExportState> outcomes;
};

TEST_F(ExportOptionsViewTest, StartsFromTheSettingsFormatAndNeverWritesItBack) {
    QPointer<ExportOptionsView> sheet = present(std::nullopt);
    EXPECT_EQ(sheet->objectName(), QStringLiteral("editor.exportOptions"));
    EXPECT_EQ(sheet->width(), 360);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet->parentWidget(), &window);
    EXPECT_EQ(sheet->selectedFormat(), ExportFormat::webp);
    EXPECT_TRUE(part(sheet, "editor.exportOptions.format.webp")->isChecked());

    QTest::mouseClick(part(sheet, "editor.exportOptions.format.jpeg"), Qt::LeftButton);
    EXPECT_EQ(sheet->selectedFormat(), ExportFormat::jpeg);
    QTest::mouseClick(part(sheet, "editor.exportOptions.close"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sheet.isNull());
    EXPECT_EQ(stored.saves, 0);

    stored.settings.defaultExportFormat = ExportFormat::png;
    sheet = present(std::nullopt);
    EXPECT_EQ(sheet->selectedFormat(), ExportFormat::png);
    EXPECT_TRUE(part(sheet, "editor.exportOptions.format.png")->isChecked());
}

TEST_F(ExportOptionsViewTest, ShowsThePixelSizeAndTheEstimateOfTheChosenFormat) {
    ExportOptionsView* sheet = present(std::nullopt);
    auto* pixels = part<QLabel>(sheet, "editor.exportOptions.pixelSize");
    auto* estimate = part<QLabel>(sheet, "editor.exportOptions.estimate");
    CanvasState canvas = editor->canvasState();
    canvas.canvasSize = QSizeF(800, 600);
    editor->setCanvasState(canvas);
    EXPECT_EQ(pixels->text(), QStringLiteral("1600 × 1200"));
    EXPECT_EQ(estimate->text(), formattedFileSize(1'152'000));
    QTest::mouseClick(part(sheet, "editor.exportOptions.format.png"), Qt::LeftButton);
    EXPECT_EQ(estimate->text(), formattedFileSize(5'760'000));
}

TEST_F(ExportOptionsViewTest, ExportWritesEachFormatAtTheShownSizeAndRevealsIt) {
    for (ExportFormat format : allExportFormats) {
        outcomes.clear();
        const QString path = dir.filePath(QStringLiteral("chosen/shot.") + fileExtension(format));
        QDir().mkpath(QFileInfo(path).path());
        QPointer<ExportOptionsView> sheet = present(path);
        sheet->setSelectedFormat(format);
        const QString shownSize = sheet->pixelSizeText();
        QTest::mouseClick(part(sheet, "editor.exportOptions.export"), Qt::LeftButton);
        // The sheet closes at once; the dialog follows later.
        EXPECT_FALSE(sheet->isVisible());
        EXPECT_EQ(requests.size(), std::size_t(static_cast<int>(format)));
        ASSERT_TRUE(waitForOutcome());

        EXPECT_EQ(outcomes.front(), ExportState::success(path));
        EXPECT_EQ(revealed.last(), path);
        EXPECT_EQ(dialogParents.last(), &window);
        const SaveDialogRequest& request = requests.back();
        EXPECT_EQ(request.directory, stored.settings.defaultSavePath);
        EXPECT_EQ(request.extension, fileExtension(format));
        EXPECT_TRUE(request.proposedName.endsWith(QLatin1Char('.') + fileExtension(format)));
        EXPECT_FALSE(request.nameFilter.contains(QLatin1Char(';')));

        QImageReader reader(path);
        EXPECT_EQ(reader.format(), format == ExportFormat::jpeg ? QByteArray("jpeg")
                                                                : fileExtension(format).toLatin1());
        const QImage written = reader.read();
        ASSERT_FALSE(written.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(exportPixelSizeText(written.size()), shownSize);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(sheet.isNull());
    }
}

TEST_F(ExportOptionsViewTest, AFailedWriteIsReportedThroughTheOutcome) {
    // Not a folder: no writer can create a file below it, whoever runs the test.
    const QString blocker = dir.touch(QStringLiteral("not-a-folder"));
    const QString path = blocker + QStringLiteral("/shot.png");
    ExportOptionsView* sheet = present(path);
    sheet->setSelectedFormat(ExportFormat::png);
    sheet->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    QTest::keyClick(sheet, Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(waitForOutcome());
    EXPECT_EQ(outcomes.front(),
              ExportState::failure(QStringLiteral("Failed to write file: ") + path));
    EXPECT_TRUE(revealed.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(ExportOptionsViewTest, RetryReturnsToTheFormWithTheChosenFormat) {
    ExportOptionsView sheet(*editor, &window, {&stored, {}, {}}, {});
    sheet.show();
    sheet.setSelectedFormat(ExportFormat::jpeg);
    sheet.setExportState(ExportState::failure(QStringLiteral("Failed to write file: /x")));
    auto* pages = sheet.findChild<QStackedWidget*>();
    ASSERT_EQ(pages->currentIndex(), 3);
    EXPECT_EQ(part<QLabel>(&sheet, "editor.exportOptions.failureMessage")->text(),
              QStringLiteral("Failed to write file: /x"));
    QTest::mouseClick(part(&sheet, "editor.exportOptions.retry"), Qt::LeftButton);
    EXPECT_EQ(sheet.exportState(), ExportState::idle());
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(sheet.selectedFormat(), ExportFormat::jpeg);
    EXPECT_TRUE(part(&sheet, "editor.exportOptions.format.jpeg")->isChecked());
}

TEST_F(ExportOptionsViewTest, TheProposedJpegNameIsUniqueForTheFourLetterExtension) {
    const QString folder = stored.settings.defaultSavePath;
    const QString first = stored.settings.expandFileNamingPattern(1, QDateTime::currentDateTime());
    dir.touch(QStringLiteral("Exports/") + first + QStringLiteral(".jpeg"));
    dir.touch(QStringLiteral("Exports/") +
              stored.settings.expandFileNamingPattern(2, QDateTime::currentDateTime()) +
              QStringLiteral(".jpg"));
    ExportOptionsView* sheet = present(std::nullopt);
    sheet->setSelectedFormat(ExportFormat::jpeg);
    sheet->startExport();
    for (int i = 0; i < 200 && requests.empty(); ++i) {
        QTest::qWait(10);
    }
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests.front().proposedName,
              stored.settings.expandFileNamingPattern(2, QDateTime::currentDateTime()) +
                  QStringLiteral(".jpeg"));
    EXPECT_EQ(requests.front().nameFilter, QStringLiteral("JPEG (*.jpeg *.jpg)"));
    EXPECT_FALSE(requests.front().proposedName.contains(QLatin1Char('/')));
    // Cancelled: nothing is written and nothing reported.
    QTest::qWait(50);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).size() == 2);
}

TEST_F(ExportOptionsViewTest, EscapeCancelsAndPlainReturnDoesNotExport) {
    QPointer<ExportOptionsView> sheet = present(dir.filePath(QStringLiteral("shot.webp")));
    sheet->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    QTest::keyClick(sheet, Qt::Key_Return);
    QTest::qWait(150);
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(sheet->isVisible());
    QTest::keyClick(sheet, Qt::Key_Escape);
    EXPECT_FALSE(sheet->isVisible());
    QTest::qWait(150);
    EXPECT_TRUE(requests.empty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sheet.isNull());
}

} // namespace
} // namespace lumadex::test
