#pragma once

#include "batch/BatchExportOptionsView.h"
#include "batch/BatchExportResultView.h"

#include <QObject>
#include <QPointer>
#include <functional>

namespace lumadex {

class BatchProcessorViewModel;

// What the batch sheets need from the program around them.
struct BatchSheetServices {
    // The format the options sheet starts with (the settings' default export format).
    std::function<ExportFormat()> defaultFormat;
    BatchFolderChooser chooseFolder; // none: the desktop's folder panel
    // Shows a written file in the file manager; none: the platform's file reveal.
    std::function<void(const QString& path)> reveal;
};

// Presents the batch sheets on the editor window: the export options while showExportOptions
// is on, the export result (of lastExportResult) while showExportResult is on; closing a sheet
// clears its flag. "Show in Folder" reveals the first written file; nothing when none was
// written.
class BatchSheetPresenter : public QObject {
    Q_OBJECT

public:
    BatchSheetPresenter(BatchProcessorViewModel& viewModel, QWidget& host,
                        BatchSheetServices services = {});

    BatchExportOptionsView* optionsSheet() const { return options_; }
    BatchExportResultView* resultSheet() const { return result_; }

private:
    void showOptions();
    void showResult();

    BatchProcessorViewModel& viewModel_;
    QWidget& host_;
    BatchSheetServices services_;
    QPointer<BatchExportOptionsView> options_;
    QPointer<BatchExportResultView> result_;
};

} // namespace lumadex
