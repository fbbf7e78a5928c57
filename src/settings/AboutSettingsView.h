#pragma once

#include "settings/SettingsSection.h"

class QPushButton;

namespace lumadex {

class SettingsViewModel;
class UpdaterControlProtocol;

// The About pane: the program's name, version and build, and the updater's controls (the
// automatic-check switch, which the updater follows at once, and "Check for Updates…").
class AboutSettingsView : public SettingsPage {
    Q_OBJECT
public:
    AboutSettingsView(SettingsViewModel& viewModel, UpdaterControlProtocol& updater,
                      QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showState();

    SettingsViewModel& viewModel_;
    UpdaterControlProtocol& updater_;
    SettingsToggleRow* autoCheck_;
    QPushButton* checkNow_;
};

} // namespace lumadex
