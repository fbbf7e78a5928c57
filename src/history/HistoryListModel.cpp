#include "history/HistoryListModel.h"

#include "editor/core/ScreenshotHistoryServiceProtocol.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QPointer>
#include <QThreadPool>

namespace lumadex {

namespace {
constexpr QSize placeholderSize{240, 150};
}

HistoryListModel::HistoryListModel(ScreenshotHistoryServiceProtocol& store, QObject* parent)
    : QAbstractListModel(parent), store_(store) {}

void HistoryListModel::setRecords(const std::vector<ScreenshotHistoryRecord>& records) {
    beginResetModel();
    records_ = records;
    // Updated records get their new thumbnail on the next request.
    thumbnails_.clear();
    requested_.clear();
    endResetModel();
}

const ScreenshotHistoryRecord* HistoryListModel::record(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= int(records_.size())) {
        return nullptr;
    }
    return &records_[std::size_t(index.row())];
}

int HistoryListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(records_.size());
}

QString HistoryListModel::sizeLabel(const ScreenshotHistoryRecord& record) {
    if (record.frameStyle != FrameStyle::none) {
        return displayName(record.frameStyle);
    }
    return QStringLiteral("%1 × %2")
        .arg(qRound(record.captureRect.width()))
        .arg(qRound(record.captureRect.height()));
}

QVariant HistoryListModel::data(const QModelIndex& index, int role) const {
    const ScreenshotHistoryRecord* item = record(index);
    if (item == nullptr) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return item->captureDate.toDateTime().toLocalTime().toString(
                   QStringLiteral("yyyy-MM-dd HH:mm")) +
               u'\n' + sizeLabel(*item);
    case Qt::DecorationRole: {
        if (const auto found = thumbnails_.constFind(item->id); found != thumbnails_.constEnd()) {
            return QPixmap::fromImage(*found);
        }
        requestThumbnail(item->id);
        QPixmap placeholder(placeholderSize);
        placeholder.fill(QColor(128, 128, 128, 40));
        return placeholder;
    }
    case recordIdRole:
        return item->id;
    default:
        return {};
    }
}

void HistoryListModel::requestThumbnail(const QUuid& id) const {
    if (requested_.contains(id)) {
        return;
    }
    requested_.insert(id);
    const QString path = historyimages::recordDirectory(store_.historyDirectory(), id) + u'/' +
                         fileName(HistoryImageFile::thumbnail);
    QPointer<HistoryListModel> self(const_cast<HistoryListModel*>(this));
    QThreadPool::globalInstance()->start([self, id, path] {
        const QImage image(path);
        if (image.isNull()) {
            return;
        }
        // Posted to the GUI thread, where the model lives and may be gone by then.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, id, image] {
                if (self) {
                    self->thumbnailLoaded(id, image);
                }
            },
            Qt::QueuedConnection);
    });
}

void HistoryListModel::thumbnailLoaded(const QUuid& id, const QImage& image) {
    thumbnails_.insert(id, image);
    for (std::size_t row = 0; row < records_.size(); ++row) {
        if (records_[row].id == id) {
            const QModelIndex changed = index(int(row));
            emit dataChanged(changed, changed, {Qt::DecorationRole});
        }
    }
}

} // namespace lumadex
