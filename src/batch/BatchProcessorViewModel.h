#pragma once

#include "batch/BatchModels.h"
#include "batch/BatchProcessorServiceProtocol.h"

#include <QFuture>
#include <QObject>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class QKeyEvent;

namespace lumadex {

class UserDefaults;

// How far a run has got: the 1-based number of the image being worked on, of `total`.
struct BatchProgress {
    int current = 0;
    int total = 0;
    bool operator==(const BatchProgress&) const = default;
};

// The editor's batch mode: the queue of images that take one style and one watermark and are
// exported together. Mirrors the service's queue (every change is made there first), keeps the
// selection the editor shows, remembers the last export folder and reports each operation as a
// short text. GUI thread only. Queue edits are refused while an export runs.
class BatchProcessorViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(std::vector<BatchItem> items READ items WRITE setItems NOTIFY itemsChanged)
    Q_PROPERTY(
        int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool isExporting READ isExporting WRITE setIsExporting NOTIFY isExportingChanged)
    Q_PROPERTY(BatchProgress exportProgress READ exportProgress WRITE setExportProgress NOTIFY
                   exportProgressChanged)
    Q_PROPERTY(std::optional<QString> lastExportDirectory READ lastExportDirectory WRITE
                   setLastExportDirectory NOTIFY lastExportDirectoryChanged)
    Q_PROPERTY(bool isBatchMode READ isBatchMode WRITE setIsBatchMode NOTIFY isBatchModeChanged)
    Q_PROPERTY(std::optional<QString> errorMessage READ errorMessage WRITE setErrorMessage NOTIFY
                   errorMessageChanged)
    Q_PROPERTY(std::optional<QString> successMessage READ successMessage WRITE setSuccessMessage
                   NOTIFY successMessageChanged)
    Q_PROPERTY(std::optional<BatchExportResult> lastExportResult READ lastExportResult WRITE
                   setLastExportResult NOTIFY lastExportResultChanged)
    Q_PROPERTY(bool showExportOptions READ showExportOptions WRITE setShowExportOptions NOTIFY
                   showExportOptionsChanged)
    Q_PROPERTY(bool showExportResult READ showExportResult WRITE setShowExportResult NOTIFY
                   showExportResultChanged)
    Q_PROPERTY(bool isPerformingOCR READ isPerformingOCR NOTIFY isPerformingOCRChanged)
    Q_PROPERTY(BatchProgress ocrProgress READ ocrProgress NOTIFY ocrProgressChanged)

public:
    // The user-defaults key of the last export folder's path.
    static constexpr const char* lastExportDirectoryKey = "BatchProcessor.lastExportDirectory";

    // Over the standard user defaults; the default service is made on first use.
    explicit BatchProcessorViewModel(QObject* parent = nullptr);
    BatchProcessorViewModel(std::shared_ptr<BatchProcessorServiceProtocol> service,
                            UserDefaults& userDefaults, QObject* parent = nullptr);
    ~BatchProcessorViewModel() override;

    const std::vector<BatchItem>& items() const { return items_; }
    int selectedIndex() const { return selectedIndex_; }
    bool isExporting() const { return isExporting_; }
    BatchProgress exportProgress() const { return exportProgress_; }
    const std::optional<QString>& lastExportDirectory() const { return lastExportDirectory_; }
    bool isBatchMode() const { return isBatchMode_; }
    const std::optional<QString>& errorMessage() const { return errorMessage_; }
    const std::optional<QString>& successMessage() const { return successMessage_; }
    const std::optional<BatchExportResult>& lastExportResult() const { return lastExportResult_; }
    bool showExportOptions() const { return showExportOptions_; }
    bool showExportResult() const { return showExportResult_; }
    bool isPerformingOCR() const { return isPerformingOCR_; }
    BatchProgress ocrProgress() const { return ocrProgress_; }
    BatchProcessorServiceProtocol& batchService();

    void setItems(std::vector<BatchItem> value);
    void setSelectedIndex(int value);
    void setIsExporting(bool value);
    void setExportProgress(BatchProgress value);
    // A folder is stored under lastExportDirectoryKey at once; none stores nothing.
    void setLastExportDirectory(std::optional<QString> value);
    void setIsBatchMode(bool value);
    void setErrorMessage(std::optional<QString> value);
    void setSuccessMessage(std::optional<QString> value);
    void setLastExportResult(std::optional<BatchExportResult> value);
    void setShowExportOptions(bool value);
    void setShowExportResult(bool value);

    // The item at selectedIndex, none when the index lies outside the queue.
    std::optional<BatchItem> selectedItem() const;
    bool canSelectNext() const;
    bool canSelectPrevious() const { return selectedIndex_ > 0; }
    void selectNext();
    void selectPrevious();

    // Loads the files off the GUI thread, then appends those that loaded in one change; the
    // first of them is selected when the queue was empty, and two or more queued items turn
    // batch mode on. Reports "Added n image(s) to queue" and "Failed to add images: " with the
    // files that did not load, or the service's message when no file loaded. The future ends on the
    // GUI thread (cancelled when the view model goes first).
    QFuture<void> addImages(const QStringList& paths);
    // The file types the add-files panel offers: PNG, JPEG, HEIC, TIFF, BMP, GIF.
    static QStringList addImagesNameFilters();
    void removeItem(int index);
    // `destination` is an insertion offset counted before the move; the selection follows the
    // items.
    void moveItem(int source, int destination);
    void applyStyleToAll(const EditorStyleSettings& style);
    void applyWatermarkToAll(const std::optional<WatermarkSettings>& watermark);
    // In batch mode and not exporting, the left and right arrows (key codes 123 and 124) move
    // the selection and are used even at the ends of the queue; true when the key was used.
    bool handleKeyDown(const QKeyEvent& event);

    // Exports the queue; the outcome becomes the last result, the flags and a report text, and
    // a run that produced a result presents the result sheet.
    QFuture<void> exportAll(const QString& directory, ExportFormat format, const QString& pattern);
    // Asks the running export to stop before its next image.
    void cancelExport();
    // What the export reports before each image, applied on the GUI thread.
    void handleExportProgress(int current, int total);

signals:
    void itemsChanged();
    void selectedIndexChanged();
    void isExportingChanged();
    void exportProgressChanged();
    void lastExportDirectoryChanged();
    void isBatchModeChanged();
    void errorMessageChanged();
    void successMessageChanged();
    void lastExportResultChanged();
    void showExportOptionsChanged();
    void showExportResultChanged();
    void isPerformingOCRChanged();
    void ocrProgressChanged();

private:
    void applyExportOutcome(const BatchExportOutcome& outcome);

    std::vector<BatchItem> items_;
    int selectedIndex_ = 0;
    bool isExporting_ = false;
    BatchProgress exportProgress_;
    std::optional<QString> lastExportDirectory_;
    bool isBatchMode_ = false;
    std::optional<QString> errorMessage_;
    std::optional<QString> successMessage_;
    std::optional<BatchExportResult> lastExportResult_;
    bool showExportOptions_ = false;
    bool showExportResult_ = false;
    bool isPerformingOCR_ = false;
    BatchProgress ocrProgress_;
    std::shared_ptr<BatchProcessorServiceProtocol> batchService_;
    UserDefaults& userDefaults_;
};

} // namespace lumadex
