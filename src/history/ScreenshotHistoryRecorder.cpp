#include "history/ScreenshotHistoryRecorder.h"

#include "history/ScreenshotHistoryService.h"

namespace lumadex {

std::expected<QUuid, QString> ScreenshotHistoryRecorder::addItem(const QImage& image) {
    auto added = store_.addItem(image);
    if (!added) {
        return std::unexpected(message(added.error()));
    }
    return *added;
}

std::expected<void, QString> ScreenshotHistoryRecorder::updateItem(const QUuid& id,
                                                                   const QImage& image) {
    auto updated = store_.updateItem(id, image);
    if (!updated) {
        return std::unexpected(message(updated.error()));
    }
    return {};
}

} // namespace lumadex
