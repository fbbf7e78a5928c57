#pragma once

#include "app/SingleWindowCoordinator.h"

#include <QPointer>

namespace lumadex {

class HistoryViewModel;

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
    // The history browser ("history.root") over a new view model on the shared store; the
    // view model goes with the window.
    QWidget* makeRootView() override;
    // An open window lists the store again before it comes forward.
    void refreshOpenWindow() override;

private:
    QPointer<HistoryViewModel> viewModel_;
};

} // namespace lumadex
