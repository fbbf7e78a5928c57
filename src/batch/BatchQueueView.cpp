#include "batch/BatchQueueView.h"

#include "batch/BatchProcessorViewModel.h"
#include "batch/BatchQueueModel.h"
#include "batch/BatchViewStyle.h"
#include "platform/SymbolIcon.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumadex {

namespace {

// The dashed, rounded frame of the empty queue.
class DashedPlaceholder : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor color = batchStyle::secondaryColor(*this);
        color.setAlphaF(0.3F);
        QPen pen(color, 1, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setDashPattern({5, 5});
        painter.setPen(pen);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }
};

} // namespace

BatchQueueListView::BatchQueueListView(BatchProcessorViewModel& viewModel, QWidget* parent)
    : QListView(parent), viewModel_(viewModel), drag_(viewModel) {
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    // The arrow keys belong to the editor, which moves the batch selection with them.
    setFocusPolicy(Qt::NoFocus);
    setViewportMargins(0, 4, 0, 4);
    viewport()->setAutoFillBackground(false);
}

void BatchQueueListView::startDrag(Qt::DropActions) {
    const QModelIndex index = currentIndex();
    if (!index.isValid() || viewModel_.isExporting()) {
        return;
    }
    const QUuid id = index.data(BatchQueueModel::IdRole).toUuid();
    auto* mime = new QMimeData();
    mime->setText(BatchQueueDrag::payload(id));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(QPixmap::fromImage(index.data(Qt::DecorationRole).value<QImage>())
                        .scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    drag_.begin(id);
    enteredRow_ = -1;
    drag->exec(Qt::MoveAction);
    // Dropped, cancelled or left elsewhere: the dragged item is forgotten either way.
    drag_.end();
}

void BatchQueueListView::dragEnterEvent(QDragEnterEvent* event) {
    if (!drag_.accepts(*event->mimeData(), event->source() == this)) {
        event->ignore(); // files from the desktop go on to the editor window
        return;
    }
    enteredRow_ = -1;
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void BatchQueueListView::dragMoveEvent(QDragMoveEvent* event) {
    if (!drag_.accepts(*event->mimeData(), event->source() == this)) {
        event->ignore();
        return;
    }
    const int row = indexAt(event->position().toPoint()).row();
    if (row != enteredRow_) {
        enteredRow_ = row;
        if (row >= 0) {
            drag_.enter(*event->mimeData(), true, row);
            // The moved item now sits in the entered cell's place; entering that place again
            // must not move it back.
            enteredRow_ = indexAt(event->position().toPoint()).row();
        }
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void BatchQueueListView::dragLeaveEvent(QDragLeaveEvent* event) {
    enteredRow_ = -1;
    event->accept();
}

void BatchQueueListView::dropEvent(QDropEvent* event) {
    if (!drag_.accepts(*event->mimeData(), event->source() == this)) {
        event->ignore();
        return;
    }
    drag_.end();
    enteredRow_ = -1;
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

BatchQueueView::BatchQueueView(BatchProcessorViewModel& viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel) {
    setObjectName(QStringLiteral("batch.queue"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto* headerRow = new QHBoxLayout();
    header_ = batchStyle::secondaryLabel({}, this, 9);
    header_->setObjectName(QStringLiteral("batch.queue.header"));
    headerRow->addWidget(header_);
    headerRow->addStretch();
    gridButton_ =
        batchStyle::symbolButton(QStringLiteral("square.grid.2x2"), tr("Grid view"), this);
    listButton_ = batchStyle::symbolButton(QStringLiteral("list.bullet"), tr("List view"), this);
    for (QToolButton* button : {gridButton_, listButton_}) {
        button->setAutoRaise(true);
        button->setCheckable(true);
        headerRow->addWidget(button);
    }
    headerRow->setSpacing(4);
    connect(gridButton_, &QToolButton::clicked, this, [this] { setLayoutMode(LayoutMode::grid); });
    connect(listButton_, &QToolButton::clicked, this, [this] { setLayoutMode(LayoutMode::list); });
    column->addLayout(headerRow);

    emptyState_ = buildEmptyState();
    column->addWidget(emptyState_);

    model_ = new BatchQueueModel(viewModel_, this);
    itemView_ = new BatchQueueItemView(
        [this](int row) {
            // After the click has been handled: the removal resets the rows.
            QMetaObject::invokeMethod(
                this, [this, row] { viewModel_.removeItem(row); }, Qt::QueuedConnection);
        },
        this);
    list_ = new BatchQueueListView(viewModel_, this);
    list_->setObjectName(QStringLiteral("batch.queue.list"));
    list_->setModel(model_);
    list_->setItemDelegate(itemView_);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list_, &QWidget::customContextMenuRequested, this, &BatchQueueView::showContextMenu);
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) {
        const int row = index.row();
        if (row >= 0 && row < static_cast<int>(viewModel_.items().size())) {
            viewModel_.setSelectedIndex(row);
        }
    });
    column->addWidget(list_, 1);

    connect(model_, &QAbstractItemModel::modelReset, this, &BatchQueueView::refresh);
    connect(&viewModel_, &BatchProcessorViewModel::selectedIndexChanged, this,
            &BatchQueueView::showSelection);
    connect(&viewModel_, &BatchProcessorViewModel::isExportingChanged, this,
            &BatchQueueView::refresh);
    setLayoutMode(LayoutMode::grid);
    refresh();
}

QWidget* BatchQueueView::buildEmptyState() {
    auto* placeholder = new DashedPlaceholder(this);
    placeholder->setMinimumHeight(120);
    auto* column = new QVBoxLayout(placeholder);
    column->setSpacing(8);
    column->setAlignment(Qt::AlignCenter);
    QColor symbolColor = batchStyle::secondaryColor(*placeholder);
    symbolColor.setAlphaF(0.5F);
    auto* symbol = new QLabel(placeholder);
    symbol->setPixmap(symbolPixmap(QStringLiteral("photo.on.rectangle.angled"), 32, symbolColor,
                                   devicePixelRatioF()));
    column->addWidget(symbol, 0, Qt::AlignHCenter);
    QLabel* title = batchStyle::secondaryLabel(tr("No images in queue"), placeholder, 9);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    QLabel* hint =
        batchStyle::secondaryLabel(tr("Drag images here or click Add Files"), placeholder, 8);
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    column->addWidget(hint);
    return placeholder;
}

void BatchQueueView::setLayoutMode(LayoutMode mode) {
    layoutMode_ = mode;
    const bool grid = mode == LayoutMode::grid;
    itemView_->setLayout(grid ? BatchQueueItemView::Layout::grid
                              : BatchQueueItemView::Layout::list);
    list_->setViewMode(grid ? QListView::IconMode : QListView::ListMode);
    list_->setMovement(QListView::Static);
    list_->setResizeMode(QListView::Adjust);
    list_->setWrapping(grid);
    list_->setFlow(grid ? QListView::LeftToRight : QListView::TopToBottom);
    list_->setUniformItemSizes(true);
    list_->setSpacing(grid ? 0 : 2);
    list_->setGridSize(grid ? QSize(thumbnailSize + gridSpacing, thumbnailSize + gridSpacing)
                            : QSize());
    list_->setDragEnabled(true); // IconMode resets it
    list_->setDragDropMode(QAbstractItemView::DragDrop);
    gridButton_->setChecked(grid);
    listButton_->setChecked(!grid);
    list_->doItemsLayout();
    list_->viewport()->update();
}

void BatchQueueView::refresh() {
    const auto count = static_cast<qsizetype>(viewModel_.items().size());
    header_->setText(tr("Queue (%1)").arg(count));
    emptyState_->setVisible(count == 0);
    list_->setVisible(count > 0);
    itemView_->setRemovable(!viewModel_.isExporting());
    showSelection();
}

void BatchQueueView::showSelection() {
    // Only marks the cell: the queue never scrolls by itself.
    const int selected = viewModel_.selectedIndex();
    QItemSelectionModel* selection = list_->selectionModel();
    if (selected >= 0 && selected < model_->rowCount()) {
        selection->select(model_->index(selected), QItemSelectionModel::ClearAndSelect);
    } else {
        selection->clearSelection();
    }
    list_->viewport()->update();
}

void BatchQueueView::showContextMenu(const QPoint& position) {
    const QModelIndex index = list_->indexAt(position);
    if (!index.isValid()) {
        return;
    }
    QMenu menu(this);
    QAction* remove = menu.addAction(symbolIcon(QStringLiteral("trash")), tr("Remove from Queue"));
    remove->setEnabled(!viewModel_.isExporting());
    const int row = index.row();
    if (menu.exec(list_->viewport()->mapToGlobal(position)) == remove) {
        viewModel_.removeItem(row);
    }
}

} // namespace lumadex
