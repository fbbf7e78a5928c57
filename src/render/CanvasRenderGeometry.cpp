#include "render/CanvasRenderGeometry.h"

#include "model/geometry.h"

#include <cmath>

namespace lumadex {

namespace {

bool positiveFinite(double v) {
    return std::isfinite(v) && v > 0;
}

// 0 to 100; NaN counts as 100.
double clampedPadding(double padding) {
    if (std::isnan(padding)) {
        return 100;
    }
    return std::clamp(padding, 0.0, 100.0);
}

double frameFactor(double frameScale) {
    return frameScale >= 0 ? frameScale : 0; // false for NaN as well
}

} // namespace

bool CanvasRenderGeometry::isValid() const {
    return positiveFinite(referenceCanvasSize.width()) &&
           positiveFinite(referenceCanvasSize.height()) && positiveFinite(targetSize.width()) &&
           positiveFinite(targetSize.height()) && positiveFinite(imageSize.width()) &&
           positiveFinite(imageSize.height());
}

QPointF CanvasRenderGeometry::scaledPadding() const {
    const double p = clampedPadding(padding);
    if (!isValid()) {
        return {p, p};
    }
    return {p * (targetSize.width() / referenceCanvasSize.width()),
            p * (targetSize.height() / referenceCanvasSize.height())};
}

QRectF CanvasRenderGeometry::screenshotRect() const {
    if (!isValid()) {
        return {0, 0, 0, 0};
    }
    const QPointF pad = scaledPadding();
    const double sy = targetSize.height() / referenceCanvasSize.height();
    // The title bar grows with the vertical scale only; it never changes the horizontal layout.
    const double tv = titleBarHeight(frameStyle) * frameFactor(frameScale) * sy;
    const double aw = targetSize.width() - 2 * pad.x();
    const double ah = targetSize.height() - 2 * pad.y() - tv;
    if (!(aw > 0) || !(ah > 0)) {
        return {0, 0, 0, 0};
    }
    const double ia = imageSize.width() / imageSize.height();
    const double aa = aw / ah;
    double fw = 0;
    double fh = 0;
    if (ia > aa) {
        fw = aw;
        fh = aw / ia;
    } else {
        fw = ah * ia;
        fh = ah;
    }
    return {pad.x() + (aw - fw) / 2, pad.y() + tv + (ah - fh) / 2, fw, fh};
}

QRectF CanvasRenderGeometry::convertRect(const QRectF& rect) const {
    const QRectF r = geometry::standardized(rect);
    double kx = 1;
    double ky = 1;
    if (isValid()) {
        kx = targetSize.width() / referenceCanvasSize.width();
        ky = targetSize.height() / referenceCanvasSize.height();
    }
    return {r.x() * kx, r.y() * ky, r.width() * kx, r.height() * ky};
}

} // namespace lumadex
