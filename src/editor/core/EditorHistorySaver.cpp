#include "editor/core/EditorHistorySaver.h"

#include "editor/core/ScreenshotHistoryServiceProtocol.h"

#include <cstdio>
#include <utility>

namespace lumadex {

namespace {

void reportFailure(ScreenshotHistoryError error) {
    std::fprintf(stderr, "[EditorViewModel] Failed to save history: %s\n",
                 qPrintable(message(error)));
}

} // namespace

void EditorHistorySaver::save(const std::optional<QImage>& renderedImage, const QImage& screenshot,
                              const QRectF& capturedRect, const HistoryEditState& editState) {
    if (!renderedImage) {
        if (didSaveHistoryOnClose_) {
            return;
        }
        didSaveHistoryOnClose_ = true;
    }
    if (screenshot.isNull() || history_ == nullptr) {
        return;
    }
    const QImage& rendered = renderedImage ? *renderedImage : screenshot;
    if (historyItemId_) {
        if (auto updated = history_->updateItem(*historyItemId_, rendered, editState); !updated) {
            reportFailure(updated.error());
        }
        return;
    }
    if (auto added = history_->addItem(capturedRect, screenshot, rendered, editState)) {
        historyItemId_ = added->id;
    } else {
        reportFailure(added.error());
    }
}

bool EditorHistorySaver::beginCloseSave() {
    return !std::exchange(didSaveHistoryOnClose_, true);
}

void EditorHistorySaver::finishCloseSave(const std::optional<QImage>& renderedImage,
                                         const QImage& screenshot, const QRectF& capturedRect,
                                         const HistoryEditState& editState) {
    if (!renderedImage && historyItemId_) {
        return;
    }
    save(renderedImage ? renderedImage : std::optional<QImage>(screenshot), screenshot,
         capturedRect, editState);
}

} // namespace lumadex
