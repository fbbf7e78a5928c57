#include "platform/ClipBands.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <algorithm>

namespace lumadex {

namespace {

// The device pixels the painter may touch within `area`: the window's paint region (the system
// clip) and the painter's own clip. The own clip is only covered here (its region is rounded from
// a path when it was set as one, so each of its rectangles is grown by a pixel); each band is
// still intersected with it exactly when it is set.
QRegion clipWithin(QPainter& painter, const QRect& area) {
    QRegion region(area);
    if (const QPaintEngine* engine = painter.paintEngine()) {
        const QRegion system = engine->systemClip();
        if (!system.isEmpty()) {
            region &= system;
        }
    }
    if (painter.hasClipping()) {
        const QTransform device = painter.deviceTransform();
        QRegion own;
        if (device.type() <= QTransform::TxScale) {
            for (const QRect& rect : painter.clipRegion()) {
                own += device.mapRect(QRectF(rect)).toAlignedRect().adjusted(-1, -1, 1, 1);
            }
        } else {
            own = device.mapRect(painter.clipBoundingRect()).toAlignedRect();
        }
        region &= own;
    }
    return region;
}

// The world transform under which the painter's logical coordinates are its device's pixels: it
// undoes what the painter adds beyond its world transform (a window's or an image's pixel ratio).
QTransform deviceWorldTransform(const QPainter& painter) {
    return (painter.worldTransform().inverted() * painter.deviceTransform()).inverted();
}

} // namespace

void paintInClipBands(QPainter& painter, const QRect& deviceArea, const std::function<void()>& draw,
                      int bandRows) {
    const QRegion region = clipWithin(painter, deviceArea);
    bandRows = std::max(1, bandRows);
    if (region.isEmpty()) {
        return;
    }
    const QTransform world = painter.worldTransform();
    const QTransform devicePixels = deviceWorldTransform(painter);
    for (const QRect& rect : region) {
        for (int top = rect.top(); top <= rect.bottom(); top += bandRows) {
            const QRect band(rect.left(), top, rect.width(),
                             std::min(bandRows, rect.bottom() + 1 - top));
            painter.save();
            painter.setWorldTransform(devicePixels);
            painter.setClipRect(band, Qt::IntersectClip);
            painter.setWorldTransform(world);
            draw();
            painter.restore();
        }
    }
}

void drawImageInClipBands(QPainter& painter, QPoint deviceTopLeft, const QImage& image) {
    painter.save();
    painter.setWorldTransform(deviceWorldTransform(painter));
    paintInClipBands(painter, QRect(deviceTopLeft, image.size()),
                     [&] { painter.drawImage(deviceTopLeft, image); });
    painter.restore();
}

} // namespace lumadex
