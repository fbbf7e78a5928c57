#include "editor/window/AutoRedactButton.h"

#include "editor/core/EditorViewModel.h"

namespace lumadex {

AutoRedactButton::AutoRedactButton(EditorViewModel& viewModel, QWidget* parent)
    : AnalysisButton(QStringLiteral("eye.slash.fill"), parent), viewModel_(viewModel) {
    setToolTip(tr("Auto-detect and blur sensitive information (emails, credit cards, IPs, API "
                  "keys, phone numbers)"));
    connect(&viewModel, &EditorViewModel::objectChanged, this, &AutoRedactButton::refresh);
    connect(this, &QAbstractButton::clicked, this, &AutoRedactButton::redact);
    refresh();
}

void AutoRedactButton::refresh() {
    const bool busy = viewModel_.isScanning();
    setBusy(busy);
    setEnabled(!viewModel_.screenshot().isNull() && !busy);
}

void AutoRedactButton::redact() {
    if (!isActive() || viewModel_.isScanning()) {
        return;
    }
    // The work and its outcome belong to the view model; nothing here waits on it.
    viewModel_.autoRedact();
}

} // namespace lumadex
