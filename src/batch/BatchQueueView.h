#pragma once

#include "batch/BatchQueueDrag.h"
#include "batch/BatchQueueItemView.h"

#include <QListView>
#include <QWidget>

class QLabel;
class QToolButton;

namespace lumadex {

class BatchProcessorViewModel;
class BatchQueueModel;

// The queue's cells: a list view whose drags carry a queued item's UUID and reorder the queue
// as they enter other cells (BatchQueueDrag). Drags from elsewhere (files from the desktop)
// are left to the window around it.
class BatchQueueListView : public QListView {
    Q_OBJECT

public:
    BatchQueueListView(BatchProcessorViewModel& viewModel, QWidget* parent = nullptr);

    BatchQueueDrag& drag() { return drag_; }

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    BatchProcessorViewModel& viewModel_;
    BatchQueueDrag drag_;
    int enteredRow_ = -1; // the cell the drag is over, so each cell is entered once
};

// The queue column of the editor's batch mode: "Queue (n)" with the grid and list switch, the
// queued images as 80-point tiles or as rows, or an invitation to add images when the queue is
// empty. Choosing a cell selects it in the view model; a cell's remove button or its context
// menu removes it (not while an export runs).
class BatchQueueView : public QWidget {
    Q_OBJECT

public:
    enum class LayoutMode { grid, list };

    static constexpr int thumbnailSize = 80;
    static constexpr int gridSpacing = 8;

    explicit BatchQueueView(BatchProcessorViewModel& viewModel, QWidget* parent = nullptr);

    LayoutMode layoutMode() const { return layoutMode_; }
    void setLayoutMode(LayoutMode mode);
    BatchQueueListView& listView() const { return *list_; }
    BatchQueueItemView& itemView() const { return *itemView_; }
    QLabel& header() const { return *header_; }
    QWidget& emptyState() const { return *emptyState_; }

private:
    QWidget* buildEmptyState();
    void refresh();
    void showSelection();
    void showContextMenu(const QPoint& position);

    BatchProcessorViewModel& viewModel_;
    LayoutMode layoutMode_ = LayoutMode::grid;
    QLabel* header_ = nullptr;
    QToolButton* gridButton_ = nullptr;
    QToolButton* listButton_ = nullptr;
    QWidget* emptyState_ = nullptr;
    BatchQueueModel* model_ = nullptr;
    BatchQueueItemView* itemView_ = nullptr;
    BatchQueueListView* list_ = nullptr;
};

} // namespace lumadex
