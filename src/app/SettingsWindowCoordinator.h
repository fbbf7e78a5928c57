#pragma once

#include "app/SingleWindowCoordinator.h"

namespace lumadex {

// Opens and owns the settings window: 600 x 460 and fixed for the user (no resize control, no
// maximise; its content may grow it to at most 600 x 660), titled "Lumadex Settings".
class SettingsWindowCoordinator : public SingleWindowCoordinator {
    Q_OBJECT

public:
    static constexpr QSize windowSize{600, 460};
    static constexpr QSize maximumSize{600, 660};

    explicit SettingsWindowCoordinator(PolicySwitch policySwitch = {},
                                       EditorOpenQuery isEditorOpen = {},
                                       QObject* parent = nullptr);

    // The process-wide instance, created on first use.
    static SettingsWindowCoordinator& shared();

    // Opens the settings window or brings it forward. The settings panes are not built yet, so
    // there is no tab to choose: the tab argument arrives with them.
    void showSettings() { showWindow(); }

protected:
    QString windowTitle() const override;
    // The settings panes and their view model are not built yet: the window shows an empty
    // root view named "settings.root" until they are.
    QWidget* makeRootView() override;
};

} // namespace lumadex
