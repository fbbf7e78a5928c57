#include "settings/SettingsViewModel.h"

#include "editor/frames-themes/ThemeStorageServiceProtocol.h"
#include "model/AppSettingsServiceProtocol.h"
#include "platform/LaunchAtLogin.h"
#include "settings/HotkeyTable.h"
#include "settings/InterfaceLanguage.h"
#include "settings/SettingsHostServices.h"
#include "settings/SettingsMerge.h"

#include <cstdio>

namespace lumadex {

SettingsViewModel::SettingsViewModel(SettingsViewModelServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {
    if (services_.timer == nullptr) {
        ownTimer_ = std::make_unique<EventLoopQuietPeriodTimer>();
        services_.timer = ownTimer_.get();
    }
    if (!services_.chooseFolder) {
        services_.chooseFolder = chooseFolderWithPanel;
    }
    loaded_ = services_.settings.loadSettings();
    settings_ = loaded_;
    autoSave_ = std::make_unique<SettingsAutoSave>(
        *services_.timer, [this](const AppSettings& value) { applySettings(value); });
    cachedThemes_ = services_.themes.loadThemes();
}

SettingsViewModel::~SettingsViewModel() {
    flushPendingSave();
}

void SettingsViewModel::setSettings(const AppSettings& settings) {
    settings_ = settings;
    emit settingsChanged();
    autoSave_->valueChanged(settings_);
}

void SettingsViewModel::editSettings(const std::function<void(AppSettings&)>& edit) {
    AppSettings edited = settings_;
    edit(edited);
    setSettings(edited);
}

void SettingsViewModel::setSelectedTab(SettingsTab tab) {
    selectedTab_ = tab;
    emit selectedTabChanged(tab);
}

void SettingsViewModel::setNeedsRestart(bool needsRestart) {
    needsRestart_ = needsRestart;
    emit needsRestartChanged(needsRestart);
}

void SettingsViewModel::setErrorMessage(const QString& message) {
    errorMessage_ = message;
    emit errorMessageChanged();
}

void SettingsViewModel::flushPendingSave() {
    autoSave_->flush();
}

void SettingsViewModel::applySettings(const AppSettings& value) {
    const AppSettings merged = mergeEditedFields(loaded_, value, services_.settings.loadSettings());
    services_.settings.saveSettings(merged);
    services_.hotkeys.updateConfigs(merged);
}

void SettingsViewModel::updateLanguage(AppLanguage language) {
    editSettings([language](AppSettings& s) { s.appLanguage = language; });
    if (const auto stored = InterfaceLanguage::store(services_.userDefaults, language); !stored) {
        std::fprintf(stderr, "[SettingsViewModel] The interface language was not stored: %s\n",
                     qPrintable(stored.error()));
    }
    setNeedsRestart(true);
}

void SettingsViewModel::chooseDefaultSavePath() {
    if (const std::optional<QString> folder =
            services_.chooseFolder(tr("Select default save path"))) {
        editSettings([&](AppSettings& s) { s.defaultSavePath = *folder; });
    }
}

void SettingsViewModel::setLaunchAtLogin(bool enabled) {
    editSettings([enabled](AppSettings& s) { s.launchAtLogin = enabled; });
    if (const auto done = services_.launchAtLogin.setEnabled(enabled); !done) {
        editSettings([enabled](AppSettings& s) { s.launchAtLogin = !enabled; });
        setErrorMessage(tr("Failed to set launch at login: ") + done.error());
    }
}

void SettingsViewModel::deleteTheme(const Theme& theme) {
    if (const auto deleted = services_.themes.deleteTheme(theme.id); !deleted) {
        setErrorMessage(tr("Failed to delete preset: ") + deleted.error().message());
        return;
    }
    cachedThemes_ = services_.themes.loadThemes();
    emit cachedThemesChanged();
}

std::optional<QString> SettingsViewModel::validateHotkeyConflict(const HotkeyConfig& candidate,
                                                                 std::size_t index) const {
    for (std::size_t i = 0; i < hotkeyActions.size(); ++i) {
        if (i != index && settings_.*hotkeyActions[i].field == candidate) {
            return tr("Conflicts with \"%1\"").arg(hotkeyActionName(i));
        }
    }
    return std::nullopt;
}

void SettingsViewModel::restoreDefaultShortcuts() {
    for (const HotkeyAction& action : hotkeyActions) {
        editSettings(
            [&](AppSettings& s) { s.*action.field = AppSettings::defaults().*action.field; });
    }
}

QString SettingsViewModel::appVersion() {
    return QStringLiteral(LUMADEX_VERSION);
}

QString SettingsViewModel::buildNumber() {
    return QStringLiteral(LUMADEX_BUILD_NUMBER);
}

} // namespace lumadex
