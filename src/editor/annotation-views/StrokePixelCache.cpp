#include "editor/annotation-views/StrokePixelCache.h"

#include "editor/annotation-views/BrushShapes.h"

#include <QPainter>
#include <atomic>
#include <cmath>

namespace lumadex {
namespace {

// Pixels made beyond the visible part, so that a small pan does not make them anew.
constexpr int kMarginPixels = 128;

std::atomic<qsizetype> bytesHeld{0};

qsizetype bytesOf(const QImage& image) {
    return image.isNull() ? 0 : image.sizeInBytes();
}

} // namespace

StrokePixelCache::~StrokePixelCache() {
    clear();
}

qsizetype StrokePixelCache::bytesInUse() {
    return bytesHeld.load();
}

void StrokePixelCache::clear() {
    bytesHeld -= bytesOf(pixels_);
    pixels_ = QImage();
}

void StrokePixelCache::paint(QPainter& painter, const BrushStrokePath& stroke, const QRectF& bounds,
                             std::optional<QRectF> visible) {
    const QTransform world = painter.worldTransform();
    if (!visible || world.type() == QTransform::TxProject || painter.combinedTransform() != world) {
        stroke.paint(painter);
        return;
    }
    // Everything in device pixels: the whole-pixel part of the offset only moves the pixels.
    const double ratio = painter.device()->devicePixelRatio();
    const QTransform device = world * QTransform::fromScale(ratio, ratio);
    const QPoint whole(static_cast<int>(std::floor(device.dx())),
                       static_cast<int>(std::floor(device.dy())));
    const QTransform placement(device.m11(), device.m12(), device.m21(), device.m22(),
                               device.dx() - whole.x(), device.dy() - whole.y());
    const QRect reach = placement.mapRect(bounds).toAlignedRect();
    const QRectF seenArea(visible->topLeft() * ratio - QPointF(whole), visible->size() * ratio);
    const QRect seen = seenArea.toAlignedRect() & reach;
    if (seen.isEmpty()) {
        return; // nothing of it can be seen
    }
    if (pixels_.isNull() || placement != placement_ || pixels_.devicePixelRatio() != ratio ||
        !area_.contains(seen)) {
        const QRect area = seenArea.toAlignedRect().adjusted(-kMarginPixels, -kMarginPixels,
                                                             kMarginPixels, kMarginPixels) &
                           reach;
        if (!make(stroke, placement, ratio, area)) {
            stroke.paint(painter);
            return;
        }
    }
    painter.save();
    stroke.applyBlend(painter);
    // One image pixel on one device pixel: the pixels carry the ratio and lie at whole pixels.
    painter.setWorldTransform(QTransform());
    painter.drawImage(QPointF(area_.topLeft() + whole) / ratio, pixels_);
    painter.restore();
}

bool StrokePixelCache::make(const BrushStrokePath& stroke, const QTransform& placement,
                            double ratio, const QRect& area) {
    clear();
    const qsizetype bytes = qsizetype{area.width()} * area.height() * 4;
    if (bytesHeld.load() + bytes > kBudgetBytes) {
        return false;
    }
    QImage pixels(area.size(), QImage::Format_ARGB32_Premultiplied);
    if (pixels.isNull()) {
        return false;
    }
    pixels.fill(Qt::transparent);
    {
        QPainter painter(&pixels);
        painter.setWorldTransform(placement * QTransform::fromTranslate(-area.left(), -area.top()));
        stroke.paintOwnPixels(painter);
    }
    pixels.setDevicePixelRatio(ratio);
    placement_ = placement;
    area_ = area;
    pixels_ = std::move(pixels);
    bytesHeld += bytesOf(pixels_);
    return true;
}

} // namespace lumadex
