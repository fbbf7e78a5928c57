#pragma once

#include "model/AppSettings.h"
#include "model/Theme.h"
#include "settings/FolderChooser.h"
#include "settings/SettingsAutoSave.h"
#include "settings/SettingsTab.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumadex {

class AppSettingsServiceProtocol;
class HotkeyControlProtocol;
class LaunchAtLogin;
class ThemeStorageServiceProtocol;
class UserDefaults;

// Everything the settings view model works through; tests pass doubles and a clock of their own.
struct SettingsViewModelServices {
    AppSettingsServiceProtocol& settings;
    ThemeStorageServiceProtocol& themes;
    HotkeyControlProtocol& hotkeys;
    // Where the interface language for the next start is kept.
    UserDefaults& userDefaults;
    LaunchAtLogin& launchAtLogin;
    // The folder panel by default.
    FolderChooser chooseFolder;
    // The event loop's timer by default.
    QuietPeriodTimer* timer = nullptr;
};

// The settings window's model, one per opening of the window. The panes edit its working copy
// of the settings; each change is saved 300 ms after the last one (see SettingsAutoSave), with
// only the fields this window changed written over a fresh read of the store, and the hot keys
// follow the saved value. A change still waiting when the model goes is saved then. GUI thread
// only.
class SettingsViewModel final : public QObject {
    Q_OBJECT

public:
    explicit SettingsViewModel(SettingsViewModelServices services, QObject* parent = nullptr);
    ~SettingsViewModel() override;

    const AppSettings& settings() const { return settings_; }
    // Every assignment publishes, equal or not, and enters the saving.
    void setSettings(const AppSettings& settings);
    // Changes one or more fields of the working copy as one change.
    void editSettings(const std::function<void(AppSettings&)>& edit);

    SettingsTab selectedTab() const { return selectedTab_; }
    void setSelectedTab(SettingsTab tab);

    const std::optional<QString>& errorMessage() const { return errorMessage_; }
    const std::vector<Theme>& cachedThemes() const { return cachedThemes_; }

    bool needsRestart() const { return needsRestart_; }
    void setNeedsRestart(bool needsRestart);

    // Sets the language and keeps it for the next start; asks for a restart every time.
    void updateLanguage(AppLanguage language);
    // Lets the user pick the default save folder; a cancel changes nothing.
    void chooseDefaultSavePath();
    // Writes or removes the autostart entry; a failure flips the switch back with a message.
    void setLaunchAtLogin(bool enabled);
    void deleteTheme(const Theme& theme);
    // `Conflicts with "Window Capture"` when another of the five actions (not `index`) already
    // has this binding; nothing otherwise. An index outside 0 to 4 skips no action.
    std::optional<QString> validateHotkeyConflict(const HotkeyConfig& candidate,
                                                  std::size_t index) const;
    // Puts the five default bindings back, one field after another.
    void restoreDefaultShortcuts();
    // Saves a change still inside its quiet period now.
    void flushPendingSave();

    static QString appVersion();
    static QString buildNumber();

signals:
    void settingsChanged();
    void selectedTabChanged(lumadex::SettingsTab tab);
    void errorMessageChanged();
    void cachedThemesChanged();
    void needsRestartChanged(bool needsRestart);

private:
    void applySettings(const AppSettings& value);
    void setErrorMessage(const QString& message);

    SettingsViewModelServices services_;
    std::unique_ptr<QuietPeriodTimer> ownTimer_;
    AppSettings loaded_;
    AppSettings settings_;
    SettingsTab selectedTab_ = SettingsTab::general;
    std::optional<QString> errorMessage_;
    std::vector<Theme> cachedThemes_;
    bool needsRestart_ = false;
    std::unique_ptr<SettingsAutoSave> autoSave_;
};

} // namespace lumadex
