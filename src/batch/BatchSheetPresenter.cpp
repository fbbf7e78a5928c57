#include "batch/BatchSheetPresenter.h"

#include "batch/BatchExportResultView.h"
#include "batch/BatchProcessorViewModel.h"
#include "platform/FileRevealService.h"

namespace lumadex {

namespace {

// Opens the sheet window-modal on the host's window; it deletes itself once closed.
void presentSheet(QDialog& sheet) {
    sheet.setAttribute(Qt::WA_DeleteOnClose);
    sheet.setWindowModality(Qt::WindowModal);
    sheet.open();
}

} // namespace

BatchSheetPresenter::BatchSheetPresenter(BatchProcessorViewModel& viewModel, QWidget& host,
                                         BatchSheetServices services)
    : QObject(&host), viewModel_(viewModel), host_(host), services_(std::move(services)) {
    if (!services_.reveal) {
        auto* revealService = new FileRevealService(this);
        services_.reveal = [revealService](const QString& path) { revealService->reveal(path); };
    }
    connect(&viewModel_, &BatchProcessorViewModel::showExportOptionsChanged, this,
            &BatchSheetPresenter::showOptions);
    connect(&viewModel_, &BatchProcessorViewModel::showExportResultChanged, this,
            &BatchSheetPresenter::showResult);
}

void BatchSheetPresenter::showOptions() {
    if (!viewModel_.showExportOptions()) {
        // A closed sheet deletes itself later; the next request makes a fresh one.
        if (BatchExportOptionsView* sheet = options_.data()) {
            options_.clear();
            sheet->close();
        }
        return;
    }
    if (options_) {
        return;
    }
    const ExportFormat format =
        services_.defaultFormat ? services_.defaultFormat() : ExportFormat::png;
    options_ =
        new BatchExportOptionsView(viewModel_, format, services_.chooseFolder, host_.window());
    presentSheet(*options_);
}

void BatchSheetPresenter::showResult() {
    if (!viewModel_.showExportResult()) {
        if (BatchExportResultView* sheet = result_.data()) {
            result_.clear();
            sheet->close();
        }
        return;
    }
    if (result_ || !viewModel_.lastExportResult()) {
        return;
    }
    const BatchExportResult result = *viewModel_.lastExportResult();
    auto reveal = [reveal = services_.reveal, files = result.exportedURLs] {
        if (!files.isEmpty()) {
            reveal(files.front());
        }
    };
    result_ = new BatchExportResultView(result, std::move(reveal), host_.window());
    connect(result_, &QDialog::finished, &viewModel_,
            [viewModel = &viewModel_] { viewModel->setShowExportResult(false); });
    presentSheet(*result_);
}

} // namespace lumadex
