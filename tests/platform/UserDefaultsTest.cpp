// The INI-backed user defaults: documents by key, typed values, keeping unreadable data aside.
#include "platform/UserDefaults.h"
#include "QtPrinters.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <gtest/gtest.h>
#include <optional>

using lumadex::UserDefaults;

TEST(UserDefaults, StoresDocumentsUnderDottedKeys) {
    lumadex::test::TempDir dir;
    UserDefaults defaults(dir.filePath("nested/defaults.ini"));
    EXPECT_FALSE(defaults.data("com.lumadex.appSettings").has_value());
    defaults.setData("com.lumadex.appSettings", R"({"a":"ü/\\","b":[1,2]})");
    defaults.setData("com.lumadex.appSettings.extra", "{}");
    EXPECT_EQ(defaults.data("com.lumadex.appSettings"), QByteArray(R"({"a":"ü/\\","b":[1,2]})"));
    EXPECT_EQ(defaults.data("com.lumadex.appSettings.extra"), QByteArray("{}"));

    UserDefaults reopened(dir.filePath("nested/defaults.ini"));
    EXPECT_EQ(reopened.data("com.lumadex.appSettings"), QByteArray(R"({"a":"ü/\\","b":[1,2]})"));
    reopened.remove("com.lumadex.appSettings");
    EXPECT_FALSE(reopened.contains("com.lumadex.appSettings"));
    EXPECT_TRUE(reopened.contains("com.lumadex.appSettings.extra"));
}

TEST(UserDefaults, TypedValuesAreJsonDocuments) {
    lumadex::test::TempDir dir;
    UserDefaults defaults(dir.filePath("defaults.ini"));
    defaults.setBool("NSQuitAlwaysKeepsWindows", false);
    defaults.setString("EditorWindowFrame", "{{0, 0}, {1200, 800}}");
    EXPECT_EQ(defaults.data("NSQuitAlwaysKeepsWindows"), QByteArray("false"));
    EXPECT_EQ(defaults.boolValue("NSQuitAlwaysKeepsWindows"), false);
    EXPECT_EQ(defaults.stringValue("EditorWindowFrame"), "{{0, 0}, {1200, 800}}");
    // A value of another type reads as absent rather than as a guess.
    EXPECT_EQ(defaults.boolValue("EditorWindowFrame"), std::nullopt);
    EXPECT_EQ(defaults.stringValue("NSQuitAlwaysKeepsWindows"), std::nullopt);
}

TEST(UserDefaults, KeepAsideCopiesTheDocument) {
    lumadex::test::TempDir dir;
    UserDefaults defaults(dir.filePath("defaults.ini"));
    defaults.setData("key", "not json at all");
    EXPECT_EQ(defaults.keepAside("key").value(), std::optional<QString>("key.unreadable"));
    EXPECT_EQ(defaults.data("key.unreadable"), QByteArray("not json at all"));
    EXPECT_EQ(defaults.data("key"), QByteArray("not json at all"));
    EXPECT_EQ(defaults.keepAside("missing").value(), std::optional<QString>());
    EXPECT_FALSE(defaults.contains("missing.unreadable"));
}

namespace {

const QByteArray settingsLine = R"(com.lumadex.appSettings="{\"historyRetentionLimit\":42}")";
const QByteArray goodFile = "[documents]\n" + settingsLine +
                            "\nEditorWindowFrame=\"{{0, 0}, {1200, 800}}\"\n"
                            "NSQuitAlwaysKeepsWindows=false\n";

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// chattr +i: even root cannot change, replace or remove an immutable file, or add to an
// immutable folder. Undone when the test ends, so that the temporary folder can go.
class Immutable {
public:
    explicit Immutable(QString path) : path_(std::move(path)) {
        ok_ = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path_}) == 0;
    }
    ~Immutable() {
        if (ok_) {
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path_});
        }
    }
    bool ok() const { return ok_; }

private:
    QString path_;
    bool ok_ = false;
};

QStringList copiesAside(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("defaults.ini.unreadable-*")}, QDir::Files,
                                  QDir::Name);
}

} // namespace

// A table of damaged and unwritable files: the original bytes are kept aside where they could
// not be read, every document that could be read survives, failed writes are reported, and no
// warning is printed twice.
TEST(UserDefaults, DamagedOrUnwritableFilesKeepWhatTheUserHad) {
    QByteArray oneByte = goodFile;
    oneByte.replace("appSettings=", "appSettings~");
    QByteArray randomBytes;
    for (int i = 0; i < 300; ++i) {
        randomBytes.append(char((i * 7919 + 13) % 251));
    }
    struct Case {
        const char* name;
        QByteArray bytes;
        enum Lock { none, file, folder } lock = none;
        bool folderInPlace = false;
        bool keptAside;
        QStringList surviving; // documents readable after opening
        bool writeSucceeds;
    };
    const QStringList all = {"com.lumadex.appSettings", "EditorWindowFrame",
                             "NSQuitAlwaysKeepsWindows"};
    const QStringList withoutSettings = {"EditorWindowFrame", "NSQuitAlwaysKeepsWindows"};
    const Case cases[] = {
        {"one byte changed", oneByte, Case::none, false, true, withoutSettings, true},
        {"random bytes", randomBytes, Case::none, false, true, {}, true},
        {"broken group header", QByteArray(goodFile).replace("[documents]", "[documents"),
         Case::none, false, true, all, true},
        {"misspelt group header", QByteArray(goodFile).replace("[documents]", "[documnets]"),
         Case::none, false, true, all, true},
        {"empty file", QByteArray(), Case::none, false, false, {}, true},
        {"intact file", goodFile, Case::none, false, false, all, true},
        {"folder in its place", {}, Case::none, true, false, {}, false},
        {"immutable file", goodFile, Case::file, false, false, all, false},
        {"immutable damaged file", oneByte, Case::file, false, true, withoutSettings, false},
        {"damaged file in an immutable folder", oneByte, Case::folder, false, false,
         withoutSettings, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lumadex::test::TempDir dir;
        const QString path = dir.filePath("defaults.ini");
        if (c.folderInPlace) {
            ASSERT_TRUE(QDir().mkpath(path));
        } else {
            writeAll(path, c.bytes);
        }
        std::optional<Immutable> lock;
        if (c.lock != Case::none) {
            lock.emplace(c.lock == Case::file ? path : dir.path());
            if (!lock->ok()) {
                GTEST_SKIP() << "chattr +i is not available on this file system";
            }
        }

        testing::internal::CaptureStderr();
        QStringList readable;
        bool firstWrite = false;
        bool secondWrite = false;
        {
            UserDefaults defaults(path);
            for (const QString& key : all) {
                if (defaults.contains(key)) {
                    readable << key;
                }
            }
            firstWrite = defaults.setBool("NSQuitAlwaysKeepsWindows", false).has_value();
            secondWrite = defaults.setString("EditorWindowFrame", "{{1, 2}, {3, 4}}").has_value();
            // A second store on the same file in the same launch says nothing new.
            UserDefaults again(path);
            (void)again.setBool("NSQuitAlwaysKeepsWindows", false);
        }
        const QString printed = QString::fromStdString(testing::internal::GetCapturedStderr());

        const QStringList lines = printed.split(u'\n', Qt::SkipEmptyParts);
        EXPECT_EQ(QSet<QString>(lines.begin(), lines.end()).size(), lines.size())
            << printed.toStdString();
        EXPECT_EQ(readable, c.surviving);
        EXPECT_EQ(firstWrite, c.writeSucceeds);
        EXPECT_EQ(secondWrite, c.writeSucceeds);
        const QStringList copies = copiesAside(dir.path());
        if (c.keptAside) {
            ASSERT_EQ(copies.size(), 1) << printed.toStdString();
            EXPECT_EQ(readAll(dir.filePath(copies[0])), c.bytes);
            EXPECT_EQ(printed.count("was kept as " + dir.filePath(copies[0])), 1)
                << printed.toStdString();
        } else {
            EXPECT_TRUE(copies.isEmpty());
            EXPECT_FALSE(printed.contains("kept as")) << printed.toStdString();
        }
        if (c.writeSucceeds) {
            EXPECT_FALSE(printed.contains("Cannot write")) << printed.toStdString();
            // The rewritten file holds documents only: no junk keys from the damage.
            const QString text = QString::fromUtf8(readAll(path));
            EXPECT_TRUE(text.startsWith("[documents]\n")) << text.toStdString();
            for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts).mid(1)) {
                EXPECT_TRUE(all.contains(line.section(u'=', 0, 0))) << line.toStdString();
            }
        } else if (c.lock == Case::folder) {
            // Without a copy of the damaged file, the file is never written.
            EXPECT_EQ(readAll(path), c.bytes);
            EXPECT_EQ(printed.count("no copy of it could be made"), 1) << printed.toStdString();
        } else {
            EXPECT_EQ(printed.count("[UserDefaults] Cannot write " + path), 1)
                << printed.toStdString();
        }
    }
}

TEST(UserDefaults, ACopyAsideNeverReplacesAnEarlierOne) {
    lumadex::test::TempDir dir;
    const QString path = dir.filePath("defaults.ini");
    const QByteArray first = "[documents\nfirst=1\n";
    const QByteArray second = "[documents\nsecond=2\n";
    writeAll(path, first);
    { UserDefaults defaults(path); }
    writeAll(path, second);
    UserDefaults defaults(path);
    EXPECT_EQ(copiesAside(dir.path()),
              (QStringList{"defaults.ini.unreadable-1", "defaults.ini.unreadable-2"}));
    EXPECT_EQ(readAll(dir.filePath("defaults.ini.unreadable-1")), first);
    EXPECT_EQ(readAll(dir.filePath("defaults.ini.unreadable-2")), second);
    EXPECT_EQ(defaults.data("second"), QByteArray("2"));
    EXPECT_EQ(defaults.damagedFileCopy(), dir.filePath("defaults.ini.unreadable-2"));
}

TEST(UserDefaults, AWriteThatFailsIsReportedAndALaterOneThatWorksIsNot) {
    lumadex::test::TempDir dir;
    const QString path = dir.filePath("defaults.ini");
    UserDefaults defaults(path);
    ASSERT_TRUE(defaults.setData("a", "1").has_value());
    {
        Immutable lock(path);
        if (!lock.ok()) {
            GTEST_SKIP() << "chattr +i is not available on this file system";
        }
        EXPECT_EQ(defaults.setData("b", "2").error(), lumadex::UserDefaultsError::writeFailed);
        EXPECT_EQ(defaults.keepAside("a").error(), lumadex::UserDefaultsError::writeFailed);
    }
    // Once the file can be written again, a write says so rather than the old failure.
    EXPECT_TRUE(defaults.setData("c", "3").has_value());
    EXPECT_EQ(UserDefaults(path).data("c"), QByteArray("3"));
}
