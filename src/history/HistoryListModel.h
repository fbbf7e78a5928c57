#pragma once

#include "model/ScreenshotHistoryRecord.h"

#include <QAbstractListModel>
#include <QHash>
#include <QImage>
#include <QSet>
#include <vector>

namespace lumadex {

class ScreenshotHistoryServiceProtocol;

// The grid's rows over the history list. A cell's thumbnail is decoded on a pool thread the
// first time the view asks for it (that is, when the cell becomes visible) and posted back;
// until then the cell shows a placeholder.
class HistoryListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { recordIdRole = Qt::UserRole + 1 };

    HistoryListModel(ScreenshotHistoryServiceProtocol& store, QObject* parent = nullptr);

    void setRecords(const std::vector<ScreenshotHistoryRecord>& records);
    const ScreenshotHistoryRecord* record(const QModelIndex& index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // "1440 × 900", or the frame style's name when the record has a frame.
    static QString sizeLabel(const ScreenshotHistoryRecord& record);

private:
    void requestThumbnail(const QUuid& id) const;
    void thumbnailLoaded(const QUuid& id, const QImage& image);

    ScreenshotHistoryServiceProtocol& store_;
    std::vector<ScreenshotHistoryRecord> records_;
    QHash<QUuid, QImage> thumbnails_;
    mutable QSet<QUuid> requested_;
};

} // namespace lumadex
