#pragma once

#include <QDateTime>
#include <QImage>
#include <QRectF>
#include <QSizeF>

namespace lumadex {

// A captured bitmap with where and when it was taken. The image's device pixel ratio is the
// display's scale, so its size in points is image.deviceIndependentSize().
struct CapturedImage {
    QImage image;
    QRectF captureRect; // in points; (0, 0, width, height) for images not taken from the screen
    QDateTime captureDate;

    QSizeF pointSize() const { return image.deviceIndependentSize(); }

    // Equal rectangles, equal dates and images of equal size: the pixels are not compared.
    friend bool operator==(const CapturedImage& a, const CapturedImage& b) {
        return a.captureRect == b.captureRect && a.captureDate == b.captureDate &&
               a.pointSize() == b.pointSize();
    }
};

} // namespace lumadex
