#include "editor/annotation-views/BlurDrawingPreview.h"

#include "editor/annotation-toolbar/HandleDisc.h"
#include "editor/annotation-views/DrawingPreviewGeometry.h"
#include "editor/annotation-views/GaussianBlurEffectView.h"
#include "editor/annotation-views/ShapePainting.h"
#include "editor/annotation-views/TransparencyLayer.h"

#include <QPainter>

namespace lumadex {
namespace {

constexpr double previewOpacity = 0.9;
constexpr double outlineOpacity = 0.8;
constexpr double outlineWidth = 2;

} // namespace

BlurDrawingPreview::BlurDrawingPreview(QPointF startPoint, QPointF endPoint, QGraphicsItem* parent)
    : PassiveGraphicsItem(parent), startPoint_(startPoint), endPoint_(endPoint) {}

QRectF BlurDrawingPreview::dragged() const {
    return draggedRect(startPoint_, endPoint_);
}

QRectF BlurDrawingPreview::boundingRect() const {
    const double reach = outlineWidth / 2 + 1;
    return dragged().adjusted(-reach, -reach, reach, reach);
}

void BlurDrawingPreview::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF rect = dragged();
    if (rect.isEmpty()) {
        return;
    }
    QPainterPath outline;
    outline.addRect(rect);
    // Qt measures dashes in line widths.
    QPen dashed = outlinePen(faded(accentColor(), outlineOpacity), outlineWidth);
    dashed.setDashPattern({5.0 / outlineWidth, 3.0 / outlineWidth});
    dashed.setDashOffset(0);
    paintTransparencyLayer(*painter, boundingRect(), previewOpacity, [&](QPainter& layer) {
        paintBlurPlaceholder(layer, rect, BlurType::gaussian, intensity);
        layer.setRenderHint(QPainter::Antialiasing);
        layer.strokePath(outline, dashed);
    });
}

} // namespace lumadex
