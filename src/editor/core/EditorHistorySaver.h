#pragma once

#include "model/HistoryEditState.h"

#include <QImage>
#include <QRectF>
#include <QUuid>
#include <optional>

namespace lumadex {

class ScreenshotHistoryServiceProtocol;

// Keeps the edit in the screenshot history: the first save adds an item, later saves update
// that item. The save on close (no rendered image) runs once. Failures are reported on stderr
// and change nothing; without a store nothing is recorded.
class EditorHistorySaver {
public:
    explicit EditorHistorySaver(ScreenshotHistoryServiceProtocol* history) : history_(history) {}

    const std::optional<QUuid>& historyItemId() const { return historyItemId_; }
    // A reopened history item: later saves update it.
    void setHistoryItemId(std::optional<QUuid> id) { historyItemId_ = std::move(id); }
    bool didSaveHistoryOnClose() const { return didSaveHistoryOnClose_; }

    // Saves `renderedImage`, or with none the plain screenshot (the close save); nothing
    // without a screenshot.
    void save(const std::optional<QImage>& renderedImage, const QImage& screenshot,
              const QRectF& capturedRect, const HistoryEditState& editState);

    // The close-time save of the rendered edit runs once: false when it has begun already.
    bool beginCloseSave();
    // Stores the rendered edit. When the render failed, a new item takes the screenshot and an
    // item already saved keeps the picture it has (an export's, say), never the plain
    // screenshot.
    void finishCloseSave(const std::optional<QImage>& renderedImage, const QImage& screenshot,
                         const QRectF& capturedRect, const HistoryEditState& editState);

private:
    ScreenshotHistoryServiceProtocol* history_;
    std::optional<QUuid> historyItemId_;
    bool didSaveHistoryOnClose_ = false;
};

} // namespace lumadex
