#include "editor/canvas/OCROverlayView.h"

namespace lumadex {

OCROverlayView::OCROverlayView(OCROverlayConfiguration configuration, QGraphicsItem* parent)
    : QGraphicsObject(parent), configuration_(std::move(configuration)) {}

QRectF OCROverlayView::boundingRect() const {
    return QRectF(QPointF(0, 0), configuration_.containerSize);
}

void OCROverlayView::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) {}

} // namespace lumadex
