#include "editor/annotation-views/PlacedAnnotationView.h"

#include <QApplication>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMenu>
#include <QStyleOptionGraphicsItem>
#include <QWidget>

namespace lumadex {
namespace {

// What the kept pixels of all placed views may take together.
PixelCacheBudget& viewPixelBudget() {
    static PixelCacheBudget budget{qsizetype{96} << 20};
    return budget;
}

} // namespace

PlacedAnnotationItem::PlacedAnnotationItem(QGraphicsItem* parent)
    : QGraphicsItem(parent), keptPixels_(viewPixelBudget()) {
    // The exposed rectangle bounds what is copied from the kept pixels.
    setFlag(ItemUsesExtendedStyleOption);
    setAcceptedMouseButtons(Qt::LeftButton);
}

void PlacedAnnotationItem::paintKept(QPainter& painter, const QStyleOptionGraphicsItem* option,
                                     QWidget* widget, const DevicePixelCache::Drawing& drawing) {
    const std::optional<QRectF> visible =
        widget ? std::optional(QRectF(widget->rect())) : std::nullopt;
    const std::optional<QRectF> exposed =
        option ? std::optional(option->exposedRect) : std::nullopt;
    if (!keptPixels_.paint(painter, boundingRect(), visible, drawing, exposed)) {
        painter.save();
        drawing(painter);
        painter.restore();
    }
}

void PlacedAnnotationItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    pressScreenPoint_ = event->screenPos();
    event->accept();
}

void PlacedAnnotationItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    // A drag that went further than a click is the canvas's move, not a selection.
    const QPointF moved = event->screenPos() - pressScreenPoint_;
    if (moved.manhattanLength() < QApplication::startDragDistance()) {
        selectRequested();
    }
}

void PlacedAnnotationItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event) {
    QMenu menu;
    populateContextMenu(menu);
    menu.exec(event->screenPos());
}

} // namespace lumadex
