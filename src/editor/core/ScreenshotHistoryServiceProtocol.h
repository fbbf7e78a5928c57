#pragma once

#include "model/HistoryEditState.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <QUuid>
#include <expected>
#include <vector>

namespace lumadex {

// One saved screenshot of the history.
struct ScreenshotHistoryItem {
    QUuid id;
};

enum class ScreenshotHistoryError { storeUnavailable };
QString message(ScreenshotHistoryError error);

// The screenshot history store: what the editor records on export, copy and close, and what the
// history window lists. It sits with the editor, its lowest user; the history subsystem
// implements it.
class ScreenshotHistoryServiceProtocol {
public:
    virtual ~ScreenshotHistoryServiceProtocol() = default;
    // The items, newest first.
    virtual std::vector<ScreenshotHistoryItem> loadItems() = 0;
    // Records a new item: where the capture came from, the captured and the rendered image and
    // the edit that made one from the other.
    virtual std::expected<ScreenshotHistoryItem, ScreenshotHistoryError>
    addItem(const QRectF& captureRect, const QImage& original, const QImage& rendered,
            const HistoryEditState& editState) = 0;
    // Stores the item's rendered image and edit again; an unknown id changes nothing.
    virtual std::expected<void, ScreenshotHistoryError>
    updateItem(const QUuid& id, const QImage& rendered, const HistoryEditState& editState) = 0;
};

} // namespace lumadex
