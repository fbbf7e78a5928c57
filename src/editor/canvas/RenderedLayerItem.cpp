#include "editor/canvas/RenderedLayerItem.h"

#include "platform/ClipBands.h"
#include "render/BackdropEffects.h"
#include "render/BackdropPainter.h"

#include <QPainter>

namespace lumadex {
namespace {

// A solid colour (or no backdrop) without a pattern, an underlay, blur or noise is one colour
// everywhere; saturation changes that colour alone. Such a backdrop is rendered as one pixel
// and filled over the layer: the same picture as a full-size bitmap, without filling (and
// faulting in) tens of megabytes on every change.
bool isUniform(const BackdropSettings& backdrop) {
    const BackdropSettings b = backdrop.clamped();
    const bool flat = b.type == BackdropType::solid || b.type == BackdropType::none;
    const bool noPattern = !b.pattern || b.pattern->type == PatternType::none;
    const bool noUnderlay = !b.overlay || b.overlay->type == OverlayType::none ||
                            b.overlay->position != OverlayPosition::underlay;
    return flat && noPattern && noUnderlay && !(b.effects.blur > 0) && !(b.effects.noise > 0);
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
    const QRectF bounds = boundingRect();
    const QRect deviceArea = painter->deviceTransform().mapRect(bounds).toAlignedRect();
    if (image.size() == QSize(1, 1)) {
        const QColor colour = image.pixelColor(0, 0); // a uniform layer
        paintInClipBands(*painter, deviceArea, [&] { painter->fillRect(bounds, colour); });
    } else if (!image.isNull()) {
        // The last finished picture, stretched only while a render for a new size is under way.
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        paintInClipBands(*painter, deviceArea, [&] { painter->drawImage(bounds, image); });
    }
}

BackdropLayerItem::BackdropLayerItem(QGraphicsItem* parent)
    : RenderedLayerItem(parent), renderer_(this, [this] { update(); }) {}

void BackdropLayerItem::show(const BackdropSettings& backdrop, QSizeF logicalCanvasSize,
                             double devicePixelRatio) {
    const BackdropRenderKey key{{backdrop, logicalCanvasSize},
                                backdroprender::pixelSize(size_, devicePixelRatio),
                                devicePixelRatio};
    const double scale = key.renderScale();
    const QSizeF renderSize = isUniform(backdrop) ? QSizeF(1, 1) : QSizeF(key.pixels);
    renderer_.request(key, [this, backdrop, renderSize, scale] {
        std::optional<QImage> picture =
            backdrop::renderBackdrop(backdrop, renderSize, scale, filterQueue_);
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
    BackdropRenderKey key;
    key.content.layer.emplace(overlay);
    key.pixels = backdroprender::pixelSize(size_, devicePixelRatio);
    key.devicePixelRatio = devicePixelRatio;
    renderer_.request(key, [overlay, pixels = key.pixels] {
        return backdrop::renderOverlay(overlay.type, QSizeF(pixels), overlay.opacity);
    });
}

} // namespace lumadex
