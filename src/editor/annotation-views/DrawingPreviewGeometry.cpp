#include "editor/annotation-views/DrawingPreviewGeometry.h"

#include <algorithm>
#include <cmath>

namespace lumadex {
namespace {

constexpr double minimumTextWidth = 100;
constexpr double minimumTextHeight = 30;

} // namespace

QRectF draggedRect(QPointF startPoint, QPointF endPoint) {
    return {std::min(startPoint.x(), endPoint.x()), std::min(startPoint.y(), endPoint.y()),
            std::abs(endPoint.x() - startPoint.x()), std::abs(endPoint.y() - startPoint.y())};
}

QRectF inscribedCircleRect(const QRectF& rect) {
    const double diameter = std::min(rect.width(), rect.height());
    QRectF circle(0, 0, diameter, diameter);
    circle.moveCenter(rect.center());
    return circle;
}

QRectF textPreviewBox(const QRectF& dragged) {
    return {dragged.topLeft(), QSizeF(std::max(dragged.width(), minimumTextWidth),
                                      std::max(dragged.height(), minimumTextHeight))};
}

} // namespace lumadex
