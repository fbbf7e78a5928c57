#include "editor/canvas/RenderedLayerItem.h"

#include "render/BackdropEffects.h"
#include "render/BackdropPainter.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lumadex {
namespace {

QSize devicePixels(QSizeF size, double devicePixelRatio) {
    return QSize(std::max(1, static_cast<int>(std::ceil(size.width() * devicePixelRatio))),
                 std::max(1, static_cast<int>(std::ceil(size.height() * devicePixelRatio))));
}

} // namespace

RenderedLayerItem::RenderedLayerItem(QGraphicsItem* parent) : QGraphicsObject(parent) {
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
}

void RenderedLayerItem::setSize(QSizeF size) {
    if (size != size_) {
        prepareGeometryChange();
        size_ = size;
    }
}

void RenderedLayerItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QImage& image = picture();
    if (!image.isNull()) {
        // The last finished picture, stretched only while a render for a new size is under way.
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(boundingRect(), image);
    }
}

BackdropLayerItem::BackdropLayerItem(QGraphicsItem* parent)
    : RenderedLayerItem(parent), renderer_(this, [this] { update(); }) {}

void BackdropLayerItem::show(const BackdropSettings& backdrop, QSizeF logicalCanvasSize,
                             double devicePixelRatio) {
    const QSize pixels = devicePixels(size_, devicePixelRatio);
    const double scale = std::min(pixels.width() / std::max(logicalCanvasSize.width(), 1.0),
                                  pixels.height() / std::max(logicalCanvasSize.height(), 1.0));
    renderer_.request({backdrop, pixels, scale}, [this, backdrop, pixels, scale] {
        std::optional<QImage> picture =
            backdrop::renderBackdrop(backdrop, QSizeF(pixels), scale, filterQueue_);
        if (picture && !backdrop::applyBackdropEffectsInPlace(*picture, backdrop.effects, scale,
                                                              filterQueue_)) {
            return std::optional<QImage>();
        }
        return picture;
    });
}

LightOverlayLayerItem::LightOverlayLayerItem(QGraphicsItem* parent)
    : RenderedLayerItem(parent), renderer_(this, [this] { update(); }) {}

void LightOverlayLayerItem::show(const OverlaySettings& overlay, double devicePixelRatio) {
    const QSize pixels = devicePixels(size_, devicePixelRatio);
    renderer_.request({overlay, pixels, devicePixelRatio}, [overlay, pixels] {
        return backdrop::renderOverlay(overlay.type, QSizeF(pixels), overlay.opacity);
    });
}

} // namespace lumadex
