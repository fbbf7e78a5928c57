#include "editor/core/EditorHistorySaver.h"

#include "history/ScreenshotHistoryService.h"

#include <cstdio>

namespace lumadex {

void EditorHistorySaver::save(const std::optional<QImage>& renderedImage,
                              const QImage& screenshot) {
    if (!renderedImage) {
        if (savedOnClose_ || screenshot.isNull()) {
            return;
        }
        savedOnClose_ = true;
    }
    const QImage image = renderedImage ? *renderedImage : screenshot;
    if (historyItemID_) {
        if (auto updated = history_.updateItem(*historyItemID_, image); !updated) {
            std::fprintf(stderr, "[EditorViewModel] Failed to save history: %s\n",
                         qPrintable(message(updated.error())));
        }
        return;
    }
    if (auto added = history_.addItem(image)) {
        historyItemID_ = *added;
    } else {
        std::fprintf(stderr, "[EditorViewModel] Failed to save history: %s\n",
                     qPrintable(message(added.error())));
    }
}

} // namespace lumadex
