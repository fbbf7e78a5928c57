#include "batch/BatchProcessorService.h"

#include "batch/BatchFileNames.h"
#include "batch/BatchImageLoader.h"
#include "batch/BatchItemExport.h"
#include "batch/BatchOutputPath.h"
#include "editor/watermark/WatermarkService.h"
#include "platform/UserDefaults.h"
#include "render/ImageRendererService.h"
#include "render/SerialQueue.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

namespace lumadex {

// One export run: its fixed inputs, the queue as it stood at the start, where it has got to and
// what it has gathered.
struct BatchProcessorService::ExportRun {
    QString folder;
    QString canonicalFolder;
    ExportFormat format = ExportFormat::png;
    QString pattern;
    BatchProgressHandler progress;
    QDateTime date;
    std::vector<BatchItem> snapshot;
    QStringList canonicalSources;
    int index = 0;
    BatchExportResult result;
    QPromise<BatchExportOutcome> promise;
};

BatchProcessorService::BatchProcessorService(
    std::shared_ptr<ImageRendererService> imageRenderer,
    std::shared_ptr<const WatermarkServiceProtocol> watermarkService,
    std::shared_ptr<OCRServiceProtocol> ocrService, QObject* parent)
    : QObject(parent), imageRenderer_(std::move(imageRenderer)),
      watermarkService_(std::move(watermarkService)), ocrService_(std::move(ocrService)) {
    makeSerialQueue(processingQueue_, QStringLiteral("com.lumadex.batchprocessor"));
}

BatchProcessorService::~BatchProcessorService() {
    processingQueue_.waitForDone();
}

std::shared_ptr<BatchProcessorService> BatchProcessorService::makeDefault() {
    return std::make_shared<BatchProcessorService>(
        ImageRendererService::create(BlurEffectRenderer::shared()),
        std::make_shared<WatermarkService>(UserDefaults::standard()));
}

template <typename Change> void BatchProcessorService::change(Change&& apply) {
    runSynchronously(processingQueue_, [&] { apply(items_); });
}

QFuture<BatchLoadOutcome> BatchProcessorService::loadImages(const QStringList& paths) {
    if (paths.isEmpty()) {
        return QtFuture::makeReadyFuture(BatchLoadOutcome(LoadedBatchImages{}));
    }
    return QtConcurrent::run([paths] { return loadBatchImages(paths); })
        .then(this, [this](LoadedBatchImages loaded) -> BatchLoadOutcome {
            if (loaded.items.empty() && !loaded.failures.empty()) {
                const BatchProcessorError& first = loaded.failures.front();
                return std::unexpected(
                    BatchProcessorError::imageLoadFailed(first.path, first.message()));
            }
            appendItems(loaded.items);
            return loaded;
        });
}

void BatchProcessorService::appendItems(std::vector<BatchItem> newItems) {
    change([&](std::vector<BatchItem>& items) {
        std::move(newItems.begin(), newItems.end(), std::back_inserter(items));
    });
}

void BatchProcessorService::removeItem(int index) {
    if (isExporting_ || index < 0 || index >= static_cast<int>(items_.size())) {
        return;
    }
    change([&](std::vector<BatchItem>& items) { items.erase(items.begin() + index); });
}

void BatchProcessorService::moveItem(int source, int destination) {
    const int count = static_cast<int>(items_.size());
    if (isExporting_ || source < 0 || source >= count || destination < 0 || destination > count ||
        source == destination) {
        return;
    }
    change([&](std::vector<BatchItem>& items) {
        BatchItem moved = std::move(items[source]);
        items.erase(items.begin() + source);
        const int target = source < destination ? destination - 1 : destination;
        items.insert(items.begin() + std::min(target, static_cast<int>(items.size())),
                     std::move(moved));
    });
}

void BatchProcessorService::applyStyleToAll(const EditorStyleSettings& style) {
    change([&](std::vector<BatchItem>& items) {
        for (BatchItem& item : items) {
            item.styleSettings = style;
        }
    });
}

void BatchProcessorService::applyWatermarkToAll(const std::optional<WatermarkSettings>& watermark) {
    change([&](std::vector<BatchItem>& items) {
        for (BatchItem& item : items) {
            item.watermarkSettings = watermark;
        }
    });
}

void BatchProcessorService::updateExportStatus(int index, const BatchExportStatus& status) {
    if (index < 0 || index >= static_cast<int>(items_.size())) {
        return;
    }
    change([&](std::vector<BatchItem>& items) { items[index].exportStatus = status; });
}

void BatchProcessorService::resetExportStatuses() {
    change([](std::vector<BatchItem>& items) {
        for (BatchItem& item : items) {
            item.exportStatus = BatchExportStatus::pending();
        }
    });
}

QFuture<BatchExportOutcome> BatchProcessorService::exportAll(const QString& folder,
                                                             ExportFormat format,
                                                             const QString& pattern,
                                                             BatchProgressHandler progress) {
    if (items_.empty()) {
        return QtFuture::makeReadyFuture(
            BatchExportOutcome(std::unexpected(BatchProcessorError::noImagesInQueue())));
    }
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isDir() || !folderInfo.isWritable()) {
        return QtFuture::makeReadyFuture(
            BatchExportOutcome(std::unexpected(BatchProcessorError::directoryNotWritable(folder))));
    }
    isExporting_ = true;
    isCancelled_.store(false);
    resetExportStatuses();

    auto run = std::make_shared<ExportRun>();
    run->folder = folder;
    run->canonicalFolder = folderInfo.canonicalFilePath();
    run->format = format;
    run->pattern = pattern;
    run->progress = std::move(progress);
    run->date = QDateTime::currentDateTime();
    run->snapshot = items_;
    for (const BatchItem& item : items_) {
        const QString source = QFileInfo(item.originalURL).canonicalFilePath();
        if (!source.isEmpty()) {
            run->canonicalSources.append(source);
        }
    }
    run->promise.start();
    QFuture<BatchExportOutcome> future = run->promise.future();
    exportNext(run);
    return future;
}

void BatchProcessorService::exportNext(const std::shared_ptr<ExportRun>& run) {
    const int total = static_cast<int>(run->snapshot.size());
    if (run->index >= total) {
        finishRun(*run, run->result);
        return;
    }
    if (isCancelled_.load()) {
        finishRun(*run, std::unexpected(BatchProcessorError::cancelled()));
        return;
    }
    const int i = run->index;
    const BatchItem& item = run->snapshot[static_cast<std::size_t>(i)];
    updateExportStatus(i, BatchExportStatus::exporting());
    if (run->progress) {
        run->progress(i + 1, total);
    }
    const QString name = generateBatchFilename(i, item.baseName(), run->date, run->pattern);
    const QString output = QDir(run->folder).filePath(name + u'.' + fileExtension(run->format));
    const auto next = [this, run] {
        ++run->index;
        exportNext(run);
    };
    if (auto refused = refusedOutputPath(output, run->canonicalFolder, run->canonicalSources)) {
        recordFailure(*run, i, refused->message());
        // The next item starts on a later turn, so the window answers between items.
        QMetaObject::invokeMethod(this, next, Qt::QueuedConnection);
        return;
    }
    exportBatchItem(imageRenderer_, watermarkService_, item, output, run->format)
        .then(this, [this, run, i, output, next](BatchItemOutcome outcome) {
            if (outcome) {
                updateExportStatus(i, BatchExportStatus::success(output));
                run->result.exportedURLs.append(output);
                ++run->result.successCount;
            } else {
                recordFailure(*run, i, outcome.error());
            }
            next();
        });
}

void BatchProcessorService::recordFailure(ExportRun& run, int index, const QString& message) {
    updateExportStatus(index, BatchExportStatus::failed(message));
    run.result.errors.push_back(
        BatchExportError{QUuid::createUuid(), index,
                         run.snapshot[static_cast<std::size_t>(index)].baseName(), message});
    ++run.result.failureCount;
}

void BatchProcessorService::finishRun(ExportRun& run, BatchExportOutcome outcome) {
    isExporting_ = false;
    run.promise.addResult(std::move(outcome));
    run.promise.finish();
}

} // namespace lumadex
