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

EditorHistorySaver::EditorHistorySaver(ScreenshotHistoryServiceProtocol* history)
    : history_(history) {
    queue_.setMaxThreadCount(1);
}

EditorHistorySaver::~EditorHistorySaver() {
    waitForSaves();
}

std::optional<QUuid> EditorHistorySaver::historyItemId() const {
    const std::lock_guard lock(item_->mutex);
    return item_->id;
}

void EditorHistorySaver::setHistoryItemId(std::optional<QUuid> id) {
    const std::lock_guard lock(item_->mutex);
    item_->id = std::move(id);
}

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
    // The images are shared, not copied: neither changes once handed over.
    const QImage rendered = renderedImage ? *renderedImage : screenshot;
    queue_.start([history = history_, item = item_, rendered, screenshot, capturedRect, editState] {
        const std::optional<QUuid> id = [&] {
            const std::lock_guard lock(item->mutex);
            return item->id;
        }();
        if (id) {
            if (auto updated = history->updateItem(*id, rendered, editState); !updated) {
                reportFailure(updated.error());
            }
            return;
        }
        if (auto added = history->addItem(capturedRect, screenshot, rendered, editState)) {
            const std::lock_guard lock(item->mutex);
            item->id = added->id;
        } else {
            reportFailure(added.error());
        }
    });
}

bool EditorHistorySaver::beginCloseSave() {
    return !std::exchange(didSaveHistoryOnClose_, true);
}

void EditorHistorySaver::finishCloseSave(const std::optional<QImage>& renderedImage,
                                         const QImage& screenshot, const QRectF& capturedRect,
                                         const HistoryEditState& editState) {
    // The saves before this one decide whether an item exists already.
    waitForSaves();
    if (!renderedImage && historyItemId()) {
        return;
    }
    save(renderedImage ? renderedImage : std::optional<QImage>(screenshot), screenshot,
         capturedRect, editState);
    waitForSaves();
}

void EditorHistorySaver::waitForSaves() {
    queue_.waitForDone();
}

} // namespace lumadex
