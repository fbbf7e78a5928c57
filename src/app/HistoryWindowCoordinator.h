#pragma once

#include "app/SingleWindowCoordinator.h"

namespace lumadex {

// Opens and owns the screenshot-history window: 820 x 600, at least 520 x 400, resizable,
// titled "Screenshot History".
class HistoryWindowCoordinator : public SingleWindowCoordinator {
    Q_OBJECT

public:
    static constexpr QSize windowSize{820, 600};
    static constexpr QSize minimumSize{520, 400};

    explicit HistoryWindowCoordinator(PolicySwitch policySwitch = {},
                                      EditorOpenQuery isEditorOpen = {}, QObject* parent = nullptr);

    // The process-wide instance, created on first use.
    static HistoryWindowCoordinator& shared();

    // Opens the history window or brings it forward.
    void showHistory() { showWindow(); }

protected:
    QString windowTitle() const override;
    // The history browser and its view model are not built yet: the window shows an empty
    // root view named "history.root" until they are. They will reload the items here when an
    // open window is shown again (refreshOpenWindow) and be released with the window.
    QWidget* makeRootView() override;
};

} // namespace lumadex
