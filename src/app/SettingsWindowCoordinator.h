#pragma once

#include "app/SettingsWindowHost.h"
#include "app/SingleWindowCoordinator.h"
#include "settings/PrivacySettingsView.h"
#include "settings/SettingsTab.h"

#include <memory>
#include <optional>

namespace lumadex {

class AppSettingsServiceProtocol;
class LaunchAtLogin;
class ThemeStorageServiceProtocol;
class SettingsViewModel;
class UserDefaults;

// What the settings window works on; the program's own stores where none is given.
struct SettingsWindowStores {
    AppSettingsServiceProtocol* settings = nullptr;
    UserDefaults* userDefaults = nullptr;
    LaunchAtLogin* launchAtLogin = nullptr;
};

// Opens and owns the settings window: 600 x 460 and fixed for the user (no resize control, no
// maximise; its content may grow it to at most 600 x 660), titled "Lumadex Settings". Each
// opening builds a new SettingsViewModel over the shared settings; closing the window or
// quitting the program saves a change still waiting to be saved.
class SettingsWindowCoordinator : public SingleWindowCoordinator {
    Q_OBJECT

public:
    static constexpr QSize windowSize{600, 460};
    static constexpr QSize maximumSize{600, 660};

    using Stores = SettingsWindowStores;

    explicit SettingsWindowCoordinator(PolicySwitch policySwitch = {},
                                       EditorOpenQuery isEditorOpen = {}, QObject* parent = nullptr,
                                       Stores stores = {});
    ~SettingsWindowCoordinator() override;

    // The process-wide instance, created on first use.
    static SettingsWindowCoordinator& shared();

    // Opens the settings window or brings it forward; a given tab is selected, also on an
    // open window.
    void showSettings(std::optional<SettingsTab> tab = std::nullopt);

    // The launch hands over the hot-key manager once it has built it.
    void setHotkeyManager(HotkeyManager* manager) { hotkeys_.setManager(manager); }

    SettingsViewModel* viewModel() const { return viewModel_.get(); }

protected:
    QString windowTitle() const override;
    QWidget* makeRootView() override;
    void releaseContent() override;

private:
    Stores stores_;
    HotkeyManagerControl hotkeys_;
    ModuleUpdaterControl updater_;
    ProgramRelauncher relauncher_;
    std::unique_ptr<LaunchAtLogin> ownLaunchAtLogin_;
    std::unique_ptr<ThemeStorageServiceProtocol> themes_;
    std::unique_ptr<SettingsViewModel> viewModel_;
    std::optional<SettingsTab> requestedTab_;
};

} // namespace lumadex
