#include "editor/annotation-views/DevicePixelCache.h"

#include "platform/ClipBands.h"

#include <QPainter>
#include <cmath>

namespace lumadex {
namespace {

// Pixels made beyond the visible part, so that a small pan does not make them anew.
constexpr int kMarginPixels = 128;

qsizetype bytesOf(const QImage& image) {
    return image.isNull() ? 0 : image.sizeInBytes();
}

} // namespace

DevicePixelCache::~DevicePixelCache() {
    clear();
}

void DevicePixelCache::clear() {
    budget_.heldBytes -= bytesOf(pixels_);
    pixels_ = QImage();
}

bool DevicePixelCache::paint(QPainter& painter, const QRectF& bounds, std::optional<QRectF> visible,
                             const Drawing& drawOwnPixels, std::optional<QRectF> exposed) {
    // Everything in device pixels, whatever the painter adds beyond its world transform (the
    // pixel ratio of an image or a window's backing store).
    const QTransform world = painter.worldTransform();
    const QTransform device = painter.deviceTransform();
    if (!visible || !device.isAffine() || !world.isInvertible()) {
        return false;
    }
    const double ratio = painter.device()->devicePixelRatio();
    // The whole-pixel part of the offset only moves the pixels.
    const QPoint whole(static_cast<int>(std::floor(device.dx())),
                       static_cast<int>(std::floor(device.dy())));
    const QTransform placement(device.m11(), device.m12(), device.m21(), device.m22(),
                               device.dx() - whole.x(), device.dy() - whole.y());
    const QRect reach = placement.mapRect(bounds).toAlignedRect();
    const QRectF seenArea(visible->topLeft() * ratio - QPointF(whole), visible->size() * ratio);
    const QRect seen = seenArea.toAlignedRect() & reach;
    if (seen.isEmpty()) {
        return true; // nothing of it can be seen
    }
    if (pixels_.isNull() || placement != placement_ || !area_.contains(seen)) {
        const QRect area = seenArea.toAlignedRect().adjusted(-kMarginPixels, -kMarginPixels,
                                                             kMarginPixels, kMarginPixels) &
                           reach;
        if (!make(drawOwnPixels, painter.renderHints(), placement, area)) {
            return false;
        }
    }
    // Only the pixels within the clip and the exposed part are copied: a repaint passing over
    // the drawing (a guide's strip) needs a few rows of a large image, read in place.
    QRect drawn = area_.translated(whole);
    if (exposed) {
        drawn &= device.mapRect(*exposed).toAlignedRect();
    }
    if (painter.hasClipping()) {
        drawn &= device.mapRect(painter.clipBoundingRect()).toAlignedRect();
    }
    if (!drawn.isEmpty()) {
        // One image pixel on one device pixel.
        const QPoint offset = drawn.topLeft() - area_.topLeft() - whole;
        const QImage part(pixels_.constScanLine(offset.y()) + qsizetype{offset.x()} * 4,
                          drawn.width(), drawn.height(), pixels_.bytesPerLine(), pixels_.format());
        drawImageInClipBands(painter, drawn.topLeft(), part);
    }
    return true;
}

bool DevicePixelCache::make(const Drawing& drawOwnPixels, QPainter::RenderHints hints,
                            const QTransform& placement, const QRect& area) {
    clear();
    const qsizetype bytes = qsizetype{area.width()} * area.height() * 4;
    if (budget_.heldBytes.load() + bytes > budget_.limitBytes) {
        return false;
    }
    QImage pixels(area.size(), QImage::Format_ARGB32_Premultiplied);
    if (pixels.isNull()) {
        return false;
    }
    pixels.fill(Qt::transparent);
    {
        QPainter painter(&pixels);
        painter.setRenderHints(hints);
        painter.setWorldTransform(placement * QTransform::fromTranslate(-area.left(), -area.top()));
        drawOwnPixels(painter);
    }
    placement_ = placement;
    area_ = area;
    pixels_ = std::move(pixels);
    budget_.heldBytes += bytesOf(pixels_);
    return true;
}

} // namespace lumadex
