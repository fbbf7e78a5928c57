#pragma once

#include <QAbstractListModel>

namespace lumadex {

class BatchProcessorViewModel;

// The view model's queue as rows for the queue's list view: the file's base name, the
// thumbnail, and the item's status and identity. Follows every change of the queue.
class BatchQueueModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { StatusRole = Qt::UserRole + 1, IdRole };

    explicit BatchQueueModel(BatchProcessorViewModel& viewModel, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    BatchProcessorViewModel& viewModel_;
};

} // namespace lumadex
