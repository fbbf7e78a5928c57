// The settings store over a real INI file: load, save, ranges, unreadable documents, and a
// second process reading what the first saved.
#include "app/AppSettingsService.h"
#include "QtPrinters.h"
#include "TempDir.h"
#include "platform/UserDefaults.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using lumadex::AppSettings;
using lumadex::AppSettingsService;
using lumadex::UserDefaults;

namespace {

const QString key = QStringLiteral("com.lumadex.appSettings");

class AppSettingsStore : public testing::Test {
protected:
    lumadex::test::TempDir dir;
    UserDefaults defaults{dir.filePath("defaults.ini")};
};

} // namespace

TEST_F(AppSettingsStore, FreshInstallLoadsDefaultsAndWritesNothing) {
    AppSettingsService service(defaults);
    EXPECT_EQ(service.loadSettings(), AppSettings::defaults());
    EXPECT_FALSE(defaults.contains(key));
}

TEST_F(AppSettingsStore, SaveClampsAndALaterLoadReturnsTheCorrectedValues) {
    struct Case {
        std::int64_t limit;
        double quality;
        std::int64_t storedLimit;
        double storedQuality;
    };
    for (const Case& c : {Case{5, 0.0, 10, 0.1}, Case{5000, 1.7, 1000, 1.0}}) {
        AppSettingsService service(defaults);
        AppSettings s;
        s.historyRetentionLimit = c.limit;
        s.defaultExportQuality = c.quality;
        service.saveSettings(s);
        const auto stored = nlohmann::json::parse(defaults.data(key)->toStdString());
        EXPECT_EQ(stored["historyRetentionLimit"], c.storedLimit);
        EXPECT_DOUBLE_EQ(stored["defaultExportQuality"].get<double>(), c.storedQuality);
        EXPECT_FALSE(stored.contains("lastTranslationTargetLanguageIdentifier"));
        EXPECT_EQ(service.loadSettings().historyRetentionLimit, c.storedLimit);
        AppSettingsService fresh(defaults);
        EXPECT_DOUBLE_EQ(fresh.loadSettings().defaultExportQuality, c.storedQuality);
    }
}

TEST_F(AppSettingsStore, LoadClampsWithoutWritingBack) {
    defaults.setData(key, R"({"historyRetentionLimit":3})");
    AppSettingsService service(defaults);
    EXPECT_EQ(service.loadSettings().historyRetentionLimit, 10);
    EXPECT_EQ(defaults.data(key), QByteArray(R"({"historyRetentionLimit":3})"));
}

TEST_F(AppSettingsStore, UnreadableDocumentsLoadDefaultsAndAreKeptAside) {
    for (const char* document : {"null", "{broken", "[]"}) {
        defaults.remove(key + ".unreadable");
        defaults.setData(key, document);
        AppSettingsService service(defaults);
        EXPECT_EQ(service.loadSettings(), AppSettings::defaults()) << document;
        EXPECT_EQ(defaults.data(key + ".unreadable"), QByteArray(document));
        // Saving replaces the bad document; the copy stays.
        service.saveSettings(AppSettings::defaults());
        EXPECT_TRUE(AppSettings::decode(*defaults.data(key)).has_value());
        EXPECT_EQ(defaults.data(key + ".unreadable"), QByteArray(document));
    }
}

TEST_F(AppSettingsStore, ReadsTheStoreOnceAndSeesItsOwnSaves) {
    AppSettingsService service(defaults);
    EXPECT_EQ(service.loadSettings().historyRetentionLimit, 100);
    // A change behind the instance's back is not seen: it read the store once.
    defaults.setData(key, R"({"historyRetentionLimit":500})");
    EXPECT_EQ(service.loadSettings().historyRetentionLimit, 100);
    AppSettings s = service.loadSettings();
    s.historyRetentionLimit = 300;
    service.saveSettings(s);
    EXPECT_EQ(service.loadSettings().historyRetentionLimit, 300);
}

TEST_F(AppSettingsStore, EncodingFailureKeepsTheOldDocumentButCachesTheNewValue) {
    AppSettingsService service(defaults);
    service.saveSettings(AppSettings::defaults());
    const auto before = defaults.data(key);
    AppSettings s;
    s.defaultExportQuality = std::numeric_limits<double>::quiet_NaN();
    s.historyRetentionLimit = 77;
    service.saveSettings(s);
    EXPECT_EQ(defaults.data(key), before);
    EXPECT_EQ(service.loadSettings().historyRetentionLimit, 77);
}

TEST_F(AppSettingsStore, ASecondProcessReadsWhatTheFirstSaved) {
    const QString probe = QStringLiteral(LUMADEX_SETTINGS_PROBE);
    const QString ini = dir.filePath("shared.ini");
    QProcess writer;
    writer.start(probe, {"save", ini, "5000", "Shot {time}"});
    ASSERT_TRUE(writer.waitForFinished(30000));
    ASSERT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();

    QProcess reader;
    reader.start(probe, {"load", ini});
    ASSERT_TRUE(reader.waitForFinished(30000));
    ASSERT_EQ(reader.exitCode(), 0);
    const auto loaded = nlohmann::json::parse(reader.readAllStandardOutput().toStdString());
    EXPECT_EQ(loaded["historyRetentionLimit"], 1000);
    EXPECT_EQ(loaded["fileNamingPattern"], "Shot {time}");
}

// The launch and the shared store both read an unreadable document: the warning appears once,
// and says "kept as" only when the copy was really written.
TEST(AppSettingsStoreWarnings, AnUnreadableDocumentIsReportedOnceAndOnlyAsKeptWhenKept) {
    struct Case {
        const char* name;
        bool immutable;
    };
    for (const Case& c : {Case{"writable", false}, Case{"immutable", true}}) {
        SCOPED_TRACE(c.name);
        lumadex::test::TempDir dir;
        const QString path = dir.filePath("defaults.ini");
        { (void)UserDefaults(path).setData(key, "{broken"); }
        if (c.immutable &&
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) != 0) {
            GTEST_SKIP() << "chattr +i is not available on this file system";
        }
        testing::internal::CaptureStderr();
        {
            UserDefaults defaults(path);
            AppSettingsService launch(defaults);
            AppSettingsService shared(defaults);
            EXPECT_EQ(launch.loadSettings(), AppSettings::defaults());
            EXPECT_EQ(shared.loadSettings(), AppSettings::defaults());
        }
        QFile file(path); // the file itself: QSettings shares unwritten changes in the process
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll().contains("appSettings.unreadable="), !c.immutable);
        const QString printed = QString::fromStdString(testing::internal::GetCapturedStderr());
        if (c.immutable) {
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
        }
        EXPECT_EQ(printed.count("[AppSettingsService]"), 1) << printed.toStdString();
        EXPECT_EQ(printed.contains("kept as com.lumadex.appSettings.unreadable"), !c.immutable)
            << printed.toStdString();
        EXPECT_EQ(printed.count("[UserDefaults] Cannot write"), c.immutable ? 1 : 0)
            << printed.toStdString();
    }
}
