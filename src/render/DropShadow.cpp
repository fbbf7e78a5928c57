#include "render/DropShadow.h"

#include "render/ImageFilters.h"
#include "render/RenderBitmap.h"

#include <QPaintDevice>

#include <algorithm>
#include <cmath>
#include <functional>

namespace lumadex {

namespace {

// Draws `paintShape` (in device coordinates) into a mask around the visible part of `bounds`,
// blurs it, turns it black at the shadow's opacity and lays it down moved by the offset.
void castShadow(QPainter& painter, const QRectF& bounds, const DropShadow& shadow,
                const std::function<void(QPainter&)>& paintShape) {
    QPaintDevice* device = painter.device();
    if (device == nullptr || !(shadow.opacity > 0) || !bounds.isValid() ||
        !std::isfinite(shadow.offset.x()) || !std::isfinite(shadow.offset.y())) {
        return;
    }
    const double sigma = std::isfinite(shadow.blur) ? std::max(0.0, shadow.blur / 2) : 0;
    const int margin = gaussianBlurMargin(sigma) + 2;
    // The area of the mask whose blurred, shifted shadow can land on the device.
    const QRectF deviceRect(0, 0, device->width(), device->height());
    const QRectF reach =
        deviceRect.translated(-shadow.offset).adjusted(-margin, -margin, margin, margin);
    const QRect area =
        bounds.adjusted(-margin, -margin, margin, margin).intersected(reach).toAlignedRect();
    if (area.isEmpty()) {
        return;
    }
    std::optional<QImage> mask = makeRenderBitmap(area.size());
    if (!mask) {
        return;
    }
    {
        QPainter maskPainter(&*mask);
        maskPainter.setRenderHint(QPainter::Antialiasing);
        maskPainter.setRenderHint(QPainter::SmoothPixmapTransform);
        maskPainter.translate(-area.topLeft());
        paintShape(maskPainter);
    }
    QImage blurred = sigma > 0 ? gaussianBlur(*mask, sigma, BlurEdge::transparent) : *mask;
    const double opacity = std::min(shadow.opacity, 1.0);
    for (int y = 0; y < blurred.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(blurred.scanLine(y));
        for (int x = 0; x < blurred.width(); ++x) {
            row[x] = qRgba(0, 0, 0, static_cast<int>(std::lround(qAlpha(row[x]) * opacity)));
        }
    }
    painter.save();
    painter.resetTransform();
    painter.drawImage(QPointF(area.topLeft()) + shadow.offset, blurred);
    painter.restore();
}

} // namespace

void drawShadow(QPainter& painter, const QImage& shape, const QRectF& target,
                const DropShadow& shadow) {
    const QRectF bounds = painter.transform().mapRect(target);
    castShadow(painter, bounds, shadow, [&](QPainter& p) { p.drawImage(bounds, shape); });
}

void drawRoundedRectShadow(QPainter& painter, const QRectF& rect, double radius,
                           const DropShadow& shadow) {
    const QRectF bounds = painter.transform().mapRect(rect);
    castShadow(painter, bounds, shadow, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(bounds, radius, radius);
    });
}

} // namespace lumadex
