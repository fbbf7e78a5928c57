#pragma once

#include "settings/SettingsSection.h"

class QComboBox;
class QLabel;
class QMessageBox;

namespace lumadex {

class ApplicationRelaunchProtocol;
class SettingsViewModel;

// The General pane: launch at login, the interface language (with the "Restart Required"
// prompt after a choice), copying every capture, the default save folder and the history's
// retention limit. Plain fields are written into the view model's settings at once.
class GeneralSettingsView : public SettingsPage {
    Q_OBJECT
public:
    GeneralSettingsView(SettingsViewModel& viewModel, ApplicationRelaunchProtocol& relauncher,
                        QWidget* parent = nullptr);

    static constexpr std::array<int, 5> retentionLimits{50, 100, 200, 500, 1000};

    // "Restart Now": starts a new copy and quits; a failure is shown and this copy stays.
    void relaunchApplication();

private:
    void showSettings();
    void showRestartPrompt(bool needsRestart);

    SettingsViewModel& viewModel_;
    ApplicationRelaunchProtocol& relauncher_;
    SettingsToggleRow* launchAtLogin_;
    QComboBox* language_;
    SettingsToggleRow* autoCopy_;
    QLabel* savePath_;
    QComboBox* retention_;
    QMessageBox* restartPrompt_ = nullptr;
};

} // namespace lumadex
