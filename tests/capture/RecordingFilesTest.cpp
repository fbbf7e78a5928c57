// A finished recording's way to its place: the name the save dialog proposes, and the move that
// replaces a confirmed file only once the new one is whole, on one file system and across two.
#include "TempDir.h"
#include "TestFiles.h"
#include "capture/RecordingFileMove.h"
#include "capture/RecordingFileName.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace lumadex {
namespace {

using test::readAll;
using test::write;

dev_t deviceOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_dev : dev_t(-1);
}

TEST(RecordingFileName, FollowsTheLocalesOrderAndHourCycle) {
    const QDateTime moment(QDate(2026, 12, 4), QTime(15, 7, 42), QTimeZone::utc());
    struct Case {
        const char* locale;
        const char16_t* expected;
    };
    const Case cases[] = {
        {"en_US", u"Lumadex_Recording_Dec 4, 2026, 3:07\u202FPM"},
        {"de_DE", u"Lumadex_Recording_4. Dez. 2026, 15:07"},
        {"fr_FR", u"Lumadex_Recording_4 d\u00E9c. 2026, 15:07"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(recordingFileName(moment, QLocale(QString::fromLatin1(c.locale))),
                  QString::fromUtf16(c.expected))
            << c.locale;
    }
}

TEST(RecordingFileName, UsesTheMomentsOwnOffsetAndNeverASlash) {
    const QDateTime moment(QDate(2026, 12, 4), QTime(23, 30), QTimeZone(5 * 3600));
    const QString name = recordingFileName(moment, QLocale(QStringLiteral("en_US")));
    EXPECT_TRUE(name.contains(QStringLiteral("Dec 4, 2026, 11:30"))) << name.toStdString();
    for (const char* locale : {"en_US", "ja_JP", "zh_CN", "fa_IR", "en_GB"}) {
        EXPECT_FALSE(recordingFileName(moment, QLocale(QString::fromLatin1(locale)))
                         .contains(QLatin1Char('/')))
            << locale;
    }
}

TEST(RecordingFileMove, MovesAndReplacesOnOneFileSystem) {
    test::TempDir dir;
    write(dir.filePath("movie.mp4"), "NEW");
    write(dir.filePath("saved.mp4"), "OLD");
    ASSERT_TRUE(moveRecordingFile(dir.filePath("movie.mp4"), dir.filePath("saved.mp4")));
    EXPECT_EQ(readAll(dir.filePath("saved.mp4")), "NEW");
    EXPECT_FALSE(QFile::exists(dir.filePath("movie.mp4")));
}

// /dev/shm is a memory file system of its own on Linux: the move copies, then renames over the
// existing file, and leaves no temporary file behind.
TEST(RecordingFileMove, CopiesAcrossFileSystemsAndReplaces) {
    test::TempDir source;
    QTemporaryDir target(QStringLiteral("/dev/shm/lumadex-move-XXXXXX"));
    if (!target.isValid() || deviceOf(source.path()) == deviceOf(target.path())) {
        GTEST_SKIP() << "no second file system here";
    }
    QByteArray big(3 * 1024 * 1024 + 17, 'x');
    big[0] = 'M';
    write(source.filePath("movie.mp4"), big);
    write(target.filePath("saved.mp4"), "OLD");
    ASSERT_TRUE(moveRecordingFile(source.filePath("movie.mp4"), target.filePath("saved.mp4")));
    EXPECT_EQ(readAll(target.filePath("saved.mp4")), big);
    EXPECT_FALSE(QFile::exists(source.filePath("movie.mp4")));
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("saved.mp4")});
}

TEST(RecordingFileMove, FailureKeepsBothFilesAndSaysWhy) {
    test::TempDir dir;
    write(dir.filePath("movie.mp4"), "NEW");
    // A folder stands where the file would go: nothing may replace it.
    QDir().mkpath(dir.filePath("taken.mp4/inside"));
    const auto moved = moveRecordingFile(dir.filePath("movie.mp4"), dir.filePath("taken.mp4"));
    ASSERT_FALSE(moved);
    EXPECT_FALSE(moved.error().isEmpty());
    EXPECT_EQ(readAll(dir.filePath("movie.mp4")), "NEW");
    EXPECT_TRUE(QDir(dir.filePath("taken.mp4/inside")).exists());
}

} // namespace
} // namespace lumadex
