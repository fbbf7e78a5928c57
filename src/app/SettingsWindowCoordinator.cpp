#include "app/SettingsWindowCoordinator.h"

#include "app/AppSettingsService.h"
#include "app/update/ReleaseCheckLoader.h"
#include "editor/frames-themes/ThemeStorageService.h"
#include "platform/LaunchAtLogin.h"
#include "platform/UserDefaults.h"
#include "redaction/CustomPatternSettingsView.h"
#include "redaction/CustomPatternSettingsViewModel.h"
#include "redaction/PatternStorageService.h"
#include "settings/SettingsViewModel.h"
#include "settings/SettingsWindowView.h"

#include <QCoreApplication>

namespace lumadex {

SettingsWindowCoordinator::SettingsWindowCoordinator(PolicySwitch policySwitch,
                                                     EditorOpenQuery isEditorOpen, QObject* parent,
                                                     Stores stores)
    : SingleWindowCoordinator(
          {QStringLiteral("settingsWindow"), windowSize, windowSize, maximumSize, false},
          std::move(policySwitch), std::move(isEditorOpen), parent),
      stores_(stores),
      // The About pane opens the release-check module when the start did not.
      updater_([this]() -> UpdaterControlProtocol* {
          ReleaseCheck* check = ReleaseCheckLoader::shared().releaseCheck(
              stores_.settings->loadSettings().autoCheckForUpdates);
          return check != nullptr ? &check->updater() : nullptr;
      }),
      relauncher_(hotkeys_) {
    if (stores_.settings == nullptr) {
        stores_.settings = &AppSettingsService::shared();
    }
    if (stores_.userDefaults == nullptr) {
        stores_.userDefaults = &UserDefaults::standard();
    }
    // The themes the editor saves, listed and deleted in the settings window.
    themes_ = std::make_unique<ThemeStorageService>(*stores_.userDefaults);
    if (stores_.launchAtLogin == nullptr) {
        ownLaunchAtLogin_ = std::make_unique<LaunchAtLogin>(
            LaunchAtLogin::standardAutostartFolder(), QCoreApplication::applicationFilePath());
        stores_.launchAtLogin = ownLaunchAtLogin_.get();
    }
    // Quitting with a change still in its quiet period saves it.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        connect(app, &QCoreApplication::aboutToQuit, this, [this] {
            if (viewModel_) {
                viewModel_->flushPendingSave();
            }
        });
    }
}

SettingsWindowCoordinator::~SettingsWindowCoordinator() = default;

SettingsWindowCoordinator& SettingsWindowCoordinator::shared() {
    static auto* coordinator = new SettingsWindowCoordinator({}, {}, QCoreApplication::instance());
    return *coordinator;
}

void SettingsWindowCoordinator::showSettings(std::optional<SettingsTab> tab) {
    if (tab && viewModel_) {
        viewModel_->setSelectedTab(*tab);
    }
    requestedTab_ = tab;
    showWindow();
    requestedTab_.reset();
}

QString SettingsWindowCoordinator::windowTitle() const {
    return tr("Lumadex Settings");
}

QWidget* SettingsWindowCoordinator::makeRootView() {
    viewModel_ =
        std::make_unique<SettingsViewModel>(SettingsViewModelServices{*stores_.settings,
                                                                      *themes_,
                                                                      hotkeys_,
                                                                      *stores_.userDefaults,
                                                                      *stores_.launchAtLogin,
                                                                      {},
                                                                      nullptr});
    if (requestedTab_) {
        viewModel_->setSelectedTab(*requestedTab_);
    }
    // The Privacy pane: the pattern editor without its header or fixed size, over the custom
    // patterns of the settings' own defaults, read afresh each time the pane is built.
    UserDefaults& userDefaults = *stores_.userDefaults;
    PatternEditorFactory makePatternEditor = [&userDefaults](QWidget* parent) -> QWidget* {
        return new CustomPatternSettingsView(false, false, parent, [&userDefaults] {
            return std::make_unique<CustomPatternSettingsViewModel>(
                std::make_shared<PatternStorageService>(userDefaults));
        });
    };
    return new SettingsWindowView(*viewModel_,
                                  {hotkeys_, updater_, relauncher_, std::move(makePatternEditor)});
}

void SettingsWindowCoordinator::releaseContent() {
    if (!viewModel_) {
        return;
    }
    // A change the user made just before closing is saved now, not dropped.
    viewModel_->flushPendingSave();
    // The window's panes go on a later turn and refer to the model until then: it goes after
    // them.
    viewModel_.release()->deleteLater();
}

} // namespace lumadex
