#pragma once

#include "settings/PrivacySettingsView.h"
#include "settings/SettingsTab.h"

#include <QPointer>
#include <QToolButton>
#include <QWidget>
#include <array>

class QVBoxLayout;

namespace lumadex {

class ApplicationRelaunchProtocol;
class HotkeyControlProtocol;
class SettingsViewModel;
class UpdaterControlProtocol;

// What the panes need of the program around them.
struct SettingsWindowServices {
    HotkeyControlProtocol& hotkeys;
    UpdaterControlProtocol& updater;
    ApplicationRelaunchProtocol& relauncher;
    PatternEditorFactory makePatternEditor; // the placeholder when empty
};

// The row of five tab buttons (72 x 52 each, 2 apart), the selected one tinted.
class SettingsTabBar : public QWidget {
    Q_OBJECT
public:
    explicit SettingsTabBar(QWidget* parent = nullptr);
    void setSelectedTab(SettingsTab tab);
    QToolButton* button(SettingsTab tab) const { return buttons_[std::size_t(tab)]; }

signals:
    void tabChosen(lumadex::SettingsTab tab);

private:
    std::array<QToolButton*, 5> buttons_{};
};

// The settings window's content: the tab bar, a divider and the selected pane, the only pane
// that exists. The view model's error messages are shown as warnings from here.
class SettingsWindowView : public QWidget {
    Q_OBJECT
public:
    SettingsWindowView(SettingsViewModel& viewModel, SettingsWindowServices services,
                       QWidget* parent = nullptr);

    QWidget* currentPane() const { return pane_; }

private:
    void showPane(SettingsTab tab);
    void showError();

    SettingsViewModel& viewModel_;
    SettingsWindowServices services_;
    SettingsTabBar* tabBar_;
    QVBoxLayout* layout_;
    QPointer<QWidget> pane_;
};

} // namespace lumadex
