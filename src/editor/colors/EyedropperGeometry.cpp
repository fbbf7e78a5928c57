#include "editor/colors/EyedropperGeometry.h"

#include "model/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumadex::eyedropper {

namespace {

// The largest fraction of the screenshot that is read: the last row and column stay inside.
constexpr double lastFraction = 0.999999;
constexpr double topInset = 0.000001;

} // namespace

std::optional<QPointF> canvasPoint(QPointF viewPoint, QSizeF viewSize, const CanvasLayout& layout) {
    const CanvasTransform& transform = layout.transform;
    if (layout.canvasSize.width() <= 0 || layout.canvasSize.height() <= 0 || transform.scale <= 0) {
        return std::nullopt;
    }
    const QPointF centre(viewSize.width() * 0.5 + transform.offset.width(),
                         viewSize.height() * 0.5 + transform.offset.height());
    const double theta = transform.rotation * -std::numbers::pi / 180;
    const double s = std::sin(theta);
    const double k = std::cos(theta);
    const QPointF d = viewPoint - centre;
    return QPointF((k * d.x() - s * d.y()) / transform.scale + layout.canvasSize.width() * 0.5,
                   (k * d.y() + s * d.x()) / transform.scale + layout.canvasSize.height() * 0.5);
}

std::optional<QPointF> imagePoint(QPointF viewPoint, QSizeF viewSize, const CanvasLayout& layout,
                                  QSizeF imagePointSize) {
    const QRectF& rect = layout.screenshotRectInCanvas;
    if (rect.width() <= 0 || rect.height() <= 0) {
        return std::nullopt;
    }
    const std::optional<QPointF> q = canvasPoint(viewPoint, viewSize, layout);
    if (!q || !geometry::contains(rect, *q)) {
        return std::nullopt;
    }
    const double u = std::clamp((q->x() - rect.left()) / rect.width(), 0.0, lastFraction);
    const double v = std::clamp((q->y() - rect.top()) / rect.height(), 0.0, lastFraction);
    const double h = imagePointSize.height();
    // v runs down the screenshot, y up the image.
    const double y = std::min(std::max(h * (1 - v), 0.0), h - topInset);
    return QPointF(imagePointSize.width() * u, y);
}

QPointF magnifierCentre(QPointF pointer, QSizeF viewSize, double diameter, double offset) {
    const double r = diameter / 2;
    const double h = (diameter + magnifierLabelHeight) / 2;
    double x = pointer.x() + offset + r;
    if (x + r > viewSize.width() - magnifierEdgeMargin) {
        x = pointer.x() - offset - r;
    }
    if (x - r < magnifierEdgeMargin) {
        x = pointer.x() + offset + r;
    }
    double y = pointer.y() - offset - h;
    if (y - h < magnifierEdgeMargin) {
        y = pointer.y() + offset + h;
    }
    if (y + h > viewSize.height() - magnifierEdgeMargin) {
        y = pointer.y() - offset - h;
    }
    return {x, y};
}

} // namespace lumadex::eyedropper
