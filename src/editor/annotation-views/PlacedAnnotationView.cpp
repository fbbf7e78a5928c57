#include "editor/annotation-views/PlacedAnnotationView.h"

#include <QApplication>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMenu>

namespace lumadex {

PlacedAnnotationItem::PlacedAnnotationItem(QGraphicsItem* parent) : QGraphicsItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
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
