#pragma once

#include <QImage>
#include <QSizeF>

namespace lumadex {

// A bitmap together with the size it is laid out at. The two differ for a Retina-style capture:
// a 100 x 50 point screenshot may hold 200 x 100 pixels.
struct Picture {
    QImage pixels; // Format_ARGB32_Premultiplied
    QSizeF pointSize;

    // A picture whose point size equals its pixel size.
    static Picture fromPixels(QImage image) {
        const QSizeF size = image.size();
        return Picture{std::move(image), size};
    }

    bool isNull() const { return pixels.isNull(); }
};

} // namespace lumadex
