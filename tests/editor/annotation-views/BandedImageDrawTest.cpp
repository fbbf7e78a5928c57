// Drawing a kept image in bands gives exactly the pixels of one drawImage call, under a clip made
// of many strips (as a drag step's dirty region is) and at a translated, mirrored placement.
#include "editor/annotation-views/BandedImageDraw.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

QImage translucentGradient(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int alpha = (x * 7 + y * 3) % 256;
            image.setPixel(x, y, qRgba(alpha * (y % 5) / 4, alpha / 2, alpha, alpha));
        }
    }
    return image;
}

QImage canvasWith(const std::function<void(QPainter&)>& draw) {
    QImage canvas(160, 220, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(QColor(40, 90, 200));
    QPainter painter(&canvas);
    QRegion strips;
    for (int y = 0; y < 220; y += 9) {
        strips += QRect(0, y, 160, 4);
        strips += QRect(y % 50, 0, 3, 220);
    }
    painter.setClipRegion(strips);
    draw(painter);
    return canvas;
}

TEST(BandedImageDraw, GivesThePixelsOfOneDrawImageCall) {
    for (const int height : {1, 16, 17, 63, 200}) {
        const QImage image = translucentGradient(QSize(120, height));
        for (const QPoint at : {QPoint(0, 0), QPoint(13, 7), QPoint(-5, 30)}) {
            const QImage whole = canvasWith([&](QPainter& p) { p.drawImage(at, image); });
            const QImage banded = canvasWith([&](QPainter& p) { drawImageInBands(p, at, image); });
            EXPECT_EQ(banded, whole) << "height " << height << " at " << at.x() << "," << at.y();
        }
    }
}

} // namespace
} // namespace lumadex
