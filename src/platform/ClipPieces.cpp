#include "platform/ClipPieces.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <algorithm>

namespace lumadex {

namespace {

// The device pixels the painter may touch within `area`: the window's paint region (the system
// clip) and the painter's own clip. The own clip is only covered here (its region is rounded from
// a path when it was set as one, so each of its rectangles is grown by a pixel); each piece is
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

} // namespace

// Qt splits a call's spans over its pool from 96 of them.
void paintInClipPieces(QPainter& painter, const QRect& deviceArea,
                       const std::function<void()>& draw, int pieceRows) {
    const QRegion region = clipWithin(painter, deviceArea);
    pieceRows = std::max(1, pieceRows);
    if (region.isEmpty()) {
        return;
    }
    const QTransform world = painter.worldTransform();
    // The world transform under which logical coordinates are device pixels.
    const QTransform deviceIdentity = (world.inverted() * painter.deviceTransform()).inverted();
    for (const QRect& rect : region) {
        for (int top = rect.top(); top <= rect.bottom(); top += pieceRows) {
            const QRect piece(rect.left(), top, rect.width(),
                              std::min(pieceRows, rect.bottom() + 1 - top));
            painter.save();
            painter.setWorldTransform(deviceIdentity);
            painter.setClipRect(piece, Qt::IntersectClip);
            painter.setWorldTransform(world);
            draw();
            painter.restore();
        }
    }
}

void drawImageInClipPieces(QPainter& painter, QPoint deviceTopLeft, const QImage& image) {
    const QTransform world = painter.worldTransform();
    painter.save();
    painter.setWorldTransform((world.inverted() * painter.deviceTransform()).inverted());
    paintInClipPieces(painter, QRect(deviceTopLeft, image.size()),
                      [&] { painter.drawImage(deviceTopLeft, image); });
    painter.restore();
}

} // namespace lumadex
