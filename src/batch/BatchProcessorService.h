#pragma once

#include "batch/BatchProcessorServiceProtocol.h"

#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <memory>

namespace lumadex {

class ImageRendererService;
class OCRServiceProtocol;
class WatermarkServiceProtocol;

// The engine of the editor's batch mode: keeps the queue, loads images into it, reorders,
// styles and exports it. Used on the GUI thread; every change of the queue runs as one
// synchronous block on its serial queue "com.lumadex.batchprocessor". Queue edits are refused
// while an export runs, since the export addresses the queue by index.
class BatchProcessorService final : public QObject, public BatchProcessorServiceProtocol {
    Q_OBJECT

public:
    // `ocrService` is held for the batch mode and may be none; nothing here calls it.
    BatchProcessorService(std::shared_ptr<ImageRendererService> imageRenderer,
                          std::shared_ptr<const WatermarkServiceProtocol> watermarkService,
                          std::shared_ptr<OCRServiceProtocol> ocrService = {},
                          QObject* parent = nullptr);
    ~BatchProcessorService() override;

    // Over the shared blur renderer and the watermark presets of the standard user defaults.
    static std::shared_ptr<BatchProcessorService> makeDefault();

    const std::vector<BatchItem>& items() const override { return items_; }
    bool isExporting() const override { return isExporting_; }
    bool isCancelled() const { return isCancelled_.load(); }

    // Decodes off the GUI thread; the future finishes on it once the queue holds the new items.
    // Fails with imageLoadFailed (nesting the first failure's message) only when no file loaded.
    QFuture<BatchLoadOutcome> loadImages(const QStringList& paths) override;
    void appendItems(std::vector<BatchItem> newItems);
    void removeItem(int index) override;
    void moveItem(int source, int destination) override;
    void applyStyleToAll(const EditorStyleSettings& style) override;
    void applyWatermarkToAll(const std::optional<WatermarkSettings>& watermark) override;
    void updateExportStatus(int index, const BatchExportStatus& status);
    void resetExportStatuses();

    // Refuses an empty queue (noImagesInQueue) and a folder that is missing or not writable
    // (directoryNotWritable) before anything changes. Then exports the items one at a time:
    // each is rendered and encoded on the renderer's queues while the GUI thread stays free;
    // statuses and progress change on the GUI thread. A failing item is recorded and the run
    // goes on; an output that would leave the folder or replace a queued source fails its item
    // with invalidOutputPath. A cancel request is honoured before the next item (cancelled).
    QFuture<BatchExportOutcome> exportAll(const QString& folder, ExportFormat format,
                                          const QString& pattern,
                                          BatchProgressHandler progress) override;
    void cancelExport() override { isCancelled_.store(true); }

private:
    struct ExportRun;
    void exportNext(const std::shared_ptr<ExportRun>& run);
    void recordFailure(ExportRun& run, int index, const QString& message);
    void finishRun(ExportRun& run, BatchExportOutcome outcome);
    template <typename Change> void change(Change&& apply);

    std::vector<BatchItem> items_;
    bool isExporting_ = false;
    std::atomic<bool> isCancelled_ = false;
    std::shared_ptr<ImageRendererService> imageRenderer_;
    std::shared_ptr<const WatermarkServiceProtocol> watermarkService_;
    std::shared_ptr<OCRServiceProtocol> ocrService_;
    QThreadPool processingQueue_;
};

} // namespace lumadex
