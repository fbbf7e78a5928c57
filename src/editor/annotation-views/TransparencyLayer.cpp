#include "editor/annotation-views/TransparencyLayer.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>

namespace lumadex {

void paintTransparencyLayer(QPainter& painter, const QRectF& bounds, double opacity,
                            const std::function<void(QPainter&)>& draw) {
    // The layer has the device's own pixels: the part of the bounds the device shows, so a big
    // preview at a high zoom costs no more than the screen it covers.
    const QPaintDevice* device = painter.device();
    // Device coordinates include the offset of a widget painted into its window's backing
    // store; the device's own rectangle is carried there by everything but the world transform.
    const QTransform toDevice = painter.deviceTransform();
    const QTransform worldToLogical = painter.worldTransform().inverted();
    const QRect deviceArea = (worldToLogical * toDevice)
                                 .mapRect(QRectF(0, 0, device->width(), device->height()))
                                 .toAlignedRect();
    const QRect deviceRect = toDevice.mapRect(bounds).toAlignedRect() & deviceArea;
    if (deviceRect.isEmpty()) {
        return;
    }
    QImage layer(deviceRect.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter layerPainter(&layer);
        layerPainter.setRenderHints(painter.renderHints());
        layerPainter.setTransform(toDevice *
                                  QTransform::fromTranslate(-deviceRect.x(), -deviceRect.y()));
        draw(layerPainter);
    }
    painter.save();
    // A world transform under which logical coordinates are device pixels: the layer lands
    // pixel for pixel where it was drawn, whatever offset the device adds.
    painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
    painter.setOpacity(painter.opacity() * opacity);
    painter.drawImage(deviceRect.topLeft(), layer);
    painter.restore();
}

} // namespace lumadex
