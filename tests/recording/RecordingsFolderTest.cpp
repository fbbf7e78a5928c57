#include "TempDir.h"

#include "recording/RecordingsFolder.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumadex {
namespace {

mode_t permissions(const QString& path) {
    struct stat info {};
    lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

struct FolderCase {
    const char* name;
    // Puts something in the way of the first name (in the temporary folder given).
    std::function<void(const QString& temporary)> arrange;
    const char* expected; // the folder taken
};

TEST(RecordingsFolder, OnlyAPrivateDirectoryOfThisUserIsTaken) {
    const QString fallback = QStringLiteral("LumadexRecordings-%1").arg(geteuid());
    const FolderCase cases[] = {
        {"nothing there yet", [](const QString&) {}, "LumadexRecordings"},
        {"a symbolic link to another folder",
         [](const QString& t) {
             QDir(t).mkdir("elsewhere");
             QFile::link(t + "/elsewhere", t + "/LumadexRecordings");
         },
         nullptr},
        {"a plain file",
         [](const QString& t) {
             QFile file(t + "/LumadexRecordings");
             file.open(QIODevice::WriteOnly);
         },
         nullptr},
        {"another user's folder",
         [](const QString& t) {
             QDir(t).mkdir("LumadexRecordings");
             (void)chown(QFile::encodeName(t + "/LumadexRecordings").constData(), 65534, 65534);
         },
         nullptr},
    };
    for (const FolderCase& c : cases) {
        if (geteuid() != 0 && std::string(c.name) == "another user's folder") {
            continue; // only root can give a folder away
        }
        test::TempDir temp;
        c.arrange(temp.path());
        const auto folder = prepareRecordingsFolder(temp.path());
        ASSERT_TRUE(folder) << c.name;
        EXPECT_EQ(QFileInfo(*folder).fileName(), c.expected ? QString(c.expected) : fallback)
            << c.name;
        EXPECT_EQ(permissions(*folder), 0700u) << c.name;
    }
}

TEST(RecordingsFolder, FailsWithTheReasonWhenNeitherNameCanBeUsed) {
    test::TempDir temp;
    for (const QString& name : {QStringLiteral("LumadexRecordings"),
                                QStringLiteral("LumadexRecordings-%1").arg(geteuid())}) {
        QFile::link("/", temp.filePath(name));
    }
    const auto folder = prepareRecordingsFolder(temp.path());
    ASSERT_FALSE(folder);
    EXPECT_TRUE(folder.error().contains("LumadexRecordings-")) << folder.error().toStdString();
    EXPECT_TRUE(folder.error().endsWith("not a directory")) << folder.error().toStdString();
}

} // namespace
} // namespace lumadex
