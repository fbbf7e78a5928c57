#include "editor/canvas/CropHandleView.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

namespace lumadex {

namespace {

QRectF centredSquare(double side) {
    return {-side / 2, -side / 2, side, side};
}

} // namespace

CropHandleView::CropHandleView(double size, QGraphicsItem* parent)
    : CropDragItem(parent), size_(size) {}

QRectF CropHandleView::boundingRect() const {
    return centredSquare(2 * size_);
}

void CropHandleView::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0, 0, 0, qRound(0.35 * 255)));
    painter->drawRoundedRect(centredSquare(size_ + 6), 4, 4);

    QColor accent = QGuiApplication::palette().color(QPalette::Highlight);
    accent.setAlphaF(0.85f);
    painter->setPen(QPen(accent, 1.5));
    painter->setBrush(Qt::white);
    painter->drawRoundedRect(centredSquare(size_), 3, 3);
}

} // namespace lumadex
