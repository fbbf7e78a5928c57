#include "editor/annotation-views/StrokePixelCache.h"

#include "editor/annotation-views/BrushShapes.h"

#include <QPainter>

namespace lumadex {
namespace {

PixelCacheBudget& strokeBudget() {
    static PixelCacheBudget budget{StrokePixelCache::kBudgetBytes};
    return budget;
}

} // namespace

StrokePixelCache::StrokePixelCache() : pixels_(strokeBudget()) {}

qsizetype StrokePixelCache::bytesInUse() {
    return strokeBudget().heldBytes.load();
}

void StrokePixelCache::paint(QPainter& painter, const BrushStrokePath& stroke, const QRectF& bounds,
                             std::optional<QRectF> visible, std::optional<QRectF> exposed) {
    painter.save();
    stroke.applyBlend(painter);
    const bool drawn = pixels_.paint(
        painter, bounds, visible, [&](QPainter& own) { stroke.paintOwnPixels(own); }, exposed);
    painter.restore();
    if (!drawn) {
        stroke.paint(painter);
    }
}

} // namespace lumadex
