#include "batch/BatchProcessorViewModel.h"

#include "batch/BatchProcessorService.h"
#include "editor/annotation-editing/AnnotationKeyCodes.h"
#include "platform/UserDefaults.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QPromise>

namespace lumadex {

namespace {

constexpr std::uint16_t leftArrowKeyCode = annotationKeys::leftArrowKeyCode;
constexpr std::uint16_t rightArrowKeyCode = annotationKeys::rightArrowKeyCode;

} // namespace

BatchProcessorViewModel::BatchProcessorViewModel(QObject* parent)
    : BatchProcessorViewModel(nullptr, UserDefaults::standard(), parent) {}

BatchProcessorViewModel::BatchProcessorViewModel(
    std::shared_ptr<BatchProcessorServiceProtocol> service, UserDefaults& userDefaults,
    QObject* parent)
    : QObject(parent), batchService_(std::move(service)), userDefaults_(userDefaults) {
    // A stored folder that is gone (or no longer a folder) reads as none; its path stays stored.
    if (std::optional<QString> stored = userDefaults_.stringValue(lastExportDirectoryKey);
        stored && !stored->isEmpty() && QFileInfo(*stored).isDir()) {
        lastExportDirectory_ = *stored;
    }
}

BatchProcessorViewModel::~BatchProcessorViewModel() = default;

BatchProcessorServiceProtocol& BatchProcessorViewModel::batchService() {
    if (!batchService_) {
        batchService_ = BatchProcessorService::makeDefault();
    }
    return *batchService_;
}

// clang-format off
void BatchProcessorViewModel::setItems(std::vector<BatchItem> value) { items_ = std::move(value); emit itemsChanged(); }
void BatchProcessorViewModel::setSelectedIndex(int value) { selectedIndex_ = value; emit selectedIndexChanged(); }
void BatchProcessorViewModel::setIsExporting(bool value) { isExporting_ = value; emit isExportingChanged(); }
void BatchProcessorViewModel::setExportProgress(BatchProgress value) { exportProgress_ = value; emit exportProgressChanged(); }
void BatchProcessorViewModel::setIsBatchMode(bool value) { isBatchMode_ = value; emit isBatchModeChanged(); }
void BatchProcessorViewModel::setErrorMessage(std::optional<QString> value) { errorMessage_ = std::move(value); emit errorMessageChanged(); }
void BatchProcessorViewModel::setSuccessMessage(std::optional<QString> value) { successMessage_ = std::move(value); emit successMessageChanged(); }
void BatchProcessorViewModel::setLastExportResult(std::optional<BatchExportResult> value) { lastExportResult_ = std::move(value); emit lastExportResultChanged(); }
void BatchProcessorViewModel::setShowExportOptions(bool value) { showExportOptions_ = value; emit showExportOptionsChanged(); }
void BatchProcessorViewModel::setShowExportResult(bool value) { showExportResult_ = value; emit showExportResultChanged(); }
// clang-format on

void BatchProcessorViewModel::setLastExportDirectory(std::optional<QString> value) {
    lastExportDirectory_ = std::move(value);
    if (lastExportDirectory_) {
        if (auto stored = userDefaults_.setString(lastExportDirectoryKey, *lastExportDirectory_);
            !stored) {
            std::fprintf(stderr, "[BatchProcessorViewModel] the export folder was not stored: %s\n",
                         qPrintable(message(stored.error())));
        }
    }
    emit lastExportDirectoryChanged();
}

std::optional<BatchItem> BatchProcessorViewModel::selectedItem() const {
    if (selectedIndex_ < 0 || static_cast<std::size_t>(selectedIndex_) >= items_.size()) {
        return std::nullopt;
    }
    return items_[static_cast<std::size_t>(selectedIndex_)];
}

bool BatchProcessorViewModel::canSelectNext() const {
    return selectedIndex_ < static_cast<int>(items_.size()) - 1;
}

void BatchProcessorViewModel::selectNext() {
    if (canSelectNext()) {
        setSelectedIndex(selectedIndex_ + 1);
    }
}

void BatchProcessorViewModel::selectPrevious() {
    if (canSelectPrevious()) {
        setSelectedIndex(selectedIndex_ - 1);
    }
}

QFuture<void> BatchProcessorViewModel::addImages(const QStringList& paths) {
    if (paths.isEmpty() || isExporting_) {
        return QtFuture::makeReadyFuture();
    }
    return batchService().loadImages(paths).then(this, [this](BatchLoadOutcome loaded) {
        if (!loaded) {
            setErrorMessage(loaded.error().message());
            return;
        }
        const auto added = static_cast<qsizetype>(loaded->items.size());
        std::vector<BatchItem> items = items_;
        std::move(loaded->items.begin(), loaded->items.end(), std::back_inserter(items));
        setItems(std::move(items));
        if (items_.size() == static_cast<std::size_t>(added)) {
            setSelectedIndex(0);
        }
        if (items_.size() >= 2) {
            setIsBatchMode(true);
        }
        setSuccessMessage(tr("Added %1 image(s) to queue").arg(added));
        // The files that did not load are named too, so a drop never loses one silently.
        if (!loaded->failures.empty()) {
            QStringList failures;
            for (const BatchProcessorError& failure : loaded->failures) {
                failures.append(failure.message());
            }
            setErrorMessage(
                tr("Failed to add images: %1").arg(failures.join(QStringLiteral("; "))));
        }
    });
}

QStringList BatchProcessorViewModel::addImagesNameFilters() {
    return {tr("Images (%1)")
                .arg(QStringLiteral("*.png *.jpg *.jpeg *.heic *.heif *.tif *.tiff *.bmp *.gif"))};
}

void BatchProcessorViewModel::removeItem(int index) {
    if (isExporting_ || index < 0 || index >= static_cast<int>(items_.size())) {
        return;
    }
    batchService().removeItem(index);
    std::vector<BatchItem> items = items_;
    items.erase(items.begin() + index);
    setItems(std::move(items));
    if (items_.empty()) {
        setSelectedIndex(0);
        setIsBatchMode(false);
    } else if (selectedIndex_ >= static_cast<int>(items_.size())) {
        setSelectedIndex(static_cast<int>(items_.size()) - 1);
    }
}

void BatchProcessorViewModel::moveItem(int source, int destination) {
    const int count = static_cast<int>(items_.size());
    if (isExporting_ || source < 0 || source >= count || destination < 0 || destination > count ||
        source == destination) {
        return;
    }
    batchService().moveItem(source, destination);
    std::vector<BatchItem> items = items_;
    BatchItem moved = std::move(items[static_cast<std::size_t>(source)]);
    items.erase(items.begin() + source);
    const int target = source < destination ? destination - 1 : destination;
    const int placed = std::min(target, static_cast<int>(items.size()));
    items.insert(items.begin() + placed, std::move(moved));
    setItems(std::move(items));

    const int selected = selectedIndex_;
    if (selected == source) {
        setSelectedIndex(std::min(count - 1, target));
    } else if (source < selected && selected < destination) {
        setSelectedIndex(selected - 1);
    } else if (destination <= selected && selected < source) {
        setSelectedIndex(selected + 1);
    }
}

void BatchProcessorViewModel::applyStyleToAll(const EditorStyleSettings& style) {
    batchService().applyStyleToAll(style);
    std::vector<BatchItem> items = items_;
    for (BatchItem& item : items) {
        item.styleSettings = style;
    }
    setItems(std::move(items));
    setSuccessMessage(tr("Applied style to all %1 images").arg(items_.size()));
}

void BatchProcessorViewModel::applyWatermarkToAll(
    const std::optional<WatermarkSettings>& watermark) {
    batchService().applyWatermarkToAll(watermark);
    std::vector<BatchItem> items = items_;
    for (BatchItem& item : items) {
        item.watermarkSettings = watermark;
    }
    setItems(std::move(items));
    setSuccessMessage(watermark ? tr("Applied watermark to all %1 images").arg(items_.size())
                                : tr("Removed watermark from all images"));
}

bool BatchProcessorViewModel::handleKeyDown(const QKeyEvent& event) {
    if (!isBatchMode_ || isExporting_) {
        return false;
    }
    const std::optional<std::uint16_t> code = annotationKeys::keyCode(event);
    if (code == rightArrowKeyCode) {
        selectNext();
        return true;
    }
    if (code == leftArrowKeyCode) {
        selectPrevious();
        return true;
    }
    return false;
}

QFuture<void> BatchProcessorViewModel::exportAll(const QString& directory, ExportFormat format,
                                                 const QString& pattern) {
    if (items_.empty()) {
        setErrorMessage(tr("No images in queue to export"));
        return QtFuture::makeReadyFuture();
    }
    setIsExporting(true);
    setExportProgress({0, static_cast<int>(items_.size())});
    setLastExportDirectory(directory);
    // Each report is applied on a later turn of the GUI thread, so it never runs inside the
    // service's own step; the outcome, delivered later still, finds them all applied.
    QPointer<BatchProcessorViewModel> self(this);
    auto progress = [self](int current, int total) {
        QMetaObject::invokeMethod(
            self,
            [self, current, total] {
                if (self) {
                    self->handleExportProgress(current, total);
                }
            },
            Qt::QueuedConnection);
    };
    // The run's future ends once its outcome is applied, behind every progress report still
    // waiting on the GUI thread.
    auto applied = std::make_shared<QPromise<void>>();
    applied->start();
    QFuture<void> future = applied->future();
    batchService()
        .exportAll(directory, format, pattern, std::move(progress))
        .then(this, [this, applied](BatchExportOutcome outcome) {
            QMetaObject::invokeMethod(
                this,
                [this, applied, outcome = std::move(outcome)] {
                    applyExportOutcome(outcome);
                    applied->finish();
                },
                Qt::QueuedConnection);
        });
    return future;
}

void BatchProcessorViewModel::applyExportOutcome(const BatchExportOutcome& outcome) {
    if (!outcome) {
        setIsExporting(false);
        setItems(batchService().items());
        if (outcome.error().code == BatchProcessorError::Code::cancelled) {
            setSuccessMessage(tr("Export cancelled"));
        } else {
            setErrorMessage(outcome.error().message());
        }
        return;
    }
    const BatchExportResult& result = *outcome;
    setItems(batchService().items());
    setLastExportResult(result);
    setIsExporting(false);
    setShowExportResult(true);
    const int succeeded = result.successCount;
    const int failed = result.failureCount;
    if (succeeded > 0 && failed == 0) {
        setSuccessMessage(tr("Successfully exported %1 images").arg(succeeded));
    } else if (succeeded == 0) {
        setErrorMessage(tr("Export failed for all %1 images").arg(failed));
    } else {
        setSuccessMessage(tr("Exported %1 of %2 images (%3 failed)")
                              .arg(succeeded)
                              .arg(succeeded + failed)
                              .arg(failed));
    }
}

void BatchProcessorViewModel::cancelExport() {
    batchService().cancelExport();
}

void BatchProcessorViewModel::handleExportProgress(int current, int total) {
    setExportProgress({current, total});
    if (current > 0 && current <= static_cast<int>(items_.size())) {
        std::vector<BatchItem> items = items_;
        items[static_cast<std::size_t>(current - 1)].exportStatus = BatchExportStatus::exporting();
        setItems(std::move(items));
    }
}

} // namespace lumadex
