#pragma once

#include "model/HistoryEditState.h"

#include <QImage>
#include <QRectF>
#include <QThreadPool>
#include <QUuid>
#include <memory>
#include <mutex>
#include <optional>

namespace lumadex {

class ScreenshotHistoryServiceProtocol;

// Keeps the edit in the screenshot history: the first save adds an item, later saves update
// that item. The saves run one after another on a worker of their own, so an export or a copy
// never waits for the PNG encoding; the item's id is known once its add has finished. The save
// on close (no rendered image) runs once, and the close waits for every save under way, as does
// the destruction. Failures are reported on stderr and change nothing; without a store nothing
// is recorded.
class EditorHistorySaver {
public:
    explicit EditorHistorySaver(ScreenshotHistoryServiceProtocol* history);
    ~EditorHistorySaver();
    EditorHistorySaver(const EditorHistorySaver&) = delete;
    EditorHistorySaver& operator=(const EditorHistorySaver&) = delete;

    // The item the saves go to: none before the first add has finished.
    std::optional<QUuid> historyItemId() const;
    // A reopened history item: later saves update it.
    void setHistoryItemId(std::optional<QUuid> id);
    bool didSaveHistoryOnClose() const { return didSaveHistoryOnClose_; }

    // Saves `renderedImage`, or with none the plain screenshot (the close save); nothing
    // without a screenshot.
    void save(const std::optional<QImage>& renderedImage, const QImage& screenshot,
              const QRectF& capturedRect, const HistoryEditState& editState);

    // The close-time save of the rendered edit runs once: false when it has begun already.
    bool beginCloseSave();
    // Stores the rendered edit and waits until every save has reached the store. When the
    // render failed, a new item takes the screenshot and an item already saved keeps the
    // picture it has (an export's, say), never the plain screenshot.
    void finishCloseSave(const std::optional<QImage>& renderedImage, const QImage& screenshot,
                         const QRectF& capturedRect, const HistoryEditState& editState);

    // Blocks until the saves asked for so far have finished.
    void waitForSaves();

private:
    // What the worker's saves share with the GUI thread.
    struct Item {
        mutable std::mutex mutex;
        std::optional<QUuid> id;
    };

    ScreenshotHistoryServiceProtocol* history_;
    std::shared_ptr<Item> item_ = std::make_shared<Item>();
    QThreadPool queue_; // one thread: the saves keep their order
    bool didSaveHistoryOnClose_ = false;
};

} // namespace lumadex
