#pragma once

#include <QDateTime>
#include <QImage>
#include <QRectF>

namespace lumadex {

// A captured bitmap with the screen rectangle it came from (in points) and when it was taken.
// An image that did not come from the screen (pasted, imported, a web page) has the rectangle
// (0, 0, width, height).
struct CapturedImage {
    QImage image;
    QRectF captureRect;
    QDateTime captureDate;

    // Equal rectangles, equal dates and images of equal size; the pixels are not compared.
    bool operator==(const CapturedImage& other) const {
        return captureRect == other.captureRect && captureDate == other.captureDate &&
               image.size() == other.image.size();
    }
};

} // namespace lumadex
