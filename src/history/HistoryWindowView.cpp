#include "history/HistoryWindowView.h"

#include "history/HistoryListModel.h"
#include "history/HistoryViewModel.h"
#include "history/ScreenshotHistoryService.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumadex {

namespace {
constexpr int cellWidth = 220; // within 180 to 280
constexpr int cellSpacing = 16;
} // namespace

HistoryWindowView::HistoryWindowView(HistoryViewModel& viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel),
      listModel_(new HistoryListModel(viewModel.store(), this)), countLabel_(new QLabel(this)),
      pages_(new QStackedWidget(this)), grid_(new QListView(this)) {
    setObjectName(QStringLiteral("history.root"));

    auto* trash = new QToolButton(this);
    trash->setObjectName(QStringLiteral("history.clearButton"));
    trash->setIcon(QIcon::fromTheme(QStringLiteral("user-trash")));
    trash->setText(tr("Clear History"));
    trash->setToolTip(tr("Clear History"));
    connect(trash, &QToolButton::clicked, this, &HistoryWindowView::confirmClear);
    auto* header = new QHBoxLayout();
    header->addWidget(countLabel_);
    header->addStretch();
    header->addWidget(trash);

    auto* empty = new QLabel(tr("No screenshots in history"), this);
    empty->setObjectName(QStringLiteral("history.emptyState"));
    empty->setAlignment(Qt::AlignCenter);

    grid_->setObjectName(QStringLiteral("history.grid"));
    grid_->setViewMode(QListView::IconMode);
    grid_->setResizeMode(QListView::Adjust);
    grid_->setMovement(QListView::Static);
    grid_->setUniformItemSizes(true);
    grid_->setSpacing(cellSpacing / 2);
    grid_->setIconSize(QSize(cellWidth, cellWidth * 5 / 8));
    grid_->setGridSize(QSize(cellWidth + cellSpacing, cellWidth * 5 / 8 + 56));
    grid_->setWordWrap(true);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    grid_->setModel(listModel_);
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                const ScreenshotHistoryRecord* record = listModel_->record(current);
                viewModel_.setSelectedItemId(record ? std::optional(record->id) : std::nullopt);
            });
    connect(grid_, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        if (const ScreenshotHistoryRecord* record = listModel_->record(index)) {
            viewModel_.reopenInEditor(*record);
        }
    });
    connect(grid_, &QListView::customContextMenuRequested, this,
            &HistoryWindowView::showContextMenu);

    pages_->addWidget(empty);
    pages_->addWidget(grid_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(pages_);

    connect(&viewModel_, &HistoryViewModel::itemsChanged, this, &HistoryWindowView::refresh);
    connect(&viewModel_, &HistoryViewModel::selectedItemIdChanged, this, [this] {
        if (!viewModel_.selectedItemId()) {
            grid_->selectionModel()->clearSelection();
        }
    });
    connect(&viewModel_, &HistoryViewModel::errorMessageChanged, this,
            &HistoryWindowView::showError);
    refresh();
}

void HistoryWindowView::refresh() {
    const auto& items = viewModel_.items();
    listModel_->setRecords(items);
    countLabel_->setText(tr("%1 records").arg(qlonglong(items.size())));
    pages_->setCurrentIndex(items.empty() ? 0 : 1);
    // Re-select the selected record after the rows were rebuilt.
    for (std::size_t row = 0; row < items.size(); ++row) {
        if (viewModel_.selectedItemId() == items[row].id) {
            grid_->setCurrentIndex(listModel_->index(int(row)));
        }
    }
}

void HistoryWindowView::showContextMenu(const QPoint& position) {
    const ScreenshotHistoryRecord* found = listModel_->record(grid_->indexAt(position));
    if (found == nullptr) {
        return;
    }
    const ScreenshotHistoryRecord record = *found;
    QMenu menu(this);
    menu.addAction(tr("Open in Editor"), this,
                   [this, record] { viewModel_.reopenInEditor(record); });
    menu.addAction(tr("Copy to Clipboard"), this, [this, record] { copyToClipboard(record); });
    menu.addAction(tr("Export..."), this, [this, record] { viewModel_.exportItem(record); });
    menu.addSeparator();
    menu.addAction(tr("Delete"), this, [this, record] { viewModel_.deleteItem(record); });
    menu.exec(grid_->viewport()->mapToGlobal(position));
}

void HistoryWindowView::copyToClipboard(const ScreenshotHistoryRecord& record) {
    if (const auto image = viewModel_.store().loadImage(record.id, HistoryImageFile::rendered)) {
        QGuiApplication::clipboard()->setImage(*image);
    }
}

void HistoryWindowView::confirmClear() {
    QMessageBox box(QMessageBox::Warning, tr("Clear History"),
                    tr("Are you sure you want to delete all screenshot history? This action "
                       "cannot be undone."),
                    QMessageBox::NoButton, this);
    box.setTextFormat(Qt::PlainText);
    QAbstractButton* clear = box.addButton(tr("Clear"), QMessageBox::DestructiveRole);
    box.addButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == clear) {
        viewModel_.clearAll();
    }
}

void HistoryWindowView::showError() {
    if (!viewModel_.errorMessage()) {
        return;
    }
    QMessageBox box(QMessageBox::Warning, tr("Operation Failed"), *viewModel_.errorMessage(),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace lumadex
