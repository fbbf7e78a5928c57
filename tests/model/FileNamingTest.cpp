// The file-name template: expansion, sanitising and the unique-name search on a real folder.
#include "QtPrinters.h"
#include "TempDir.h"
#include "model/AppSettings.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using lumadex::AppSettings;

namespace {

const QDateTime march7 = QDateTime(QDate(2025, 3, 7), QTime(9, 5, 3));

AppSettings withPattern(const QString& pattern) {
    AppSettings s;
    s.fileNamingPattern = pattern;
    return s;
}

} // namespace

TEST(FileNamingExpand, TemplateCases) {
    struct Case {
        const char* pattern;
        std::int64_t sequence;
        const char* expected;
    };
    const Case cases[] = {
        {"Lumadex_{date}_{sequence}", 1, "Lumadex_2025-03-07_001"},
        {"Lumadex_{date}_{sequence}", 1000, "Lumadex_2025-03-07_1000"},
        {"Shot {time}", 1, "Shot_09-05-03"},
        {"Shot  {time}", 1, "Shot_09-05-03"},
        {"a/b.c", 1, "a_b_c"},
        {"Café", 1, "Caf"},
        {"a_ _b", 1, "a_b"},
        {"e\u0301x", 1, "e_x"},     // combining accent: one "_" per scalar
        {"{Date}-x", 1, "Date_-x"}, // misspelt placeholder keeps its letters
        {"---", 4, "Lumadex_2025-03-07_004"},
        {"", 1, "Lumadex_2025-03-07_001"},
        {"🙂🙂", 2, "Lumadex_2025-03-07_002"},
        {"../../etc/passwd", 1, "etc_passwd"},
        {"..", 1, "Lumadex_2025-03-07_001"},
        {"a\tb\nc", 1, "a_b_c"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            withPattern(QString::fromUtf8(c.pattern)).expandFileNamingPattern(c.sequence, march7),
            QString::fromUtf8(c.expected))
            << c.pattern;
    }
}

TEST(FileNamingExpand, NeverLetsASeparatorOrDotThrough) {
    const QString hostile[] = {"../x",      "/abs/path",        "a\\b",     "..",      ".hidden",
                               "x/../../y", "{date}/../{time}", "C:\\evil", "a\u2215b"};
    for (const QString& pattern : hostile) {
        const QString stem = withPattern(pattern).expandFileNamingPattern(1, march7);
        EXPECT_FALSE(stem.contains(u'/')) << pattern;
        EXPECT_FALSE(stem.contains(u'\\')) << pattern;
        EXPECT_FALSE(stem.contains(u'.')) << pattern;
        EXPECT_FALSE(stem.isEmpty()) << pattern;
    }
}

TEST(FileNamingPlaceholders, ThreeInOrder) {
    const auto& placeholders = AppSettings::fileNamingPlaceholders();
    ASSERT_EQ(placeholders.size(), 3u);
    EXPECT_EQ(placeholders[0].placeholder, "{date}");
    EXPECT_EQ(placeholders[0].description, "Date (yyyy-MM-dd)");
    EXPECT_EQ(placeholders[1].placeholder, "{time}");
    EXPECT_EQ(placeholders[2].placeholder, "{sequence}");
    EXPECT_EQ(placeholders[2].description, "Sequence");
}

TEST(FileNamingUnique, CollisionTable) {
    struct Case {
        const char* pattern;
        const char* extension;
        std::vector<const char*> existing;
        const char* expected;
    };
    const Case cases[] = {
        {"Name", ".png", {}, "Name"},
        {"Name", ".png", {"Name.png"}, "Name_002"},
        {"Name", "png", {"Name.png", "Name_002.png"}, "Name_003"},
        {"Name", "webp", {"Name.jpeg"}, "Name"},
        {"Name", "", {"Name/"}, "Name_002"}, // an existing folder counts as taken
        {"Lumadex_{date}_{sequence}",
         "png",
         {"Lumadex_2025-03-07_001.png"},
         "Lumadex_2025-03-07_002"},
        {"Lumadex_{date}_{sequence}",
         "png",
         {"Lumadex_2025-03-07_002.png"},
         "Lumadex_2025-03-07_001"},
        {"Lumadex_{date}_{sequence}",
         "..png..",
         {"Lumadex_2025-03-07_001.png"},
         "Lumadex_2025-03-07_002"},
    };
    for (const Case& c : cases) {
        lumadex::test::TempDir dir;
        for (const char* name : c.existing) {
            const QString path = dir.filePath(QString::fromUtf8(name));
            if (path.endsWith(u'/')) {
                QDir().mkpath(path);
            } else {
                dir.touch(QString::fromUtf8(name));
            }
        }
        EXPECT_EQ(withPattern(QString::fromUtf8(c.pattern))
                      .uniqueFileName(dir.path(), QString::fromUtf8(c.extension), march7),
                  QString::fromUtf8(c.expected))
            << c.pattern << " with " << c.existing.size() << " existing";
    }
}

TEST(FileNamingUnique, MissingFolderMakesTheFirstCandidateFree) {
    EXPECT_EQ(AppSettings().uniqueFileName("/nonexistent/lumadex-test", "png", march7),
              "Lumadex_2025-03-07_001");
}

TEST(FileNamingUnique, AllCandidatesTakenFallsBackToAUuid) {
    const QString stem = withPattern("Name").uniqueFileName("/folder", "png", march7,
                                                            [](const QString&) { return true; });
    EXPECT_TRUE(stem.startsWith("Name_"));
    EXPECT_EQ(stem.size(), 5 + 36);
    EXPECT_EQ(stem, stem.toUpper().replace("NAME_", "Name_"));
}

TEST(FileNamingClaim, CreatesTheFileExclusively) {
    lumadex::test::TempDir dir;
    dir.touch("Name.png");
    const auto claimed = withPattern("Name").claimUniqueFile(dir.path(), "png", march7);
    ASSERT_TRUE(claimed.has_value());
    EXPECT_EQ(claimed->stem, "Name_002");
    EXPECT_EQ(claimed->path, dir.filePath("Name_002.png"));
    EXPECT_TRUE(QFile::exists(claimed->path));
    // The next claim cannot get the same name.
    EXPECT_EQ(withPattern("Name").claimUniqueFile(dir.path(), "png", march7)->stem, "Name_003");
}

TEST(FileNamingClaim, ADanglingLinkIsNeverWrittenThrough) {
    lumadex::test::TempDir dir;
    // A file that exists only as a dangling symlink passes QFileInfo::exists as absent but
    // cannot be created exclusively: the claim must move on instead of writing through it.
    const QString target = dir.filePath("elsewhere/victim.png");
    ASSERT_TRUE(QFile::link(target, dir.filePath("Name.png")));
    const auto claimed = withPattern("Name").claimUniqueFile(dir.path(), "png", march7);
    ASSERT_TRUE(claimed.has_value());
    EXPECT_EQ(claimed->stem, "Name_002");
    EXPECT_FALSE(QFile::exists(target));
}

TEST(FileNamingClaim, UnwritableFolderIsAnError) {
    const auto claimed = AppSettings().claimUniqueFile("/nonexistent/lumadex-test", "png", march7);
    ASSERT_FALSE(claimed.has_value());
    EXPECT_EQ(claimed.error(), lumadex::ClaimFileError::folderUnwritable);
}
