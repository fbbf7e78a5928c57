#pragma once

#include "model/AnyAnnotation.h"
#include "model/BackdropSettings.h"
#include "model/Picture.h"

#include <QImage>
#include <vector>

namespace lumadex::test {

// A screenshot of `pointSize` at `scale` pixels per point, filled with one colour.
inline Picture solidScreenshot(QSizeF pointSize, double scale, QColor color) {
    QImage pixels(QSize(static_cast<int>(pointSize.width() * scale),
                        static_cast<int>(pointSize.height() * scale)),
                  QImage::Format_ARGB32_Premultiplied);
    pixels.fill(color);
    return Picture{pixels, pointSize};
}

// A 400 x 240 pixel screenshot at 2x with detail everywhere and, when asked, one transparent
// pixel in the middle.
inline Picture detailedScreenshot(bool translucentPixel = false) {
    QImage pixels(400, 240, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            pixels.setPixel(x, y, qRgb(x % 256, (x * y) % 256, y % 256));
        }
    }
    if (translucentPixel) {
        pixels.setPixel(200, 120, qRgba(0, 0, 0, 0));
    }
    return Picture{pixels, QSizeF(200, 120)};
}

// A blue rectangle outline 3 points wide.
inline RectangleAnnotation outlinedBox(QRectF bounds) {
    RectangleAnnotation box;
    box.bounds = bounds;
    box.color = CodableColor{0, 0, 1, 1};
    box.strokeWidth = 3;
    return box;
}

inline BackdropSettings solidBackdrop(CodableColor color, double padding = 32) {
    BackdropSettings backdrop;
    backdrop.type = BackdropType::solid;
    backdrop.solidColor = color;
    backdrop.padding = padding;
    return backdrop;
}

inline BackdropSettings clearBackdrop(double padding = 32) {
    BackdropSettings backdrop;
    backdrop.type = BackdropType::none;
    backdrop.padding = padding;
    return backdrop;
}

} // namespace lumadex::test
