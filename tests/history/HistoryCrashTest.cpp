#include "TempDir.h"
#include "history/HistoryManifest.h"
#include "history/ScreenshotHistoryService.h"

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

// A writer killed at any moment leaves a manifest that parses and lists only records whose
// three images are readable.
TEST(HistoryCrash, KilledWriterNeverLeavesAListedRecordWithoutImages) {
    test::TempDir temp;
    const QString folder = temp.filePath(QStringLiteral("History"));
    QRandomGenerator random(45);
    std::size_t listedAtLastKill = 0;
    for (int round = 0; round < 20; ++round) {
        QProcess writer;
        writer.start(QStringLiteral(LUMADEX_HISTORY_WRITER_PROBE), {folder, QStringLiteral("100")});
        ASSERT_TRUE(writer.waitForStarted());
        // Killed once the writer is adding, at a random point of the following adds.
        ASSERT_TRUE(writer.waitForReadyRead(30'000));
        QThread::msleep(random.bounded(0, 150));
        writer.kill();
        writer.waitForFinished();

        const auto records = historymanifest::read(folder + QStringLiteral("/manifest.json"));
        ASSERT_TRUE(records) << "round " << round << ": " << records.error().toStdString();
        for (const ScreenshotHistoryRecord& record : *records) {
            const QString directory =
                folder + u'/' + record.id.toString(QUuid::WithoutBraces).toUpper();
            for (const char* name : {"original.png", "rendered.png", "thumbnail.png"}) {
                EXPECT_FALSE(QImage(directory + u'/' + QLatin1String(name)).isNull())
                    << "round " << round << " " << name;
            }
        }
        EXPECT_GE(records->size(), listedAtLastKill) << "a kill never drops earlier records";
        listedAtLastKill = records->size();
        ASSERT_GT(listedAtLastKill, 0u);
    }
}

} // namespace
} // namespace lumadex
