#pragma once

#include "model/ExportFormat.h"
#include "model/HotkeyConfig.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace lumadex {

enum class ScrollingCaptureMode { manual, automatic };

inline constexpr std::array<ScrollingCaptureMode, 2> allScrollingCaptureModes{
    ScrollingCaptureMode::manual, ScrollingCaptureMode::automatic};

std::string_view rawValue(ScrollingCaptureMode mode);
std::optional<ScrollingCaptureMode> scrollingCaptureModeFromRawValue(std::string_view raw);
QString displayName(ScrollingCaptureMode mode);

// The interface language; takes effect after a restart.
enum class AppLanguage { system, en, zhHans, ja, ko, es, fr, de, ptPT, it, ru, ar };

inline constexpr std::array<AppLanguage, 12> allAppLanguages{
    AppLanguage::system, AppLanguage::en, AppLanguage::zhHans, AppLanguage::ja,
    AppLanguage::ko,     AppLanguage::es, AppLanguage::fr,     AppLanguage::de,
    AppLanguage::ptPT,   AppLanguage::it, AppLanguage::ru,     AppLanguage::ar};

std::string_view rawValue(AppLanguage language);
std::optional<AppLanguage> appLanguageFromRawValue(std::string_view raw);
// The language's own name; only "System Default" is translated.
QString displayName(AppLanguage language);
// Nothing for the system language, the raw value otherwise.
std::optional<QString> localeIdentifier(AppLanguage language);

// Why a settings document could not be decoded at all.
enum class SettingsDecodeError { notJson, notAnObject };
// Why the settings could not be encoded.
enum class SettingsEncodeError { nonFiniteNumber };

QString message(SettingsDecodeError error);
QString message(SettingsEncodeError error);

// A placeholder of the file-name template with the description the settings window shows.
struct FileNamingPlaceholder {
    QString placeholder;
    QString description;
};

// A file created exclusively for a unique name: it did not exist and now does, empty.
struct ClaimedFile {
    QString stem;
    QString path;
};

enum class ClaimFileError { folderUnwritable };
QString message(ClaimFileError error);

// A claim that failed, with the system's own words for why ("No such file or directory", ...).
struct ClaimFileFailure {
    ClaimFileError error = ClaimFileError::folderUnwritable;
    QString reason;

    bool operator==(ClaimFileError other) const { return error == other; }
};

// The user's preferences: a plain value, read from and written back to the settings store.
struct AppSettings {
    bool launchAtLogin = false;
    AppLanguage appLanguage = AppLanguage::system;
    bool autoCopyToClipboard = true;
    QString defaultSavePath = defaultSaveDirectoryPath();
    std::int64_t historyRetentionLimit = 100;
    std::optional<QString> lastTranslationTargetLanguageIdentifier;
    ExportFormat defaultExportFormat = ExportFormat::webp;
    double defaultExportQuality = 0.85;
    QString fileNamingPattern = QStringLiteral("Lumadex_{date}_{sequence}");
    bool snapToWindowInRegionCapture = true;
    bool showMagnifierInRegionCapture = true;
    bool autoRedactOnCapture = false;
    ScrollingCaptureMode scrollingCaptureMode = ScrollingCaptureMode::manual;
    bool confirmBeforeEditing = true;
    bool autoCheckForUpdates = true;
    HotkeyConfig regionCaptureHotkey{0, CarbonModifier::control | CarbonModifier::option};
    HotkeyConfig windowCaptureHotkey{13, CarbonModifier::control | CarbonModifier::option};
    HotkeyConfig scrollingCaptureHotkey{1, CarbonModifier::control | CarbonModifier::option};
    HotkeyConfig historyHotkey{4, CarbonModifier::control | CarbonModifier::option};
    HotkeyConfig recordingHotkey{15, CarbonModifier::control | CarbonModifier::option};

    bool operator==(const AppSettings&) const = default;

    // The default settings, built once (the Desktop folder is looked up then).
    static const AppSettings& defaults();
    // The user's Desktop folder.
    static QString defaultSaveDirectoryPath();

    // The stored ranges: history limit 10 to 1000, export quality 0.1 to 1.0.
    AppSettings clamped() const;

    // Tolerant decoding: a missing or malformed member takes its default; only a document that
    // is not a JSON object fails.
    static std::expected<AppSettings, SettingsDecodeError> decode(const QByteArray& document);
    // The compact JSON document with every member (the translation target only when present).
    std::expected<QByteArray, SettingsEncodeError> encode() const;

    // File naming (template placeholders "{date}", "{time}", "{sequence}").
    static const std::vector<FileNamingPlaceholder>& fileNamingPlaceholders();
    // The sanitised file stem for a sequence number and a time stamp; never empty.
    QString expandFileNamingPattern(std::int64_t sequence, const QDateTime& date) const;
    // A stem such that folder/stem.extension does not exist according to `exists`.
    QString uniqueFileName(const QString& folder, const QString& extension, const QDateTime& date,
                           const std::function<bool(const QString&)>& exists) const;
    QString uniqueFileName(const QString& folder, const QString& extension,
                           const QDateTime& date) const;
    // Like uniqueFileName, but creates the file exclusively, so that a file that appears between
    // the check and the write is never overwritten: a taken name moves on to the next candidate.
    std::expected<ClaimedFile, ClaimFileFailure>
    claimUniqueFile(const QString& folder, const QString& extension, const QDateTime& date) const;
};

} // namespace lumadex
