#pragma once

#include "model/Picture.h"

#include <QDateTime>
#include <QRectF>
#include <QSizeF>

namespace lumadex {

// A captured bitmap with where and when it was taken. The picture carries its size in points
// explicitly: a capture of a scale-2 display holds twice as many pixels in each direction.
struct CapturedImage {
    Picture image;
    QRectF captureRect; // in points; (0, 0, width, height) for images not taken from the screen
    QDateTime captureDate;

    QSizeF pointSize() const { return image.pointSize; }

    // Equal rectangles, equal dates and images of equal size: the pixels are not compared.
    friend bool operator==(const CapturedImage& a, const CapturedImage& b) {
        return a.captureRect == b.captureRect && a.captureDate == b.captureDate &&
               a.pointSize() == b.pointSize();
    }
};

} // namespace lumadex
