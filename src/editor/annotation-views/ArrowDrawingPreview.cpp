#include "editor/annotation-views/ArrowDrawingPreview.h"

#include "editor/annotation-toolbar/ArrowShapes.h"
#include "editor/annotation-views/DrawingPreviewGeometry.h"
#include "editor/annotation-views/TransparencyLayer.h"

#include <QPainter>

namespace lumadex {
ArrowDrawingPreview::ArrowDrawingPreview(QPointF startPoint, QPointF endPoint, QColor color,
                                         double strokeWidth, QGraphicsItem* parent)
    : PassiveGraphicsItem(parent), startPoint_(startPoint), endPoint_(endPoint),
      color_(std::move(color)), strokeWidth_(strokeWidth) {}

QRectF ArrowDrawingPreview::boundingRect() const {
    // The head reaches its size to either side; a shaft pushed behind the start stays within it.
    const double reach = arrowheadSizeForStroke(strokeWidth_) + strokeWidth_ / 2 + 1;
    return QRectF(startPoint_, endPoint_).normalized().adjusted(-reach, -reach, reach, reach);
}

void ArrowDrawingPreview::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const double headSize = arrowheadSizeForStroke(strokeWidth_);
    const QPainterPath shaft = ArrowShape{startPoint_, endPoint_, headSize}.path();
    const QPainterPath head = ArrowheadShape{endPoint_, startPoint_, headSize}.path();
    if (head.isEmpty()) {
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    paintTransparencyLayer(*painter, boundingRect(), drawingPreviewOpacity, [&](QPainter& layer) {
        QPen pen(color_, strokeWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        pen.setMiterLimit(10);
        layer.strokePath(shaft, pen);
        layer.fillPath(head, color_);
    });
}

} // namespace lumadex
