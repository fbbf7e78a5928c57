#include "editor/annotation-editing/CanvasImageMapping.h"

#include "model/geometry.h"

#include <cmath>

namespace lumadex {

bool CanvasImageMapping::isValid() const {
    const auto positiveFinite = [](double v) { return std::isfinite(v) && v > 0; };
    const QRectF r = geometry::standardized(imageRect);
    return positiveFinite(canvasSize.width()) && positiveFinite(canvasSize.height()) &&
           std::isfinite(r.x()) && std::isfinite(r.y()) && positiveFinite(r.width()) &&
           positiveFinite(r.height());
}

QRectF CanvasImageMapping::imageRectToCanvas(const QRectF& rect) const {
    const QRectF r = geometry::standardized(rect);
    if (!isValid()) {
        return r;
    }
    const QRectF image = geometry::standardized(imageRect);
    // Multiply first, then divide: keeps exact results for whole-number inputs.
    return QRectF((r.x() - image.x()) * canvasSize.width() / image.width(),
                  (r.y() - image.y()) * canvasSize.height() / image.height(),
                  r.width() * canvasSize.width() / image.width(),
                  r.height() * canvasSize.height() / image.height());
}

QRectF CanvasImageMapping::canvasRectToImage(const QRectF& rect) const {
    const QRectF r = geometry::standardized(rect);
    if (!isValid()) {
        return r;
    }
    const QRectF image = geometry::standardized(imageRect);
    return QRectF(image.x() + r.x() * image.width() / canvasSize.width(),
                  image.y() + r.y() * image.height() / canvasSize.height(),
                  r.width() * image.width() / canvasSize.width(),
                  r.height() * image.height() / canvasSize.height());
}

bool CanvasImageMapping::operator==(const CanvasImageMapping& other) const {
    return geometry::sameValue(canvasSize, other.canvasSize) &&
           geometry::sameValue(imageRect, other.imageRect);
}

} // namespace lumadex
