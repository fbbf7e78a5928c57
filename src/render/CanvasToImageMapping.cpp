#include "render/CanvasToImageMapping.h"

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
    const QRectF target = geometry::standardized(imageRect);
    const QRectF r = geometry::standardized(rect);
    // Multiply first, then divide: keeps exact results for whole-number inputs.
    return QRectF(target.x() + r.x() * target.width() / canvasSize.width(),
                  target.y() + r.y() * target.height() / canvasSize.height(),
                  r.width() * target.width() / canvasSize.width(),
                  r.height() * target.height() / canvasSize.height());
}

} // namespace lumadex
