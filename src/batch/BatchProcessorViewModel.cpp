#include "batch/BatchProcessorViewModel.h"

#include "batch/BatchImageLoader.h"

#include <QKeyEvent>
#include <QtConcurrent>

namespace lumadex {

// clang-format off
void BatchProcessorViewModel::setIsBatchMode(bool value) { isBatchMode_ = value; emit isBatchModeChanged(); }
void BatchProcessorViewModel::setItems(std::vector<BatchItem> value) { items_ = std::move(value); emit itemsChanged(); }
void BatchProcessorViewModel::setSelectedIndex(int value) { selectedIndex_ = value; emit selectedIndexChanged(); }
void BatchProcessorViewModel::setLastExportResult(std::optional<BatchExportResult> value) { lastExportResult_ = std::move(value); emit lastExportResultChanged(); }
void BatchProcessorViewModel::setShowExportOptions(bool value) { showExportOptions_ = value; emit showExportOptionsChanged(); }
void BatchProcessorViewModel::setShowExportResult(bool value) { showExportResult_ = value; emit showExportResultChanged(); }
void BatchProcessorViewModel::setIsExporting(bool value) { isExporting_ = value; emit isExportingChanged(); }
void BatchProcessorViewModel::setSuccessMessage(std::optional<QString> value) { successMessage_ = std::move(value); emit successMessageChanged(); }
void BatchProcessorViewModel::setErrorMessage(std::optional<QString> value) { errorMessage_ = std::move(value); emit errorMessageChanged(); }
// clang-format on

std::optional<BatchItem> BatchProcessorViewModel::selectedItem() const {
    if (selectedIndex_ < 0 || static_cast<std::size_t>(selectedIndex_) >= items_.size()) {
        return std::nullopt;
    }
    return items_[static_cast<std::size_t>(selectedIndex_)];
}

bool BatchProcessorViewModel::handleKeyDown(const QKeyEvent& event) {
    if (!isBatchMode_ || isExporting_ || items_.empty()) {
        return false;
    }
    const int last = static_cast<int>(items_.size()) - 1;
    if (event.key() == Qt::Key_Left) {
        setSelectedIndex(std::max(0, selectedIndex_ - 1));
        return true;
    }
    if (event.key() == Qt::Key_Right) {
        setSelectedIndex(std::min(last, selectedIndex_ + 1));
        return true;
    }
    return false;
}

void BatchProcessorViewModel::applyStyleToAll(const EditorStyleSettings& style) {
    for (BatchItem& item : items_) {
        item.styleSettings = style;
    }
    emit itemsChanged();
}

void BatchProcessorViewModel::applyWatermarkToAll(const WatermarkSettings& watermark) {
    for (BatchItem& item : items_) {
        item.watermarkSettings = watermark;
    }
    emit itemsChanged();
}

QFuture<void> BatchProcessorViewModel::addImages(const QStringList& paths) {
    if (paths.isEmpty()) {
        return QtFuture::makeReadyFuture();
    }
    return QtConcurrent::run([paths] { return loadBatchImages(paths); })
        .then(this, [this](LoadedBatchImages loaded) {
            const bool wasEmpty = items_.empty();
            const auto added = static_cast<qsizetype>(loaded.items.size());
            if (added > 0) {
                std::vector<BatchItem> items = items_;
                std::move(loaded.items.begin(), loaded.items.end(), std::back_inserter(items));
                setItems(std::move(items));
                if (wasEmpty) {
                    setSelectedIndex(0);
                }
                if (items_.size() >= 2) {
                    setIsBatchMode(true);
                }
                setSuccessMessage(tr("Added %1 image(s) to queue").arg(added));
            }
            if (!loaded.failures.isEmpty()) {
                setErrorMessage(
                    tr("Failed to add images: %1").arg(loaded.failures.join(QStringLiteral("; "))));
            }
        });
}

} // namespace lumadex
