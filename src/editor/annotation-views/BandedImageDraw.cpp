#include "editor/annotation-views/BandedImageDraw.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

namespace lumadex {

namespace {

// Qt splits a call's spans over its pool from about 96 of them; a clip of many strips adds
// spans per row, so the bands stay well below that.
constexpr int kBandRows = 16;

} // namespace

void drawImageInBands(QPainter& painter, QPoint topLeft, const QImage& image) {
    if (image.height() <= kBandRows) {
        painter.drawImage(topLeft, image);
        return;
    }
    for (int row = 0; row < image.height(); row += kBandRows) {
        const int rows = std::min(kBandRows, image.height() - row);
        // A view of the rows in place, no copy.
        const QImage band(image.constScanLine(row), image.width(), rows, image.bytesPerLine(),
                          image.format());
        painter.drawImage(topLeft + QPoint(0, row), band);
    }
}

} // namespace lumadex
