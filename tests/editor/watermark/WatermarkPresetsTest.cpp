// The saved presets in a real defaults file: what another process reads back, and what happens
// to a document that cannot be read.
#include "editor/watermark/WatermarkService.h"
#include "platform/UserDefaults.h"

#include "TempDir.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

constexpr const char* childDefaultsVariable = "LUMADEX_WATERMARK_CHILD_DEFAULTS";

WatermarkPreset preset(QString name, Date createdAt) {
    WatermarkSettings settings;
    settings.type = WatermarkType::image;
    settings.imageData = QByteArray("\x89PNG\0bytes", 10);
    settings.position = WatermarkPosition::topCenter;
    settings.textColor = {0.1, 0.2, 0.3, 0.4};
    return {QUuid::createUuid(), std::move(name), settings, createdAt};
}

// The second process of the round trip: prints what it loads, one line per preset.
TEST(WatermarkPresetsChild, PrintsTheStoredPresets) {
    const QString path = qEnvironmentVariable(childDefaultsVariable);
    if (path.isEmpty()) {
        GTEST_SKIP() << "run by WatermarkPresets.AnotherProcessReadsThemBackBitForBit";
    }
    UserDefaults defaults(path);
    for (const WatermarkPreset& p : WatermarkService(defaults).loadPresets()) {
        std::printf("PRESET %s %llu %s\n", qPrintable(p.id.toString(QUuid::WithoutBraces)),
                    static_cast<unsigned long long>(p.createdAt.bitPattern()),
                    p.settings.imageData->toBase64().constData());
    }
}

TEST(WatermarkPresets, AnotherProcessReadsThemBackBitForBit) {
    test::TempDir dir;
    const QString path = dir.filePath("defaults.ini");
    // 2^63 and above: the creation time is before 2001 (the sign bit is set).
    const QList<WatermarkPreset> saved = {preset("Now", Date{786123456.123456789}),
                                          preset("Old", Date{-31.000000000000004})};
    ASSERT_GE(saved[1].createdAt.bitPattern(), std::uint64_t{1} << 63);
    {
        UserDefaults defaults(path);
        ASSERT_TRUE(WatermarkService(defaults).savePresets(saved).has_value());
    }

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(childDefaultsVariable, path);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=WatermarkPresetsChild.PrintsTheStoredPresets"});
    ASSERT_TRUE(child.waitForFinished(60000));
    ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();

    QStringList lines;
    for (const QString& line : QString::fromUtf8(child.readAllStandardOutput()).split('\n')) {
        if (line.startsWith("PRESET ")) {
            lines.append(line.mid(7));
        }
    }
    ASSERT_EQ(lines.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(lines[i], QStringLiteral("%1 %2 %3")
                                .arg(saved[i].id.toString(QUuid::WithoutBraces))
                                .arg(saved[i].createdAt.bitPattern())
                                .arg(QString::fromLatin1(saved[i].settings.imageData->toBase64())));
    }
}

TEST(WatermarkPresets, AnUnreadableDocumentLoadsEmptyAndIsKeptAsideOnTheNextSave) {
    test::TempDir dir;
    UserDefaults defaults(dir.filePath("defaults.ini"));
    WatermarkService service(defaults);
    UserDefaults other(dir.filePath("other.ini"));
    WatermarkService good(other);
    ASSERT_TRUE(good.savePresets({preset("A", Date{1})}).has_value());
    QByteArray damaged = *other.data(WatermarkPreset::storageKey);
    damaged.replace("\"topCenter\"", "\"nowhere\"");
    ASSERT_TRUE(defaults.setData(WatermarkPreset::storageKey, damaged).has_value());

    EXPECT_TRUE(service.loadPresets().isEmpty());
    EXPECT_EQ(defaults.data(WatermarkPreset::storageKey), damaged) << "loading changes nothing";

    const WatermarkPreset fresh = preset("B", Date{2});
    ASSERT_TRUE(service.savePresets({fresh}).has_value());
    EXPECT_EQ(defaults.data(QString(WatermarkPreset::storageKey) + ".unreadable"), damaged);
    EXPECT_EQ(service.loadPresets(), QList<WatermarkPreset>{fresh});
}

TEST(WatermarkPresets, DeletingRemovesOneAndASecondDeleteIsNotFound) {
    test::TempDir dir;
    UserDefaults defaults(dir.filePath("defaults.ini"));
    WatermarkService service(defaults);
    const QList<WatermarkPreset> saved = {preset("A", Date{1}), preset("B", Date{2})};
    ASSERT_TRUE(service.savePresets(saved).has_value());

    EXPECT_TRUE(service.deletePreset(saved[0].id).has_value());
    EXPECT_EQ(service.loadPresets(), QList<WatermarkPreset>{saved[1]});
    const auto again = service.deletePreset(saved[0].id);
    ASSERT_FALSE(again.has_value());
    EXPECT_EQ(again.error().message(), "Watermark preset not found");
}

TEST(WatermarkPresets, ANonFiniteNumberFailsToEncodeAndKeepsTheStore) {
    test::TempDir dir;
    UserDefaults defaults(dir.filePath("defaults.ini"));
    WatermarkService service(defaults);
    const WatermarkPreset kept = preset("A", Date{1});
    ASSERT_TRUE(service.savePresets({kept}).has_value());
    WatermarkPreset broken = preset("B", Date{2});
    broken.settings.opacity = std::numeric_limits<double>::quiet_NaN();

    const auto saved = service.savePresets({kept, broken});
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error().message(), "Failed to encode preset data");
    EXPECT_EQ(service.loadPresets(), QList<WatermarkPreset>{kept});
}

} // namespace
} // namespace lumadex
