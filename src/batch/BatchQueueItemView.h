#pragma once

#include <QStyledItemDelegate>
#include <functional>

namespace lumadex {

// How one queued image is drawn: as an 80 × 80 tile (grid) with a selection ring and a status
// badge, or as a list row with its position, a small picture, its name and its status word. A
// hovered cell shows a remove button in its top-right corner (tile) or at its right end (row);
// clicking it calls onRemove with the row, unless removing is switched off.
class BatchQueueItemView : public QStyledItemDelegate {
    Q_OBJECT

public:
    enum class Layout { grid, list };

    static constexpr int tileSize = 80;
    static constexpr int rowHeight = 48;

    BatchQueueItemView(std::function<void(int row)> onRemove, QObject* parent = nullptr);

    void setLayout(Layout layout) { layout_ = layout; }
    Layout layout() const { return layout_; }
    // Removing is off while an export runs.
    void setRemovable(bool removable) { removable_ = removable; }

    // Where the remove button of a cell at `cell` sits.
    QRect removeButtonRect(const QRect& cell) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    void paintTile(QPainter& painter, const QStyleOptionViewItem& option,
                   const QModelIndex& index) const;
    void paintRow(QPainter& painter, const QStyleOptionViewItem& option,
                  const QModelIndex& index) const;

    std::function<void(int row)> onRemove_;
    Layout layout_ = Layout::grid;
    bool removable_ = true;
};

} // namespace lumadex
