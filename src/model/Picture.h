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

    // A picture of an image whose device pixel ratio gives its size in points, as Qt's screens
    // and the frozen-screen overlays hand them over.
    static Picture fromScaledImage(QImage image) {
        const QSizeF size = image.deviceIndependentSize();
        return Picture{std::move(image), size};
    }

    // The pixels with the device pixel ratio that makes Qt lay them out at the point size, for
    // views that take a plain image. Unchanged when there is no positive point width.
    QImage scaledImage() const {
        QImage image = pixels;
        if (!image.isNull() && pointSize.width() > 0) {
            image.setDevicePixelRatio(image.width() / pointSize.width());
        }
        return image;
    }

    bool isNull() const { return pixels.isNull(); }
};

} // namespace lumadex
