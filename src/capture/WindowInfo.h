#pragma once

#include <QRectF>
#include <QString>
#include <cstdint>

namespace lumadex {

// One on-screen application window.
struct WindowInfo {
    int64_t windowID = 0;
    QString ownerName;  // "Unknown" when the window system names none
    QString windowName; // empty when the window has no title
    QRectF bounds;      // window-list coordinates: points, origin at the primary display's
                        // top-left corner, y growing downwards
    bool isOnScreen = false;
};

} // namespace lumadex
