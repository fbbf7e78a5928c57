#include "editor/window/OCRButton.h"

#include "editor/core/EditorViewModel.h"

namespace lumadex {

OCRButton::OCRButton(EditorViewModel& viewModel, QWidget* parent)
    : AnalysisButton(QStringLiteral("text.viewfinder"), parent), viewModel_(viewModel) {
    setObjectName(QStringLiteral("editor.ocr"));
    setToolTip(tr("Extract text from screenshot using OCR"));
    connect(&viewModel, &EditorViewModel::objectChanged, this, &OCRButton::refresh);
    connect(&viewModel.ocrVM(), &OCRViewModel::isScanningChanged, this, &OCRButton::refresh);
    connect(this, &QAbstractButton::clicked, this, &OCRButton::recognize);
    refresh();
}

void OCRButton::refresh() {
    const bool busy = isLoading_ || viewModel_.ocrVM().isScanning();
    setBusy(busy);
    setEnabled(!viewModel_.screenshot().isNull() && !busy);
}

void OCRButton::recognize() {
    if (!isActive() || isLoading_ || viewModel_.ocrVM().isScanning()) {
        return;
    }
    disconnect(ocrTask_);
    isLoading_ = true;
    refresh();
    viewModel_.performOCR();
    if (!viewModel_.ocrVM().isScanning()) {
        // Refused or finished at once (no screenshot, a failure reported by the view model).
        endRun();
        return;
    }
    ocrTask_ = connect(&viewModel_.ocrVM(), &OCRViewModel::isScanningChanged, this, [this] {
        if (!viewModel_.ocrVM().isScanning()) {
            endRun();
        }
    });
}

void OCRButton::endRun() {
    disconnect(ocrTask_);
    isLoading_ = false;
    refresh();
}

void OCRButton::leaveScreen() {
    endRun();
}

} // namespace lumadex
