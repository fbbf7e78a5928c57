#include "batch/BatchQueueModel.h"

#include "batch/BatchProcessorViewModel.h"

namespace lumadex {

BatchQueueModel::BatchQueueModel(BatchProcessorViewModel& viewModel, QObject* parent)
    : QAbstractListModel(parent), viewModel_(viewModel) {
    // The queue is small and changes as a whole: a reset keeps the rows simple and correct.
    connect(&viewModel_, &BatchProcessorViewModel::itemsChanged, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

int BatchQueueModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(viewModel_.items().size());
}

QVariant BatchQueueModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const BatchItem& item = viewModel_.items()[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return item.baseName();
    case Qt::ToolTipRole:
        return item.exportStatus.kind == BatchExportStatus::Case::failed
                   ? item.baseName() + QStringLiteral("\n") + item.exportStatus.payload
                   : item.baseName();
    case Qt::DecorationRole:
        return item.thumbnail;
    case StatusRole:
        return static_cast<int>(item.exportStatus.kind);
    case IdRole:
        return item.id;
    default:
        return {};
    }
}

Qt::ItemFlags BatchQueueModel::flags(const QModelIndex& index) const {
    return QAbstractListModel::flags(index) | Qt::ItemIsDragEnabled;
}

} // namespace lumadex
