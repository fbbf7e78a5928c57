#pragma once

#include "model/HistoryEditState.h"
#include "model/ScreenshotHistoryRecord.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <QUuid>
#include <expected>
#include <optional>
#include <vector>

namespace lumadex {

// Why a history operation failed, with the system's reason ("No space left on device").
struct ScreenshotHistoryError {
    QString reason;
};
QString message(const ScreenshotHistoryError& error);

// The three images of a history record, the only file names a record folder is read by.
enum class HistoryImageFile { original, rendered, thumbnail };
QString fileName(HistoryImageFile file);

// The screenshot history store: what the editor records on export, copy and close, and what the
// history window lists, opens and deletes. It sits with the editor, its lowest user; the history
// subsystem implements it. Keeping the list within the retention limit and writing the manifest
// happen inside the store, under its lock, as steps of these operations.
class ScreenshotHistoryServiceProtocol {
public:
    virtual ~ScreenshotHistoryServiceProtocol() = default;

    // The folder holding the manifest and one folder per record.
    virtual const QString& historyDirectory() const = 0;
    // The records, newest first; empty when there are none or the list cannot be read.
    virtual std::vector<ScreenshotHistoryRecord> loadItems() = 0;
    // Records a new item: where the capture came from, the captured and the rendered image and
    // the edit that made one from the other. Returns the stored record.
    virtual std::expected<ScreenshotHistoryRecord, ScreenshotHistoryError>
    addItem(const QRectF& captureRect, const QImage& original, const QImage& rendered,
            const HistoryEditState& editState) = 0;
    // Stores the item's rendered image and edit again, keeping its id, capture date, capture
    // rectangle and original; an id that is not listed changes nothing.
    virtual std::expected<void, ScreenshotHistoryError>
    updateItem(const QUuid& id, const QImage& rendered, const HistoryEditState& editState) = 0;
    virtual std::expected<void, ScreenshotHistoryError> deleteItem(const QUuid& id) = 0;
    // Removes every record and the manifest.
    virtual std::expected<void, ScreenshotHistoryError> clearHistory() = 0;
    // One of the record's three images; nothing when absent or unreadable.
    virtual std::optional<QImage> loadImage(const QUuid& id, HistoryImageFile file) const = 0;
};

} // namespace lumadex
