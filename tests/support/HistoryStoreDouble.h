#pragma once

// A history store that keeps nothing: the base of the editor suites' doubles, which override
// the operations they watch.
#include "editor/core/ScreenshotHistoryServiceProtocol.h"

namespace lumadex::test {

struct HistoryStoreDouble : ScreenshotHistoryServiceProtocol {
    QString directory;

    const QString& historyDirectory() const override { return directory; }
    std::vector<ScreenshotHistoryRecord> loadItems() override { return {}; }
    std::expected<ScreenshotHistoryRecord, ScreenshotHistoryError>
    addItem(const QRectF& captureRect, const QImage&, const QImage&,
            const HistoryEditState& edit) override {
        return ScreenshotHistoryRecord::make(captureRect, edit);
    }
    std::expected<void, ScreenshotHistoryError> updateItem(const QUuid&, const QImage&,
                                                           const HistoryEditState&) override {
        return {};
    }
    std::expected<void, ScreenshotHistoryError> deleteItem(const QUuid&) override { return {}; }
    std::expected<void, ScreenshotHistoryError> clearHistory() override { return {}; }
    std::optional<QImage> loadImage(const QUuid&, HistoryImageFile) const override {
        return std::nullopt;
    }
};

} // namespace lumadex::test
