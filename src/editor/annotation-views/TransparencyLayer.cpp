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
    const qreal ratio = device->devicePixelRatioF();
    const QTransform toDevice = painter.deviceTransform();
    const QRect deviceRect =
        toDevice.mapRect(bounds).toAlignedRect() &
        QRect(0, 0, qRound(device->width() * ratio), qRound(device->height() * ratio));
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
    layer.setDevicePixelRatio(ratio);
    painter.save();
    painter.resetTransform();
    painter.setOpacity(painter.opacity() * opacity);
    painter.drawImage(QPointF(deviceRect.topLeft()) / ratio, layer);
    painter.restore();
}

} // namespace lumadex
