#pragma once

#include "editor/core/ScreenshotHistoryServiceProtocol.h"

namespace lumadex {

// The process-wide history store. The history subsystem (manifest, thumbnails, retention) is
// not built yet: until it is, nothing is recorded, the list is always empty and every save
// succeeds without effect.
class ScreenshotHistoryService final : public ScreenshotHistoryServiceProtocol {
public:
    static ScreenshotHistoryService& shared();

    std::vector<ScreenshotHistoryItem> loadItems() override { return {}; }
    std::expected<ScreenshotHistoryItem, ScreenshotHistoryError>
    addItem(const QRectF&, const QImage&, const QImage&, const HistoryEditState&) override {
        return ScreenshotHistoryItem{QUuid::createUuid()};
    }
    std::expected<void, ScreenshotHistoryError> updateItem(const QUuid&, const QImage&,
                                                           const HistoryEditState&) override {
        return {};
    }
};

} // namespace lumadex
