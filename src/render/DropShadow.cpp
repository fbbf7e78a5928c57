#include "render/DropShadow.h"

#include "render/ImageFilters.h"
#include "render/RenderBitmap.h"

#include <QPaintDevice>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>

namespace lumadex {

namespace {

// Draws `paintShape` (in device coordinates) into a mask around the visible part of `bounds`,
// blurs it, turns it black at the shadow's opacity and lays it down moved by the offset.
// The mask blurred by sigma. Where the mask is known to be opaque (`solidCore`, in mask
// coordinates), pixels further inside than the blur reaches stay opaque, so only the band
// around them is blurred: for a card that covers most of the canvas that is a small part.
QImage blurMask(const QImage& mask, double sigma, const QRect& solidCore) {
    if (!(sigma > 0)) {
        return mask;
    }
    // How far a pixel's blurred value can depend on others, with room for the reduced-resolution
    // path's resampling.
    const int reach = gaussianBlurMargin(sigma) + 2 * gaussianBlurDownscale(sigma) + 2;
    // (An inverted rectangle would come out of intersected() normalised, so test it first.)
    const QRect inset = solidCore.adjusted(reach, reach, -reach, -reach);
    const QRect core = inset.isValid() ? inset.intersected(mask.rect()) : QRect();
    if (core.isEmpty()) {
        return gaussianBlur(mask, sigma, BlurEdge::transparent);
    }
    QImage out = mask.copy();
    if (out.isNull()) {
        return out;
    }
    const int w = mask.width();
    const int h = mask.height();
    const QRect bands[] = {
        QRect(0, 0, w, core.top()),
        QRect(0, core.bottom() + 1, w, h - core.bottom() - 1),
        QRect(0, core.top(), core.left(), core.height()),
        QRect(core.right() + 1, core.top(), w - core.right() - 1, core.height()),
    };
    for (const QRect& band : bands) {
        if (band.isEmpty()) {
            continue;
        }
        const QImage part = gaussianBlurArea(mask, band, sigma, BlurEdge::transparent);
        if (part.size() != band.size()) {
            return {};
        }
        for (int y = 0; y < band.height(); ++y) {
            std::memcpy(out.scanLine(band.y() + y) + band.x() * 4, part.constScanLine(y),
                        static_cast<size_t>(band.width()) * 4);
        }
    }
    return out; // the core was opaque in the mask and stays so
}

void castShadow(QPainter& painter, const QRectF& bounds, const DropShadow& shadow,
                const std::function<void(QPainter&)>& paintShape,
                const QRectF& solidInterior = QRectF()) {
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
    // The opaque interior in whole mask pixels (clipped to the mask first, so the conversion to
    // integers stays in range whatever the card's size).
    const QRectF interior =
        solidInterior.translated(-area.topLeft()).intersected(QRectF(mask->rect()));
    const QRect core(QPoint(static_cast<int>(std::ceil(interior.left())),
                            static_cast<int>(std::ceil(interior.top()))),
                     QPoint(static_cast<int>(std::floor(interior.right())) - 1,
                            static_cast<int>(std::floor(interior.bottom())) - 1));
    QImage blurred = blurMask(*mask, sigma, interior.isValid() ? core : QRect());
    if (blurred.isNull()) {
        return;
    }
    const double opacity = std::min(shadow.opacity, 1.0);
    std::array<QRgb, 256> shade{};
    for (int a = 0; a < 256; ++a) {
        shade[a] = qRgba(0, 0, 0, static_cast<int>(std::lround(a * opacity)));
    }
    for (int y = 0; y < blurred.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(blurred.scanLine(y));
        for (int x = 0; x < blurred.width(); ++x) {
            row[x] = shade[qAlpha(row[x])];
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
    // Everything more than the corner radius inside the edges is covered by the card.
    const double r = std::isfinite(radius) ? std::max(radius, 0.0) : bounds.width();
    castShadow(
        painter, bounds, shadow,
        [&](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawRoundedRect(bounds, radius, radius);
        },
        bounds.adjusted(r, r, -r, -r));
}

} // namespace lumadex
