#include "batch/BatchQueueItemView.h"

#include "batch/BatchModels.h"
#include "batch/BatchQueueModel.h"
#include "batch/BatchViewStyle.h"
#include "platform/SymbolIcon.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace lumadex {

namespace {

using batchStyle::blue;
using batchStyle::green;
using batchStyle::red;

BatchExportStatus::Case statusOf(const QModelIndex& index) {
    return static_cast<BatchExportStatus::Case>(index.data(BatchQueueModel::StatusRole).toInt());
}

// The picture filling `target` (aspect kept, cropped), clipped to rounded corners.
void drawFilled(QPainter& painter, const QImage& image, const QRectF& target, double radius) {
    painter.save();
    QPainterPath clip;
    clip.addRoundedRect(target, radius, radius);
    painter.setClipPath(clip);
    if (!image.isNull()) {
        const QSizeF size =
            image.size().scaled(target.size().toSize(), Qt::KeepAspectRatioByExpanding);
        QRectF placed(QPointF(), size);
        placed.moveCenter(target.center());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(placed, image);
    } else {
        painter.fillRect(target, QColor(128, 128, 128, 60));
    }
    painter.restore();
}

void drawBadge(QPainter& painter, BatchExportStatus::Case status, const QRectF& cell) {
    const QRectF badge(cell.right() - 22, cell.top() + 4, 18, 18);
    switch (status) {
    case BatchExportStatus::Case::success:
    case BatchExportStatus::Case::failed: {
        const bool success = status == BatchExportStatus::Case::success;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 204));
        painter.drawEllipse(badge);
        const QPixmap symbol = batchStyle::symbolPicture(
            success ? QStringLiteral("checkmark.circle.fill")
                    : QStringLiteral("exclamationmark.circle.fill"),
            14, success ? green : red, painter.device()->devicePixelRatioF());
        if (!symbol.isNull()) {
            painter.drawPixmap(badge.adjusted(2, 2, -2, -2).toRect(), symbol);
        } else {
            painter.setBrush(success ? green : red);
            painter.drawEllipse(badge.adjusted(3, 3, -3, -3));
        }
        break;
    }
    case BatchExportStatus::Case::exporting: {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 128));
        painter.drawRoundedRect(badge, 8, 8);
        painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(badge.adjusted(4, 4, -4, -4), 90 * 16, 270 * 16);
        break;
    }
    case BatchExportStatus::Case::pending:
        break;
    }
}

void drawRemoveButton(QPainter& painter, const QRect& rect, const QColor& color) {
    const QPixmap symbol =
        batchStyle::symbolPicture(QStringLiteral("xmark.circle.fill"), rect.width(), color,
                                  painter.device()->devicePixelRatioF());
    if (!symbol.isNull()) {
        painter.drawPixmap(rect, symbol);
        return;
    }
    painter.setPen(QPen(color, 2));
    painter.drawEllipse(rect.adjusted(1, 1, -1, -1));
}

QColor statusColor(BatchExportStatus::Case status, const QPalette& palette) {
    switch (status) {
    case BatchExportStatus::Case::success:
        return green;
    case BatchExportStatus::Case::failed:
        return red;
    case BatchExportStatus::Case::exporting:
        return blue;
    case BatchExportStatus::Case::pending:
        break;
    }
    return palette.color(QPalette::PlaceholderText);
}

} // namespace

BatchQueueItemView::BatchQueueItemView(std::function<void(int row)> onRemove, QObject* parent)
    : QStyledItemDelegate(parent), onRemove_(std::move(onRemove)) {}

QRect BatchQueueItemView::removeButtonRect(const QRect& cell) const {
    if (layout_ == Layout::grid) {
        return QRect(cell.left() + tileSize - 20, cell.top() + 4, 16, 16);
    }
    return QRect(cell.right() - 8 - 14, cell.center().y() - 7, 14, 14);
}

QSize BatchQueueItemView::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    if (layout_ == Layout::grid) {
        return QSize(tileSize, tileSize);
    }
    return QSize(option.rect.width() > 0 ? option.rect.width() : 150, rowHeight);
}

void BatchQueueItemView::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (layout_ == Layout::grid) {
        paintTile(*painter, option, index);
    } else {
        paintRow(*painter, option, index);
    }
    painter->restore();
}

void BatchQueueItemView::paintTile(QPainter& painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    const QRectF tile(option.rect.topLeft(), QSizeF(tileSize, tileSize));
    drawFilled(painter, index.data(Qt::DecorationRole).value<QImage>(), tile, 6);
    if (option.state.testFlag(QStyle::State_Selected)) {
        painter.setPen(QPen(option.palette.color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(tile.adjusted(1, 1, -1, -1), 6, 6);
    }
    drawBadge(painter, statusOf(index), tile);
    if (removable_ && option.state.testFlag(QStyle::State_MouseOver)) {
        drawRemoveButton(painter, removeButtonRect(option.rect), Qt::black);
    }
}

void BatchQueueItemView::paintRow(QPainter& painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    const QRectF row = QRectF(option.rect).adjusted(0, 2, 0, -2);
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
    QColor accent = option.palette.color(QPalette::Highlight);
    if (selected || hovered) {
        QColor fill = selected ? accent : option.palette.color(QPalette::Text);
        fill.setAlphaF(selected ? 0.15F : 0.05F);
        painter.setPen(selected ? QPen(accent, 1) : Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(row.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
    const QColor secondary = option.palette.color(QPalette::PlaceholderText);
    QFont font = option.font;
    painter.setFont(font);
    painter.setPen(secondary);
    const QRectF position(row.left() + 8, row.top(), 20, row.height());
    painter.drawText(position, Qt::AlignCenter, QString::number(index.row() + 1));
    const QRectF picture(position.right() + 8, row.center().y() - 20, 40, 40);
    drawFilled(painter, index.data(Qt::DecorationRole).value<QImage>(), picture, 4);

    const double textLeft = picture.right() + 8;
    const double textRight = row.right() - 8 - (hovered && removable_ ? 22 : 0);
    QFont nameFont = font;
    nameFont.setPointSizeF(std::max(7.0, font.pointSizeF() - 1));
    nameFont.setWeight(selected ? QFont::Medium : QFont::Normal);
    painter.setFont(nameFont);
    painter.setPen(option.palette.color(QPalette::Text));
    const QString name =
        painter.fontMetrics().elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideMiddle,
                                         static_cast<int>(textRight - textLeft));
    painter.drawText(QRectF(textLeft, row.top() + 6, textRight - textLeft, row.height() / 2 - 4),
                     Qt::AlignLeft | Qt::AlignVCenter, name);
    QFont statusFont = font;
    statusFont.setPointSizeF(std::max(6.0, font.pointSizeF() - 3));
    painter.setFont(statusFont);
    const auto status = statusOf(index);
    painter.setPen(statusColor(status, option.palette));
    painter.drawText(
        QRectF(textLeft, row.center().y() + 1, textRight - textLeft, row.height() / 2 - 6),
        Qt::AlignLeft | Qt::AlignTop, BatchExportStatus{status, {}}.displayName());
    if (hovered && removable_) {
        drawRemoveButton(painter, removeButtonRect(option.rect), secondary);
    }
}

bool BatchQueueItemView::editorEvent(QEvent* event, QAbstractItemModel* model,
                                     const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() == QEvent::MouseButtonRelease && removable_ && onRemove_) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            removeButtonRect(option.rect).contains(mouse->position().toPoint())) {
            onRemove_(index.row());
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

} // namespace lumadex
