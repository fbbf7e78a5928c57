#pragma once

// Renders scene items into an image and measures what was drawn.

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

namespace lumadex::test {

inline const QColor red(255, 0, 0);
inline const QColor blue(0, 0, 255);
// Alpha read from the 0–255 channel is within one step of the exact value.
inline constexpr double oneStep = 1.5 / 255;

// The items drawn into a transparent image of the scene rectangle (0, 0, size).
inline QImage renderItems(const std::vector<QGraphicsItem*>& items, QSize size) {
    QGraphicsScene scene(QRectF(QPointF(0, 0), size));
    for (QGraphicsItem* item : items) {
        scene.addItem(item);
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene.render(&painter, QRectF(image.rect()), scene.sceneRect());
    painter.end();
    for (QGraphicsItem* item : items) {
        scene.removeItem(item);
        delete item;
    }
    return image;
}

inline QImage renderItem(QGraphicsItem* item, QSize size = {400, 300}) {
    return renderItems({item}, size);
}

// The smallest rectangle holding every pixel whose alpha exceeds `threshold`.
inline QRect alphaBounds(const QImage& image, int threshold = 0) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > threshold) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

inline double alphaAt(const QImage& image, QPoint point) {
    return qAlpha(image.pixel(point)) / 255.0;
}

} // namespace lumadex::test
