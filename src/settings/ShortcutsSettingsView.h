#pragma once

#include "settings/SettingsSection.h"

#include <array>

class QLabel;
class QPushButton;

namespace lumadex {

class HotkeyControlProtocol;
class SettingsViewModel;
class ShortcutRecorder;

// The Shortcuts pane: the five global hot keys, each on a key cap that records a new
// combination when clicked, an explanation, and "Restore Defaults". While a row records, key
// presses in the settings window go to the recorder instead of the focused control.
class ShortcutsSettingsView : public SettingsPage {
    Q_OBJECT
public:
    ShortcutsSettingsView(SettingsViewModel& viewModel, HotkeyControlProtocol& hotkeys,
                          QWidget* parent = nullptr);
    ~ShortcutsSettingsView() override;

    ShortcutRecorder& recorder() const { return *recorder_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showBindings();

    SettingsViewModel& viewModel_;
    ShortcutRecorder* recorder_;
    std::array<QPushButton*, 5> keyCaps_{};
    std::array<QLabel*, 5> conflicts_{};
};

} // namespace lumadex
