#include "editor/core/EditorHistorySaver.h"

#include "editor/core/EditorHistoryRecorder.h"

#include <cstdio>

namespace lumadex {

void EditorHistorySaver::save(const std::optional<QImage>& renderedImage,
                              const QImage& screenshot) {
    if (history_ == nullptr) {
        return;
    }
    if (!renderedImage) {
        if (savedOnClose_ || screenshot.isNull()) {
            return;
        }
        savedOnClose_ = true;
    }
    const QImage image = renderedImage ? *renderedImage : screenshot;
    if (historyItemID_) {
        if (auto updated = history_->updateItem(*historyItemID_, image); !updated) {
            std::fprintf(stderr, "[EditorViewModel] Failed to save history: %s\n",
                         qPrintable(updated.error()));
        }
        return;
    }
    if (auto added = history_->addItem(image)) {
        historyItemID_ = *added;
    } else {
        std::fprintf(stderr, "[EditorViewModel] Failed to save history: %s\n",
                     qPrintable(added.error()));
    }
}

} // namespace lumadex
