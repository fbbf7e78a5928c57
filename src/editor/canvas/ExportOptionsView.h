#pragma once

#include "editor/canvas/ExportState.h"
#include "model/ExportFormat.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QStackedWidget;

namespace lumadex {

class AppSettingsServiceProtocol;
class EditorViewModel;

// What the save dialog is opened with.
struct SaveDialogRequest {
    QString directory;    // the settings' default save folder
    QString proposedName; // unique in that folder, with the extension
    QString nameFilter;   // one filter, for the chosen format
    QString extension;    // "png", "jpeg" or "webp"
};

// What the sheet needs besides the editor. settings is required; the others default to the
// real save dialog and the desktop's file reveal.
struct ExportSheetServices {
    AppSettingsServiceProtocol* settings = nullptr;
    // The chosen path, or none when the user cancelled.
    std::function<std::optional<QString>(QWidget* window, const SaveDialogRequest&)> chooseFile;
    std::function<void(const QString& path)> reveal;
};

// How an export ended: success with the written file, or failure with the error's text. The
// editor tells a failure to the user ("Export failed: " and the text).
using ExportOutcome = std::function<void(const ExportState&)>;

// The export options sheet: the format (PNG, JPEG, WebP, starting from the settings' default
// and never written back), the pixel size of the result and an estimate of the file size, and
// the exporting, success and failure layouts. Export (Ctrl+Return) closes the sheet and, 0.1 s
// later, asks where to save, has the editor write the file and reveals it; Escape cancels. The
// export runs to its end even though the sheet is closed; the sheet then deletes itself.
class ExportOptionsView : public QDialog {
    Q_OBJECT

public:
    ExportOptionsView(EditorViewModel& editor, QWidget* window, ExportSheetServices services,
                      ExportOutcome outcome);
    ~ExportOptionsView() override;

    // Opens the sheet window-modal on the editor window; it deletes itself when done.
    static ExportOptionsView* present(EditorViewModel& editor, QWidget* window,
                                      ExportSheetServices services, ExportOutcome outcome);

    ExportFormat selectedFormat() const { return selectedFormat_; }
    void setSelectedFormat(ExportFormat format);
    const ExportState& exportState() const { return exportState_; }
    void setExportState(ExportState state);

    // The Export button: closes the sheet and opens the save dialog 0.1 s later.
    void startExport();
    // Asks for the destination and starts the export there.
    void showSavePanel();
    // Exports to `path` (none: the dialog was cancelled, nothing happens).
    void performExport(const std::optional<QString>& path);

    QString pixelSizeText() const;
    QString estimatedFileSize() const;

signals:
    // The export ended (after the outcome was reported).
    void exportFinished();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildForm();
    QWidget* buildExporting();
    QWidget* buildSuccess();
    QWidget* buildFailure();
    void refreshInfo();
    void closeSheet();
    void finishIfDone();

    EditorViewModel& editor_;
    QPointer<QWidget> window_;
    ExportSheetServices services_;
    ExportOutcome outcome_;
    ExportFormat selectedFormat_;
    ExportState exportState_;
    bool exportRunning_ = false;
    bool savePanelPending_ = false;
    bool deletesWhenDone_ = false; // presented: gone once closed and done

    QStackedWidget* pages_ = nullptr;
    QButtonGroup* formats_ = nullptr;
    QLabel* pixelSize_ = nullptr;
    QLabel* estimate_ = nullptr;
    QLabel* fileName_ = nullptr;
    QLabel* failureMessage_ = nullptr;
};

} // namespace lumadex
