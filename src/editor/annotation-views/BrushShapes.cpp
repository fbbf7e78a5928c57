#include "editor/annotation-views/BrushShapes.h"

#include <QPainter>
#include <cmath>

namespace lumadex {
namespace {

constexpr double lonePointDiameter = 4;
constexpr double highlighterOpacity = 0.4;

QPointF midpoint(QPointF a, QPointF b) {
    return (a + b) / 2;
}

} // namespace

QPainterPath BrushShape::path() const {
    QPainterPath path;
    const std::size_t n = points.size();
    if (n == 0) {
        return path;
    }
    if (n == 1) {
        const double r = lonePointDiameter / 2;
        path.addEllipse(QRectF(points[0].x() - r, points[0].y() - r, 2 * r, 2 * r));
        return path;
    }
    path.moveTo(points[0]);
    if (n == 2) {
        path.lineTo(points[1]);
        return path;
    }
    path.lineTo(midpoint(points[0], points[1]));
    for (std::size_t i = 1; i + 1 < n; ++i) {
        path.quadTo(points[i], midpoint(points[i], points[i + 1]));
    }
    path.lineTo(points[n - 1]);
    return path;
}

QPainterPath BrushHitTestShape::path() const {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const double r = hitWidth / 2;
    for (const QPointF& p : points) {
        path.addEllipse(QRectF(p.x() - r, p.y() - r, hitWidth, hitWidth));
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
        const QPointF a = points[i - 1];
        const QPointF b = points[i];
        const QPointF d = b - a;
        const double length = std::hypot(d.x(), d.y());
        if (length == 0) {
            continue;
        }
        const QPointF u = QPointF(-d.y(), d.x()) / length * r;
        path.moveTo(a + u);
        path.lineTo(a - u);
        path.lineTo(b - u);
        path.lineTo(b + u);
        path.closeSubpath();
    }
    return path;
}

void BrushStrokePath::paint(QPainter& painter) const {
    painter.save();
    applyBlend(painter);
    paintOwnPixels(painter);
    painter.restore();
}

void BrushStrokePath::applyBlend(QPainter& painter) const {
    if (isHighlighter) {
        painter.setOpacity(painter.opacity() * highlighterOpacity);
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    }
}

void BrushStrokePath::paintOwnPixels(QPainter& painter) const {
    QPen pen(color, strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setMiterLimit(10);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(BrushShape{points}.path(), pen);
    painter.restore();
}

QRectF BrushStrokePath::paintedBounds() const {
    const double reach = strokeWidth / 2 + lonePointDiameter / 2 + 1;
    return BrushShape{points}.path().boundingRect().adjusted(-reach, -reach, reach, reach);
}

} // namespace lumadex
