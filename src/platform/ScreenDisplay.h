#pragma once

#include <QRect>
#include <QRectF>
#include <QString>
#include <cstdint>

namespace lumadex {

// One display (monitor) of the desktop. X11 has a single pixel grid; a display's "points" are
// its pixels divided by its scale, the device pixel ratio the toolkit uses on it.
struct ScreenDisplay {
    uint32_t displayID = 0; // the monitor's name atom: stable while the server runs
    QString name;           // the monitor's name, e.g. "DP-1"; Qt names its screens the same
    QRect pixelBounds;      // on the root window, in pixels
    QRectF bounds;          // in points, origin at the top-left corner of the primary display
    double scale = 1.0;     // pixels per point
    bool isPrimary = false;
};

} // namespace lumadex
