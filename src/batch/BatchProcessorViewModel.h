#pragma once

#include "model/EditorStyleSettings.h"
#include "model/WatermarkSettings.h"

#include <QFuture>
#include <QImage>
#include <QObject>
#include <QStringList>
#include <QUuid>
#include <optional>
#include <vector>

class QKeyEvent;

namespace lumadex {

// One queued image with the style and watermark it is to be exported with.
struct BatchItem {
    QUuid id;
    QImage image;
    std::optional<EditorStyleSettings> styleSettings;
    std::optional<WatermarkSettings> watermarkSettings;
};

// What an export of the queue did; the paths in export order.
struct BatchExportResult {
    int successCount = 0;
    int failureCount = 0;
    QStringList exportedURLs;
    QStringList errors;
};

// The editor's batch queue: image files join it (dropped on the editor); styling the queue and
// exporting it come with the batch issue. GUI thread only.
class BatchProcessorViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isBatchMode READ isBatchMode WRITE setIsBatchMode NOTIFY isBatchModeChanged)
    Q_PROPERTY(std::vector<BatchItem> items READ items WRITE setItems NOTIFY itemsChanged)
    Q_PROPERTY(
        int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(std::optional<BatchExportResult> lastExportResult READ lastExportResult WRITE
                   setLastExportResult NOTIFY lastExportResultChanged)
    Q_PROPERTY(bool showExportOptions READ showExportOptions WRITE setShowExportOptions NOTIFY
                   showExportOptionsChanged)
    Q_PROPERTY(bool showExportResult READ showExportResult WRITE setShowExportResult NOTIFY
                   showExportResultChanged)
    Q_PROPERTY(bool isExporting READ isExporting WRITE setIsExporting NOTIFY isExportingChanged)
    Q_PROPERTY(std::optional<QString> successMessage READ successMessage WRITE setSuccessMessage
                   NOTIFY successMessageChanged)
    Q_PROPERTY(std::optional<QString> errorMessage READ errorMessage WRITE setErrorMessage NOTIFY
                   errorMessageChanged)

public:
    using QObject::QObject;

    bool isBatchMode() const { return isBatchMode_; }
    const std::vector<BatchItem>& items() const { return items_; }
    int selectedIndex() const { return selectedIndex_; }
    const std::optional<BatchExportResult>& lastExportResult() const { return lastExportResult_; }
    bool showExportOptions() const { return showExportOptions_; }
    bool showExportResult() const { return showExportResult_; }
    bool isExporting() const { return isExporting_; }
    const std::optional<QString>& successMessage() const { return successMessage_; }
    const std::optional<QString>& errorMessage() const { return errorMessage_; }

    void setIsBatchMode(bool value);
    void setItems(std::vector<BatchItem> value);
    void setSelectedIndex(int value);
    void setLastExportResult(std::optional<BatchExportResult> value);
    void setShowExportOptions(bool value);
    void setShowExportResult(bool value);
    void setIsExporting(bool value);
    void setSuccessMessage(std::optional<QString> value);
    void setErrorMessage(std::optional<QString> value);

    // The item at selectedIndex, none when the index lies outside the queue.
    std::optional<BatchItem> selectedItem() const;
    // In batch mode and not exporting, the left and right arrow keys move the selection within
    // the queue; true when the key was used.
    bool handleKeyDown(const QKeyEvent& event);
    // Every queued item takes the style, or the watermark; one change of the items.
    void applyStyleToAll(const EditorStyleSettings& style);
    void applyWatermarkToAll(const WatermarkSettings& watermark);
    // Decodes the files off the GUI thread, then appends those that decoded in one change; the
    // first of them is selected when the queue was empty, and two or more queued items turn
    // batch mode on. Reports "Added n image(s) to queue", and the files that failed through the
    // error message. Nothing happens for no files. The future ends on the GUI thread once the
    // queue holds the new items (cancelled when the view model goes first).
    QFuture<void> addImages(const QStringList& paths);

signals:
    void isBatchModeChanged();
    void itemsChanged();
    void selectedIndexChanged();
    void lastExportResultChanged();
    void showExportOptionsChanged();
    void showExportResultChanged();
    void isExportingChanged();
    void successMessageChanged();
    void errorMessageChanged();

private:
    bool isBatchMode_ = false;
    std::vector<BatchItem> items_;
    int selectedIndex_ = 0;
    std::optional<BatchExportResult> lastExportResult_;
    bool showExportOptions_ = false;
    bool showExportResult_ = false;
    bool isExporting_ = false;
    std::optional<QString> successMessage_;
    std::optional<QString> errorMessage_;
};

} // namespace lumadex
