#include "model/CanvasToImageMapping.h"

#include "model/geometry.h"

#include <cmath>

namespace lumadex {

bool CanvasToImageMapping::isValid() const {
    const auto positiveFinite = [](double v) { return std::isfinite(v) && v > 0; };
    const QRectF r = geometry::standardized(imageRect);
    return positiveFinite(canvasSize.width()) && positiveFinite(canvasSize.height()) &&
           std::isfinite(r.x()) && std::isfinite(r.y()) && positiveFinite(r.width()) &&
           positiveFinite(r.height());
}

std::optional<QRectF> CanvasToImageMapping::mapRect(const QRectF& rect) const {
    if (!isValid()) {
        return std::nullopt;
    }
    return canvasRectToImage(rect);
}

QRectF CanvasToImageMapping::canvasRectToImage(const QRectF& rect) const {
    const QRectF r = geometry::standardized(rect);
    if (!isValid()) {
        return r;
    }
    const QRectF target = geometry::standardized(imageRect);
    // Multiply first, then divide: keeps exact results for whole-number inputs.
    return QRectF(target.x() + r.x() * target.width() / canvasSize.width(),
                  target.y() + r.y() * target.height() / canvasSize.height(),
                  r.width() * target.width() / canvasSize.width(),
                  r.height() * target.height() / canvasSize.height());
}

QRectF CanvasToImageMapping::imageRectToCanvas(const QRectF& rect) const {
    const QRectF r = geometry::standardized(rect);
    if (!isValid()) {
        return r;
    }
    const QRectF target = geometry::standardized(imageRect);
    return QRectF((r.x() - target.x()) * canvasSize.width() / target.width(),
                  (r.y() - target.y()) * canvasSize.height() / target.height(),
                  r.width() * canvasSize.width() / target.width(),
                  r.height() * canvasSize.height() / target.height());
}

bool CanvasToImageMapping::operator==(const CanvasToImageMapping& other) const {
    return geometry::sameValue(canvasSize, other.canvasSize) &&
           geometry::sameValue(imageRect, other.imageRect);
}

} // namespace lumadex
