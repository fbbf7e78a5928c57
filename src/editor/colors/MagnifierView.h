#pragma once

#include "editor/colors/ColorFormat.h"
#include "editor/colors/PickedColor.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <optional>

class QPainter;

namespace lumadex {

// The circular pixel loupe that follows the pointer: the crop it is given, scaled without
// smoothing so screen pixels show as hard blocks, a crosshair that leaves the centre open, a
// square around the centre pixel, a ring in the colour under the pointer and that colour as text
// below. A passive value: its creator reads the pixels and builds a new one on every move.
struct MagnifierView {
    std::optional<QImage> image; // drawn to fill the loupe, whatever its pixel size
    std::optional<PickedColor> centerColor;
    double magnification = 8; // carried for the creator; the zoom is diameter / crop side
    ColorFormat colorFormat = ColorFormat::hex;
    double diameter = 100;
    double crosshairWidth = 1;
    double crosshairGap = 4;
    double borderWidth = 3;
    double centerPixelSize = 8;

    // The ring: the colour with its own opacity, or grey at 50 % without one.
    QColor ringColor() const;
    // Crosshair and centre square: black at 80 % over a light colour (luminance above 0.5),
    // white at 90 % otherwise, grey without a colour.
    QColor contrastColor() const;
    // The label's text: the colour in its format, or "No color".
    QString labelText() const;

    // Draws the loupe and label centred in frame (the host's 130 x 150 frame in the overlay).
    void paint(QPainter& painter, const QRectF& frame) const;
};

} // namespace lumadex
