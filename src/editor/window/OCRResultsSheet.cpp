#include "editor/window/OCRResultsSheet.h"

#include "ocr/OCRViewModel.h"

#include <QDialog>
#include <QVBoxLayout>

namespace lumadex {

OCRResultsSheet::OCRResultsSheet(OCRViewModel& viewModel, PanelFactory makePanel, QWidget* host)
    : QObject(host), viewModel_(viewModel), makePanel_(std::move(makePanel)), host_(host) {
    connect(&viewModel_, &OCRViewModel::showResultsPanelChanged, this, &OCRResultsSheet::sync);
    sync();
}

OCRResultsSheet::~OCRResultsSheet() {
    delete sheet_.data();
}

void OCRResultsSheet::sync() {
    const bool wanted = viewModel_.showResultsPanel() && makePanel_;
    if (wanted && !sheet_) {
        OCRViewModel* viewModel = &viewModel_;
        auto* sheet = new QDialog(host_);
        sheet->setObjectName(QStringLiteral("ocr.resultsSheet"));
        sheet->setWindowTitle(tr("OCR Results"));
        sheet->setWindowModality(Qt::WindowModal);
        sheet->setAttribute(Qt::WA_DeleteOnClose);
        auto* layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->addWidget(
            makePanel_(*viewModel, [viewModel] { viewModel->setShowResultsPanel(false); }));
        // Escape or the window's close button: the binding goes false like the panel's close.
        connect(sheet, &QDialog::finished, viewModel, [viewModel] {
            if (viewModel->showResultsPanel()) {
                viewModel->setShowResultsPanel(false);
            }
        });
        sheet_ = sheet;
        sheet->open();
    } else if (!wanted && sheet_) {
        QDialog* sheet = sheet_;
        sheet_.clear();
        sheet->close();
    }
}

} // namespace lumadex
