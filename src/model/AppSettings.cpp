#include "model/AppSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace lumadex {

using Json = nlohmann::ordered_json;

namespace {

struct LanguageEntry {
    AppLanguage language;
    std::string_view raw;
    const char* ownName; // shown unchanged in every interface language
};

constexpr LanguageEntry languageTable[] = {
    {AppLanguage::system, "system", nullptr},
    {AppLanguage::en, "en", "English"},
    {AppLanguage::zhHans, "zh-Hans", "简体中文"},
    {AppLanguage::ja, "ja", "日本語"},
    {AppLanguage::ko, "ko", "한국어"},
    {AppLanguage::es, "es", "Español"},
    {AppLanguage::fr, "fr", "Français"},
    {AppLanguage::de, "de", "Deutsch"},
    {AppLanguage::ptPT, "pt-PT", "Português"},
    {AppLanguage::it, "it", "Italiano"},
    {AppLanguage::ru, "ru", "Русский"},
    {AppLanguage::ar, "ar", "العربية"},
};

const LanguageEntry& entryFor(AppLanguage language) {
    return *std::find_if(std::begin(languageTable), std::end(languageTable),
                         [&](const LanguageEntry& e) { return e.language == language; });
}

QString fromStd(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toStd(const QString& text) {
    return text.toUtf8().toStdString();
}

// Each reader leaves `field` unchanged (at its default) when the member is missing or malformed.
void readBool(const Json& object, const char* key, bool& field) {
    const auto it = object.find(key);
    if (it != object.end() && it->is_boolean()) {
        field = it->get<bool>();
    }
}

void readString(const Json& object, const char* key, QString& field) {
    const auto it = object.find(key);
    if (it != object.end() && it->is_string()) {
        field = fromStd(it->get<std::string>());
    }
}

std::optional<std::int64_t> integerValue(const Json& value) {
    if (value.is_number_integer()) {
        if (value.is_number_unsigned() &&
            value.get<std::uint64_t>() >
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return std::nullopt;
        }
        return value.get<std::int64_t>();
    }
    if (value.is_number_float()) {
        // A number written with a fraction counts only when it is a whole number in range.
        const double number = value.get<double>();
        if (std::trunc(number) == number && number >= -9.2233720368547758e18 &&
            number < 9.2233720368547758e18) {
            return static_cast<std::int64_t>(number);
        }
    }
    return std::nullopt;
}

void readInteger(const Json& object, const char* key, std::int64_t& field) {
    const auto it = object.find(key);
    if (it == object.end()) {
        return;
    }
    if (const auto value = integerValue(*it)) {
        field = *value;
    }
}

void readDouble(const Json& object, const char* key, double& field) {
    const auto it = object.find(key);
    if (it != object.end() && it->is_number()) {
        field = it->get<double>();
    }
}

template <typename Enum, typename Parse>
void readEnum(const Json& object, const char* key, Enum& field, Parse parse) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) {
        return;
    }
    if (const auto value = parse(it->get<std::string>())) {
        field = *value;
    }
}

// A hot key replaces its default only as a whole: both members present and whole numbers.
void readHotkey(const Json& object, const char* key, HotkeyConfig& field) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_object()) {
        return;
    }
    const auto code = it->find("keyCode");
    const auto modifiers = it->find("carbonModifiers");
    if (code == it->end() || modifiers == it->end()) {
        return;
    }
    const auto codeValue = integerValue(*code);
    const auto modifierValue = integerValue(*modifiers);
    if (codeValue && modifierValue) {
        field = HotkeyConfig{*codeValue, *modifierValue};
    }
}

Json hotkeyJson(const HotkeyConfig& hotkey) {
    return Json{{"keyCode", hotkey.keyCode}, {"carbonModifiers", hotkey.carbonModifiers}};
}

} // namespace

std::string_view rawValue(ScrollingCaptureMode mode) {
    return mode == ScrollingCaptureMode::automatic ? "auto" : "manual";
}

std::optional<ScrollingCaptureMode> scrollingCaptureModeFromRawValue(std::string_view raw) {
    for (ScrollingCaptureMode mode : allScrollingCaptureModes) {
        if (rawValue(mode) == raw) {
            return mode;
        }
    }
    return std::nullopt;
}

QString displayName(ScrollingCaptureMode mode) {
    return mode == ScrollingCaptureMode::automatic
               ? QCoreApplication::translate("ScrollingCaptureMode", "Auto scroll")
               : QCoreApplication::translate("ScrollingCaptureMode", "Manual scroll");
}

std::string_view rawValue(AppLanguage language) {
    return entryFor(language).raw;
}

std::optional<AppLanguage> appLanguageFromRawValue(std::string_view raw) {
    for (const LanguageEntry& entry : languageTable) {
        if (entry.raw == raw) {
            return entry.language;
        }
    }
    return std::nullopt;
}

QString displayName(AppLanguage language) {
    const LanguageEntry& entry = entryFor(language);
    if (entry.ownName == nullptr) {
        return QCoreApplication::translate("AppLanguage", "System Default");
    }
    return QString::fromUtf8(entry.ownName);
}

std::optional<QString> localeIdentifier(AppLanguage language) {
    if (language == AppLanguage::system) {
        return std::nullopt;
    }
    const std::string_view raw = rawValue(language);
    return QString::fromLatin1(raw.data(), static_cast<qsizetype>(raw.size()));
}

QString message(SettingsDecodeError error) {
    switch (error) {
    case SettingsDecodeError::notJson:
        return QStringLiteral("The settings document is not valid JSON.");
    case SettingsDecodeError::notAnObject:
        return QStringLiteral("The settings document is not a JSON object.");
    }
    return {};
}

QString message(SettingsEncodeError error) {
    switch (error) {
    case SettingsEncodeError::nonFiniteNumber:
        return QStringLiteral("The settings hold a number that JSON cannot represent.");
    }
    return {};
}

QString AppSettings::defaultSaveDirectoryPath() {
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty()) {
        return desktop;
    }
    return QDir::homePath() + QStringLiteral("/Desktop");
}

const AppSettings& AppSettings::defaults() {
    static const AppSettings settings;
    return settings;
}

AppSettings AppSettings::clamped() const {
    AppSettings result = *this;
    result.historyRetentionLimit = std::clamp<std::int64_t>(historyRetentionLimit, 10, 1000);
    // NaN cannot come from JSON; a NaN set in code stays NaN and fails encoding instead of
    // being stored as something it never was.
    result.defaultExportQuality = std::clamp(defaultExportQuality, 0.1, 1.0);
    return result;
}

std::expected<AppSettings, SettingsDecodeError> AppSettings::decode(const QByteArray& document) {
    const Json json = Json::parse(document.begin(), document.end(), nullptr, false);
    if (json.is_discarded()) {
        return std::unexpected(SettingsDecodeError::notJson);
    }
    if (!json.is_object()) {
        return std::unexpected(SettingsDecodeError::notAnObject);
    }
    AppSettings s;
    readBool(json, "launchAtLogin", s.launchAtLogin);
    readEnum(json, "appLanguage", s.appLanguage, appLanguageFromRawValue);
    readBool(json, "autoCopyToClipboard", s.autoCopyToClipboard);
    readString(json, "defaultSavePath", s.defaultSavePath);
    readInteger(json, "historyRetentionLimit", s.historyRetentionLimit);
    if (const auto it = json.find("lastTranslationTargetLanguageIdentifier");
        it != json.end() && it->is_string()) {
        s.lastTranslationTargetLanguageIdentifier = fromStd(it->get<std::string>());
    }
    readEnum(json, "defaultExportFormat", s.defaultExportFormat, exportFormatFromRawValue);
    readDouble(json, "defaultExportQuality", s.defaultExportQuality);
    readString(json, "fileNamingPattern", s.fileNamingPattern);
    readBool(json, "snapToWindowInRegionCapture", s.snapToWindowInRegionCapture);
    readBool(json, "showMagnifierInRegionCapture", s.showMagnifierInRegionCapture);
    readBool(json, "autoRedactOnCapture", s.autoRedactOnCapture);
    readEnum(json, "scrollingCaptureMode", s.scrollingCaptureMode,
             scrollingCaptureModeFromRawValue);
    readBool(json, "confirmBeforeEditing", s.confirmBeforeEditing);
    readBool(json, "autoCheckForUpdates", s.autoCheckForUpdates);
    readHotkey(json, "regionCaptureHotkey", s.regionCaptureHotkey);
    readHotkey(json, "windowCaptureHotkey", s.windowCaptureHotkey);
    readHotkey(json, "scrollingCaptureHotkey", s.scrollingCaptureHotkey);
    readHotkey(json, "historyHotkey", s.historyHotkey);
    readHotkey(json, "recordingHotkey", s.recordingHotkey);
    return s;
}

std::expected<QByteArray, SettingsEncodeError> AppSettings::encode() const {
    if (!std::isfinite(defaultExportQuality)) {
        return std::unexpected(SettingsEncodeError::nonFiniteNumber);
    }
    Json json = Json::object();
    json["launchAtLogin"] = launchAtLogin;
    json["appLanguage"] = rawValue(appLanguage);
    json["autoCopyToClipboard"] = autoCopyToClipboard;
    json["defaultSavePath"] = toStd(defaultSavePath);
    json["historyRetentionLimit"] = historyRetentionLimit;
    if (lastTranslationTargetLanguageIdentifier) {
        json["lastTranslationTargetLanguageIdentifier"] =
            toStd(*lastTranslationTargetLanguageIdentifier);
    }
    json["defaultExportFormat"] = rawValue(defaultExportFormat);
    json["defaultExportQuality"] = defaultExportQuality;
    json["fileNamingPattern"] = toStd(fileNamingPattern);
    json["snapToWindowInRegionCapture"] = snapToWindowInRegionCapture;
    json["showMagnifierInRegionCapture"] = showMagnifierInRegionCapture;
    json["autoRedactOnCapture"] = autoRedactOnCapture;
    json["scrollingCaptureMode"] = rawValue(scrollingCaptureMode);
    json["confirmBeforeEditing"] = confirmBeforeEditing;
    json["autoCheckForUpdates"] = autoCheckForUpdates;
    json["regionCaptureHotkey"] = hotkeyJson(regionCaptureHotkey);
    json["windowCaptureHotkey"] = hotkeyJson(windowCaptureHotkey);
    json["scrollingCaptureHotkey"] = hotkeyJson(scrollingCaptureHotkey);
    json["historyHotkey"] = hotkeyJson(historyHotkey);
    json["recordingHotkey"] = hotkeyJson(recordingHotkey);
    // Replace invalid UTF-8 in paths rather than failing: the rest of the document still saves.
    return QByteArray::fromStdString(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

} // namespace lumadex
