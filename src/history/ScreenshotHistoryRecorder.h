#pragma once

#include "editor/core/EditorHistoryRecorder.h"

namespace lumadex {

class ScreenshotHistoryServiceProtocol;

// The editor's history recorder backed by a screenshot history store, which must outlive it.
class ScreenshotHistoryRecorder final : public EditorHistoryRecorder {
public:
    explicit ScreenshotHistoryRecorder(ScreenshotHistoryServiceProtocol& store) : store_(store) {}

    std::expected<QUuid, QString> addItem(const QImage& image) override;
    std::expected<void, QString> updateItem(const QUuid& id, const QImage& image) override;

private:
    ScreenshotHistoryServiceProtocol& store_;
};

} // namespace lumadex
