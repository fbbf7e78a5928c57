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
