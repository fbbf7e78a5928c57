#include "editor/annotation-views/ShapePainting.h"

#include <QPainter>

namespace lumadex {
QPen outlinePen(const QColor& color, double width) {
    QPen pen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    return pen;
}

void paintShapeByFillMode(QPainter& painter, const QPainterPath& shape, const QColor& color,
                          double lineWidth, FillMode fillMode, double soleFillOpacity) {
    switch (fillMode) {
    case FillMode::fill:
        painter.fillPath(shape, faded(color, soleFillOpacity));
        break;
    case FillMode::both:
        painter.fillPath(shape, faded(color, shapeFillOpacity));
        painter.strokePath(shape, outlinePen(color, lineWidth));
        break;
    case FillMode::stroke:
        painter.strokePath(shape, outlinePen(color, lineWidth));
        break;
    }
}

} // namespace lumadex
