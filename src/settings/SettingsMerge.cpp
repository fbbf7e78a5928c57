#include "settings/SettingsMerge.h"

#include <tuple>

namespace lumadex {

namespace {

// Every field of AppSettings; a new field joins this list.
constexpr auto allFields = std::make_tuple(
    &AppSettings::launchAtLogin, &AppSettings::appLanguage, &AppSettings::autoCopyToClipboard,
    &AppSettings::defaultSavePath, &AppSettings::historyRetentionLimit,
    &AppSettings::lastTranslationTargetLanguageIdentifier, &AppSettings::defaultExportFormat,
    &AppSettings::defaultExportQuality, &AppSettings::fileNamingPattern,
    &AppSettings::snapToWindowInRegionCapture, &AppSettings::showMagnifierInRegionCapture,
    &AppSettings::autoRedactOnCapture, &AppSettings::scrollingCaptureMode,
    &AppSettings::confirmBeforeEditing, &AppSettings::autoCheckForUpdates,
    &AppSettings::regionCaptureHotkey, &AppSettings::windowCaptureHotkey,
    &AppSettings::scrollingCaptureHotkey, &AppSettings::historyHotkey,
    &AppSettings::recordingHotkey);

} // namespace

AppSettings mergeEditedFields(const AppSettings& loaded, const AppSettings& edited,
                              AppSettings stored) {
    std::apply(
        [&](auto... field) {
            ((loaded.*field != edited.*field ? void(stored.*field = edited.*field) : void()), ...);
        },
        allFields);
    return stored;
}

} // namespace lumadex
