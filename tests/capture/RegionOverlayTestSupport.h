#pragma once

#include "capture/overlay/RegionCaptureOverlayView.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace lumadex::test {

// A still whose every pixel encodes its position: red = x, green = y (both modulo 256), blue =
// x / 256 + 16 * (y / 256), so any cut can be compared with the source.
inline QImage patternStill(int width, int height, double scale) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            line[x] = qRgb(x % 256, y % 256, x / 256 + 16 * (y / 256));
        }
    }
    image.setDevicePixelRatio(scale);
    return image;
}

// A pixel as it shows with a translucent layer laid over it.
inline QRgb layered(QRgb base, const QColor& layer) {
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    pixel.fill(base);
    QPainter(&pixel).fillRect(0, 0, 1, 1, layer);
    return pixel.pixel(0, 0);
}

// Synthesized pointer events at fractional positions, with the left button's state kept like a
// real mouse.
class Mouse {
public:
    explicit Mouse(QWidget* target) : target_(target) {}
    void move(QPointF p) {
        send(QEvent::MouseMove, p, Qt::NoButton, down_ ? Qt::LeftButton : Qt::NoButton);
    }
    void press(QPointF p) {
        down_ = true;
        send(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    }
    void release(QPointF p) {
        down_ = false;
        send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    }
    void drag(QPointF from, QPointF to) {
        press(from);
        move(to);
        release(to);
    }
    void click(QPointF p) {
        move(p);
        press(p);
        release(p);
    }

private:
    void send(QEvent::Type type, QPointF p, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, p, target_->mapToGlobal(p), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(target_, &event);
    }
    QWidget* target_;
    bool down_ = false;
};

} // namespace lumadex::test
