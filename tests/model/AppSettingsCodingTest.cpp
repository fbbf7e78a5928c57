// Decoding, encoding and equality of the stored app settings.
#include "QtPrinters.h"
#include "model/AppSettings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using lumadex::AppLanguage;
using lumadex::AppSettings;
using lumadex::ExportFormat;
using lumadex::HotkeyConfig;
using lumadex::ScrollingCaptureMode;
using Json = nlohmann::ordered_json;

namespace {

AppSettings decodeOrFail(const std::string& document) {
    auto decoded = AppSettings::decode(QByteArray::fromStdString(document));
    EXPECT_TRUE(decoded.has_value()) << document;
    return decoded.value_or(AppSettings{});
}

Json encodedJson(const AppSettings& settings) {
    const auto bytes = settings.encode();
    EXPECT_TRUE(bytes.has_value());
    return Json::parse(bytes->toStdString());
}

} // namespace

TEST(AppSettingsDefaults, MatchTheDocumentedValues) {
    const AppSettings& d = AppSettings::defaults();
    EXPECT_FALSE(d.launchAtLogin);
    EXPECT_EQ(d.appLanguage, AppLanguage::system);
    EXPECT_TRUE(d.autoCopyToClipboard);
    EXPECT_EQ(d.defaultSavePath, AppSettings::defaultSaveDirectoryPath());
    EXPECT_EQ(d.historyRetentionLimit, 100);
    EXPECT_FALSE(d.lastTranslationTargetLanguageIdentifier.has_value());
    EXPECT_EQ(d.defaultExportFormat, ExportFormat::webp);
    EXPECT_DOUBLE_EQ(d.defaultExportQuality, 0.85);
    EXPECT_EQ(d.fileNamingPattern, "Lumadex_{date}_{sequence}");
    EXPECT_TRUE(d.snapToWindowInRegionCapture);
    EXPECT_TRUE(d.showMagnifierInRegionCapture);
    EXPECT_FALSE(d.autoRedactOnCapture);
    EXPECT_EQ(d.scrollingCaptureMode, ScrollingCaptureMode::manual);
    EXPECT_TRUE(d.confirmBeforeEditing);
    EXPECT_TRUE(d.autoCheckForUpdates);
    const HotkeyConfig hotkeys[] = {d.regionCaptureHotkey, d.windowCaptureHotkey,
                                    d.scrollingCaptureHotkey, d.historyHotkey, d.recordingHotkey};
    const std::int64_t codes[] = {0, 13, 1, 4, 15};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(hotkeys[i].keyCode, codes[i]);
        EXPECT_EQ(hotkeys[i].carbonModifiers, 0x1800);
    }
}

TEST(AppSettingsDefaults, DocumentHasNineteenMembersInFieldOrder) {
    const Json json = encodedJson(AppSettings::defaults());
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) {
        keys.push_back(key);
    }
    const std::vector<std::string> expected{"launchAtLogin",
                                            "appLanguage",
                                            "autoCopyToClipboard",
                                            "defaultSavePath",
                                            "historyRetentionLimit",
                                            "defaultExportFormat",
                                            "defaultExportQuality",
                                            "fileNamingPattern",
                                            "snapToWindowInRegionCapture",
                                            "showMagnifierInRegionCapture",
                                            "autoRedactOnCapture",
                                            "scrollingCaptureMode",
                                            "confirmBeforeEditing",
                                            "autoCheckForUpdates",
                                            "regionCaptureHotkey",
                                            "windowCaptureHotkey",
                                            "scrollingCaptureHotkey",
                                            "historyHotkey",
                                            "recordingHotkey"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(json["regionCaptureHotkey"], (Json{{"keyCode", 0}, {"carbonModifiers", 6144}}));
    EXPECT_EQ(json["defaultExportFormat"], "webp");
    EXPECT_EQ(json["scrollingCaptureMode"], "manual");
    EXPECT_TRUE(json["historyRetentionLimit"].is_number_integer());
    // Compact: one line, no indentation.
    EXPECT_FALSE(AppSettings::defaults().encode()->contains('\n'));
}

struct DecodeCase {
    const char* name;
    std::string document;
    std::function<void(const AppSettings&)> check;
};

void PrintTo(const DecodeCase& c, std::ostream* out) {
    *out << c.name;
}

class AppSettingsTolerantDecode : public testing::TestWithParam<DecodeCase> {};

TEST_P(AppSettingsTolerantDecode, KeepsGoodMembersAndDefaultsTheRest) {
    GetParam().check(decodeOrFail(GetParam().document));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AppSettingsTolerantDecode,
    testing::Values(
        DecodeCase{"EmptyObject", "{}",
                   [](const AppSettings& s) { EXPECT_EQ(s, AppSettings::defaults()); }},
        DecodeCase{"UnknownLanguageKeepsOtherFields",
                   R"({"appLanguage":"pt-BR","launchAtLogin":true,"historyRetentionLimit":42})",
                   [](const AppSettings& s) {
                       EXPECT_EQ(s.appLanguage, AppLanguage::system);
                       EXPECT_TRUE(s.launchAtLogin);
                       EXPECT_EQ(s.historyRetentionLimit, 42);
                   }},
        DecodeCase{"TextWhereANumberBelongs", R"({"historyRetentionLimit":"200"})",
                   [](const AppSettings& s) { EXPECT_EQ(s.historyRetentionLimit, 100); }},
        DecodeCase{"OutOfRangeIsNotClampedByTheDecoder",
                   R"({"historyRetentionLimit":5000,"defaultExportQuality":0})",
                   [](const AppSettings& s) {
                       EXPECT_EQ(s.historyRetentionLimit, 5000);
                       EXPECT_EQ(s.defaultExportQuality, 0.0);
                   }},
        DecodeCase{"WrongTypes",
                   R"({"launchAtLogin":1,"confirmBeforeEditing":"false","defaultSavePath":7,
                       "defaultExportQuality":"0.5","defaultExportFormat":"gif",
                       "scrollingCaptureMode":"auto","fileNamingPattern":null})",
                   [](const AppSettings& s) {
                       EXPECT_FALSE(s.launchAtLogin);
                       EXPECT_TRUE(s.confirmBeforeEditing);
                       EXPECT_EQ(s.defaultSavePath, AppSettings::defaultSaveDirectoryPath());
                       EXPECT_DOUBLE_EQ(s.defaultExportQuality, 0.85);
                       EXPECT_EQ(s.defaultExportFormat, ExportFormat::webp);
                       EXPECT_EQ(s.scrollingCaptureMode, ScrollingCaptureMode::automatic);
                       EXPECT_EQ(s.fileNamingPattern, "Lumadex_{date}_{sequence}");
                   }},
        DecodeCase{"HotkeyWithOnlyKeyCodeFallsBackAsAWhole",
                   R"({"regionCaptureHotkey":{"keyCode":7},
                       "windowCaptureHotkey":{"keyCode":9,"carbonModifiers":"x"},
                       "historyHotkey":{"keyCode":49,"carbonModifiers":256}})",
                   [](const AppSettings& s) {
                       EXPECT_EQ(s.regionCaptureHotkey, (HotkeyConfig{0, 0x1800}));
                       EXPECT_EQ(s.windowCaptureHotkey, (HotkeyConfig{13, 0x1800}));
                       EXPECT_EQ(s.historyHotkey, (HotkeyConfig{49, 0x100}));
                   }},
        DecodeCase{"TranslationTarget", R"({"lastTranslationTargetLanguageIdentifier":"de"})",
                   [](const AppSettings& s) {
                       EXPECT_EQ(s.lastTranslationTargetLanguageIdentifier, "de");
                   }},
        DecodeCase{"TranslationTargetOfWrongTypeIsAbsent",
                   R"({"lastTranslationTargetLanguageIdentifier":3})",
                   [](const AppSettings& s) {
                       EXPECT_FALSE(s.lastTranslationTargetLanguageIdentifier.has_value());
                   }},
        DecodeCase{"UnknownKeysIgnored", R"({"somethingNew":[1,2],"appLanguage":"zh-Hans"})",
                   [](const AppSettings& s) { EXPECT_EQ(s.appLanguage, AppLanguage::zhHans); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AppSettingsDecode, FailsOnlyForDocumentsThatAreNotObjects) {
    for (const char* document : {"null", "[1]", "\"text\"", "42"}) {
        EXPECT_EQ(AppSettings::decode(document).error(), lumadex::SettingsDecodeError::notAnObject)
            << document;
    }
    for (const char* document : {"", "{", "not json"}) {
        EXPECT_EQ(AppSettings::decode(document).error(), lumadex::SettingsDecodeError::notJson)
            << document;
    }
}

TEST(AppSettingsEncode, RoundTripsEveryField) {
    AppSettings s;
    s.launchAtLogin = true;
    s.appLanguage = AppLanguage::ptPT;
    s.autoCopyToClipboard = false;
    s.defaultSavePath = QStringLiteral("/tmp/Bilder \"neu\"");
    s.historyRetentionLimit = 250;
    s.lastTranslationTargetLanguageIdentifier = QStringLiteral("ja");
    s.defaultExportFormat = ExportFormat::jpeg;
    s.defaultExportQuality = 0.5;
    s.fileNamingPattern = QStringLiteral("Shot {time}");
    s.snapToWindowInRegionCapture = false;
    s.showMagnifierInRegionCapture = false;
    s.autoRedactOnCapture = true;
    s.scrollingCaptureMode = ScrollingCaptureMode::automatic;
    s.confirmBeforeEditing = false;
    s.autoCheckForUpdates = false;
    s.recordingHotkey = HotkeyConfig{122, 0x300};
    EXPECT_EQ(decodeOrFail(s.encode()->toStdString()), s);
    EXPECT_EQ(encodedJson(s)["appLanguage"], "pt-PT");
    EXPECT_EQ(encodedJson(s)["scrollingCaptureMode"], "auto");
}

TEST(AppSettingsEncode, NonFiniteQualityFails) {
    AppSettings s;
    s.defaultExportQuality = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(s.encode().has_value());
}

TEST(AppSettingsEquality, ComparesQualityExactly) {
    AppSettings a;
    AppSettings b;
    b.defaultExportQuality = 0.8500001;
    EXPECT_NE(a, b);
    b.defaultExportQuality = 0.85;
    EXPECT_EQ(a, b);
}

TEST(AppSettingsClamp, BringsRangedValuesToTheNearestBound) {
    struct Case {
        std::int64_t limit;
        double quality;
        std::int64_t expectedLimit;
        double expectedQuality;
    };
    for (const Case& c : {Case{5, 0.0, 10, 0.1}, Case{5000, 1.7, 1000, 1.0},
                          Case{500, 0.5, 500, 0.5}, Case{-3, -1, 10, 0.1}}) {
        AppSettings s;
        s.historyRetentionLimit = c.limit;
        s.defaultExportQuality = c.quality;
        const AppSettings clamped = s.clamped();
        EXPECT_EQ(clamped.historyRetentionLimit, c.expectedLimit);
        EXPECT_DOUBLE_EQ(clamped.defaultExportQuality, c.expectedQuality);
    }
}

TEST(AppLanguageTable, RawValuesNamesAndLocales) {
    EXPECT_EQ(lumadex::allAppLanguages.size(), 12u);
    EXPECT_EQ(lumadex::displayName(AppLanguage::system), "System Default");
    EXPECT_EQ(lumadex::displayName(AppLanguage::zhHans), QString::fromUtf8("简体中文"));
    EXPECT_EQ(lumadex::localeIdentifier(AppLanguage::system), std::nullopt);
    EXPECT_EQ(lumadex::localeIdentifier(AppLanguage::ptPT), QStringLiteral("pt-PT"));
    for (AppLanguage language : lumadex::allAppLanguages) {
        EXPECT_EQ(lumadex::appLanguageFromRawValue(lumadex::rawValue(language)), language);
    }
    EXPECT_EQ(lumadex::displayName(ScrollingCaptureMode::automatic), "Auto scroll");
    EXPECT_EQ(lumadex::displayName(ScrollingCaptureMode::manual), "Manual scroll");
}
