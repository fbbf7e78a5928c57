#pragma once

#include <QRgb>

namespace lumadex {

// x * a / 255 on the four bytes of a premultiplied pixel at once, rounded as Qt's raster engine
// does.
inline QRgb byteMul(QRgb x, unsigned a) {
    unsigned t = (x & 0xff00ffU) * a;
    t = (t + ((t >> 8) & 0xff00ffU) + 0x800080U) >> 8;
    t &= 0xff00ffU;
    x = ((x >> 8) & 0xff00ffU) * a;
    x = x + ((x >> 8) & 0xff00ffU) + 0x800080U;
    x &= 0xff00ff00U;
    return x | t;
}

// A premultiplied pixel laid over another (source-over), as the raster engine blends a solid
// colour.
inline QRgb sourceOver(QRgb source, QRgb destination) {
    return source + byteMul(destination, 255 - qAlpha(source));
}

} // namespace lumadex
