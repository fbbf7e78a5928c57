#include "capture/overlay/RegionSelectionGeometry.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace lumadex::region {

QRectF spannedRect(const QPointF& a, const QPointF& b) {
    return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::fabs(b.x() - a.x()),
            std::fabs(b.y() - a.y())};
}

std::array<QPointF, 8> handlePoints(const QRectF& s) {
    const double midX = s.center().x();
    const double midY = s.center().y();
    return {QPointF(s.left(), s.top()),     QPointF(midX, s.top()),
            QPointF(s.right(), s.top()),    QPointF(s.right(), midY),
            QPointF(s.right(), s.bottom()), QPointF(midX, s.bottom()),
            QPointF(s.left(), s.bottom()),  QPointF(s.left(), midY)};
}

std::optional<Handle> handleAt(const QRectF& selection, const QPointF& point) {
    const std::array<QPointF, 8> points = handlePoints(selection);
    for (size_t i = 0; i < points.size(); ++i) {
        if (std::fabs(point.x() - points[i].x()) <= handleHitDistance &&
            std::fabs(point.y() - points[i].y()) <= handleHitDistance) {
            return static_cast<Handle>(i);
        }
    }
    return std::nullopt;
}

std::optional<QRectF> resizedSelection(const QRectF& selection, Handle handle,
                                       const QPointF& point) {
    double left = selection.left();
    double right = selection.right();
    double top = selection.top();
    double bottom = selection.bottom();
    switch (handle) {
    case Handle::topLeft:
        left = point.x();
        top = point.y();
        break;
    case Handle::top:
        top = point.y();
        break;
    case Handle::topRight:
        right = point.x();
        top = point.y();
        break;
    case Handle::right:
        right = point.x();
        break;
    case Handle::bottomRight:
        right = point.x();
        bottom = point.y();
        break;
    case Handle::bottom:
        bottom = point.y();
        break;
    case Handle::bottomLeft:
        left = point.x();
        bottom = point.y();
        break;
    case Handle::left:
        left = point.x();
        break;
    }
    const QRectF result = spannedRect(QPointF(left, top), QPointF(right, bottom));
    if (result.width() < minimumSelection || result.height() < minimumSelection) {
        return std::nullopt;
    }
    return result;
}

QRectF movedSelection(const QRectF& selection, const QPointF& delta, const QSizeF& view) {
    QRectF moved = selection.translated(delta);
    moved.moveLeft(std::max(0.0, std::min(moved.x(), view.width() - moved.width())));
    moved.moveTop(std::max(0.0, std::min(moved.y(), view.height() - moved.height())));
    return moved;
}

bool isAcceptedDrag(bool didDrag, const QRectF& selection) {
    return didDrag && selection.width() >= minimumSelection &&
           selection.height() >= minimumSelection;
}

QString dimensionLabelText(const QRectF& selection) {
    return QStringLiteral("%1 \u00D7 %2")
        .arg(static_cast<long long>(std::fabs(selection.width())))
        .arg(static_cast<long long>(std::fabs(selection.height())));
}

QRectF dimensionLabelRect(const QRectF& selection, const QSizeF& textSize, const QSizeF& view) {
    const QSizeF label(textSize.width() + 12, textSize.height() + 6);
    double y = selection.bottom() + 8;
    if (y + label.height() > view.height() - 4) {
        y = selection.top() - 8 - label.height();
    }
    const double x = std::max(4.0, std::min(selection.center().x() - label.width() / 2,
                                            view.width() - label.width() - 4));
    return {QPointF(x, y), label};
}

QRectF magnifierFrame(const QPointF& pointer, const QSizeF& view) {
    const QSizeF size = magnifierSize;
    double x = pointer.x() + magnifierOffset;
    if (x + size.width() > view.width()) {
        x = pointer.x() - magnifierOffset - size.width();
    }
    double y = pointer.y() - magnifierOffset - size.height();
    if (y < 0) {
        y = pointer.y() + magnifierOffset;
    }
    x = std::max(0.0, std::min(x, view.width() - size.width()));
    y = std::max(0.0, std::min(y, view.height() - size.height()));
    return {QPointF(x, y), size};
}

std::optional<StillCut> stillCut(const QRectF& rect, const QRectF& displayBounds, double scale) {
    if (displayBounds.isEmpty()) {
        return std::nullopt;
    }
    const QRectF r = rect.normalized();
    const double left = std::max(r.left(), displayBounds.left());
    const double top = std::max(r.top(), displayBounds.top());
    const double right = std::min(r.right(), displayBounds.right());
    const double bottom = std::min(r.bottom(), displayBounds.bottom());
    if (!(right - left > 1) || !(bottom - top > 1)) {
        return std::nullopt;
    }
    const QRectF cut(left, top, right - left, bottom - top);
    const double px = (left - displayBounds.left()) * scale;
    const double py = (top - displayBounds.top()) * scale;
    const int x0 = static_cast<int>(std::floor(px));
    const int y0 = static_cast<int>(std::floor(py));
    const int x1 = static_cast<int>(std::ceil(px + cut.width() * scale));
    const int y1 = static_cast<int>(std::ceil(py + cut.height() * scale));
    return StillCut{QRect(x0, y0, x1 - x0, y1 - y0), cut};
}

} // namespace lumadex::region
