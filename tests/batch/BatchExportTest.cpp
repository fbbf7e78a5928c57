// Exporting the whole queue into a folder: real renders, encoders and files, read back with
// Qt's readers and dwebp; failing items, refused runs, cancelling, and a window that keeps
// answering while the run goes on.
#include "BatchTestSupport.h"
#include "TempDir.h"
#include "render/ExportError.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

QByteArray digest(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// The picture a written file holds: Qt's readers for PNG and JPEG, dwebp for WebP.
QImage decoded(const QString& path, const QString& scratch) {
    if (!path.endsWith(QStringLiteral(".webp"))) {
        return QImage(path);
    }
    const QString png = scratch + QStringLiteral("/decoded.png");
    QProcess dwebp;
    dwebp.start(QStringLiteral("dwebp"), {path, QStringLiteral("-o"), png});
    if (!dwebp.waitForFinished(30000) || dwebp.exitCode() != 0) {
        ADD_FAILURE() << "dwebp could not decode " << path.toStdString();
        return {};
    }
    return QImage(png);
}

class BatchExportTest : public ::testing::Test {
protected:
    QString source(const QString& name, QSize size = {200, 120}) {
        const QString path = sources.filePath(name);
        test::writeImage(path, size);
        return path;
    }
    void queue(const QStringList& paths) {
        ASSERT_TRUE(test::resultOf(service->loadImages(paths)));
    }
    BatchExportOutcome exportAll(const QString& folder, ExportFormat format,
                                 const QString& pattern = QStringLiteral("{original}"),
                                 BatchProgressHandler progress = {}) {
        return test::resultOf(service->exportAll(folder, format, pattern, std::move(progress)));
    }

    test::TempDir sources;
    test::TempDir out;
    UserDefaults defaults{sources.filePath(QStringLiteral("defaults.ini"))};
    std::shared_ptr<BatchProcessorService> service = test::makeService(defaults);
};

TEST_F(BatchExportTest, EveryFormatWritesEachSourceAtItsSizeWithItsWatermark) {
    const QSize sizes[] = {{200, 120}, {150, 100}, {120, 160}};
    queue({source(QStringLiteral("a.png"), sizes[0]), source(QStringLiteral("b.jpg"), sizes[1]),
           source(QStringLiteral("c.tiff"), sizes[2])});
    service->applyWatermarkToAll(test::redCentreWatermark());

    for (const ExportFormat format : allExportFormats) {
        const QString extension = fileExtension(format);
        SCOPED_TRACE(extension.toStdString());
        const QString folder = out.filePath(extension);
        ASSERT_TRUE(QDir().mkpath(folder));
        std::vector<std::pair<int, int>> progress;
        const BatchExportOutcome outcome =
            exportAll(folder, format, QStringLiteral("{original}"),
                      [&](int current, int total) { progress.emplace_back(current, total); });
        ASSERT_TRUE(outcome) << outcome.error().message().toStdString();
        EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
        EXPECT_EQ(outcome->successCount, 3);
        EXPECT_EQ(outcome->failureCount, 0);
        EXPECT_TRUE(outcome->errors.empty());
        EXPECT_FALSE(service->isExporting());
        const char* names[] = {"a", "b", "c"};
        for (int i = 0; i < 3; ++i) {
            const QString path = folder + u'/' + QLatin1String(names[i]) + u'.' + extension;
            EXPECT_EQ(outcome->exportedURLs.value(i), path);
            EXPECT_EQ(service->items()[static_cast<std::size_t>(i)].exportStatus,
                      BatchExportStatus::success(path));
            const QImage image = decoded(path, out.path());
            ASSERT_FALSE(image.isNull()) << path.toStdString();
            EXPECT_EQ(image.size(), sizes[i]);
            const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
            EXPECT_GT(centre.red(), 200) << "the watermark covers the blue source's centre";
            EXPECT_LT(centre.blue(), 60);
        }
    }
}

TEST_F(BatchExportTest, RunsThatCannotStartChangeNothing) {
    auto empty = exportAll(out.path(), ExportFormat::png);
    ASSERT_FALSE(empty);
    EXPECT_EQ(empty.error(), BatchProcessorError::noImagesInQueue());

    queue({source(QStringLiteral("a.png"))});
    service->updateExportStatus(0, BatchExportStatus::failed(QStringLiteral("earlier")));
    auto missing = exportAll(QStringLiteral("/nonexistent"), ExportFormat::png);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().message(), QStringLiteral("Cannot write to directory: /nonexistent"));

    // Root writes into any folder whatever its mode bits: then a read-only mount stands in.
    QString readOnly = out.filePath(QStringLiteral("ro"));
    ASSERT_TRUE(QDir().mkpath(readOnly));
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (QFileInfo(readOnly).isWritable()) {
        readOnly = QStringLiteral("/proc/sys");
    }
    if (QFileInfo(readOnly).isWritable()) {
        GTEST_SKIP() << "no folder here that this user cannot write";
    }
    auto refused = exportAll(readOnly, ExportFormat::png);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), BatchProcessorError::directoryNotWritable(readOnly));
    EXPECT_EQ(service->items()[0].exportStatus,
              BatchExportStatus::failed(QStringLiteral("earlier")));
    EXPECT_FALSE(service->isExporting());
}

TEST_F(BatchExportTest, AFailingItemIsRecordedAndTheOthersAreWritten) {
    queue({source(QStringLiteral("a.png"))});
    BatchItem broken;
    broken.id = QUuid::createUuid();
    broken.originalURL = sources.filePath(QStringLiteral("broken.photo.png"));
    service->appendItems({broken}); // nothing to draw
    queue({source(QStringLiteral("c.png"))});

    const BatchExportOutcome outcome = exportAll(out.path(), ExportFormat::jpeg);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->successCount, 2);
    EXPECT_EQ(outcome->failureCount, 1);
    ASSERT_EQ(outcome->errors.size(), 1u);
    EXPECT_EQ(outcome->errors[0].index, 1);
    EXPECT_EQ(outcome->errors[0].filename, QStringLiteral("broken.photo"));
    EXPECT_EQ(outcome->errors[0].errorMessage, QStringLiteral("Image rendering failed"));
    EXPECT_EQ(service->items()[1].exportStatus,
              BatchExportStatus::failed(QStringLiteral("Image rendering failed")));
    EXPECT_TRUE(QFileInfo::exists(out.filePath(QStringLiteral("a.jpeg"))));
    EXPECT_TRUE(QFileInfo::exists(out.filePath(QStringLiteral("c.jpeg"))));
    EXPECT_FALSE(QFileInfo::exists(out.filePath(QStringLiteral("broken.photo.jpeg"))));
}

TEST_F(BatchExportTest, NoSourceIsEverOverwritten) {
    const QString a = source(QStringLiteral("a.png"));
    const QString b = source(QStringLiteral("b.png"));
    const QString c = source(QStringLiteral("c.jpg"));
    queue({a, b, c});
    const QByteArray before[] = {digest(a), digest(b), digest(c)};

    // Into the sources' own folder: a.png and b.png would replace themselves.
    const BatchExportOutcome outcome = exportAll(sources.path(), ExportFormat::png);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->successCount, 1);
    EXPECT_EQ(outcome->failureCount, 2);
    ASSERT_EQ(outcome->errors.size(), 2u);
    EXPECT_EQ(outcome->errors[0].errorMessage,
              QStringLiteral("Generated output path is invalid: ") + a);
    EXPECT_EQ(digest(a), before[0]);
    EXPECT_EQ(digest(b), before[1]);
    EXPECT_EQ(digest(c), before[2]);
    EXPECT_TRUE(QFileInfo::exists(sources.filePath(QStringLiteral("c.png"))));

    // A link in the export folder that leads to a source is refused too.
    ASSERT_TRUE(QFile::link(b, out.filePath(QStringLiteral("shot.png"))));
    const BatchExportOutcome linked =
        exportAll(out.path(), ExportFormat::png, QStringLiteral("shot"));
    ASSERT_TRUE(linked);
    EXPECT_EQ(linked->successCount, 0);
    EXPECT_EQ(digest(b), before[1]);
}

TEST_F(BatchExportTest, WebPRefusesImagesBeyondItsLimitAndOthersGoOn) {
    queue({source(QStringLiteral("wide.png"), {ExportError::webpMaxDimension + 1, 2}),
           source(QStringLiteral("small.png"))});
    const BatchExportOutcome outcome = exportAll(out.path(), ExportFormat::webp);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->successCount, 1);
    ASSERT_EQ(outcome->errors.size(), 1u);
    EXPECT_EQ(outcome->errors[0].errorMessage, ExportError::webpDimensionsTooLarge().message());
}

TEST_F(BatchExportTest, CancellingDuringTheSecondOfFiveFinishesItAndStops) {
    QStringList paths;
    for (int i = 1; i <= 5; ++i) {
        paths.append(source(QStringLiteral("s%1.png").arg(i)));
    }
    queue(paths);
    const BatchExportOutcome outcome = exportAll(
        out.path(), ExportFormat::png, QStringLiteral("{original}"), [this](int current, int) {
            if (current == 2) {
                service->cancelExport();
            }
        });
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error(), BatchProcessorError::cancelled());
    EXPECT_FALSE(service->isExporting());
    const auto& items = service->items();
    EXPECT_EQ(items[0].exportStatus.kind, BatchExportStatus::Case::success);
    EXPECT_EQ(items[1].exportStatus.kind, BatchExportStatus::Case::success);
    for (std::size_t i = 2; i < 5; ++i) {
        EXPECT_EQ(items[i].exportStatus, BatchExportStatus::pending()) << i;
    }
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files).size(), 2);
    EXPECT_TRUE(service->isCancelled()) << "kept until the next run starts";

    const BatchExportOutcome again = exportAll(out.path(), ExportFormat::png);
    ASSERT_TRUE(again) << "a new run clears the request";
    EXPECT_EQ(again->successCount, 5);
}

TEST_F(BatchExportTest, TheGuiThreadAnswersWhileTwentyImagesExport) {
    QStringList paths;
    for (int i = 0; i < 20; ++i) {
        paths.append(source(QStringLiteral("n%1.png").arg(i), {640, 400}));
    }
    queue(paths);
    int itemsStarted = 0;
    int ticks = 0;
    int itemsStartedAtFirstTick = -1;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (ticks++ == 0) {
            itemsStartedAtFirstTick = itemsStarted;
        }
    });
    ticker.start(0);
    QFuture<BatchExportOutcome> run =
        service->exportAll(out.path(), ExportFormat::png, QStringLiteral("{index}"),
                           [&](int current, int) { itemsStarted = current; });
    EXPECT_TRUE(service->isExporting()) << "exportAll returns while the run goes on";
    const BatchExportOutcome outcome = test::resultOf(run);
    ticker.stop();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->successCount, 20);
    EXPECT_GE(itemsStartedAtFirstTick, 1);
    EXPECT_LT(itemsStartedAtFirstTick, 20) << "events were handled during the run";
    EXPECT_GT(ticks, 20);
}

} // namespace
} // namespace lumadex
