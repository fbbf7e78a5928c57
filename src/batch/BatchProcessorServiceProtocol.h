#pragma once

#include "batch/BatchImageLoader.h"
#include "batch/BatchModels.h"
#include "batch/BatchProcessorError.h"
#include "model/ExportFormat.h"

#include <QFuture>
#include <QStringList>
#include <expected>
#include <functional>
#include <optional>
#include <vector>

namespace lumadex {

// The items that loaded, with the failures of the files that did not.
using BatchLoadOutcome = std::expected<LoadedBatchImages, BatchProcessorError>;
using BatchExportOutcome = std::expected<BatchExportResult, BatchProcessorError>;
// Called on the GUI thread before each item: its 1-based number and the run's total.
using BatchProgressHandler = std::function<void(int current, int total)>;

// How the batch view model drives the batch service. Every member is called on the GUI thread;
// futures finish there.
class BatchProcessorServiceProtocol {
public:
    virtual ~BatchProcessorServiceProtocol() = default;

    virtual const std::vector<BatchItem>& items() const = 0;
    virtual bool isExporting() const = 0;

    // Decodes the files and appends those that loaded; fails only when none did (the others'
    // failures come with the loaded items).
    virtual QFuture<BatchLoadOutcome> loadImages(const QStringList& paths) = 0;
    virtual void removeItem(int index) = 0;
    // `destination` is an insertion offset counted before the move.
    virtual void moveItem(int source, int destination) = 0;
    virtual void applyStyleToAll(const EditorStyleSettings& style) = 0;
    virtual void applyWatermarkToAll(const std::optional<WatermarkSettings>& watermark) = 0;

    // Writes every item into `folder`, named by `pattern`, one item after the other.
    virtual QFuture<BatchExportOutcome> exportAll(const QString& folder, ExportFormat format,
                                                  const QString& pattern,
                                                  BatchProgressHandler progress) = 0;
    // Asks the running export to stop before its next item; safe from any thread.
    virtual void cancelExport() = 0;
};

} // namespace lumadex
