#pragma once

#include <QColor>

namespace lumadex {

// `color` with its own alpha multiplied by `opacity`, as "the colour at opacity x" reads.
inline QColor faded(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

} // namespace lumadex
