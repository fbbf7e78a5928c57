// A handle's disc drawn from its kept pixels looks as the disc's shapes drawn directly, wherever
// it lies within a pixel, at every scale and in every look, and under a clip of strips.
#include "editor/annotation-toolbar/HandleDisc.h"

#include "PixelDifference.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace lumadex {
namespace {

int paintedPixels(const QImage& image, QRgb background) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) != background ? 1 : 0;
        }
    }
    return count;
}

// The disc centred at `centre` on a canvas at `ratio`, under a clip of strips. `mirrored`
// turns the painter left to right about the centre: the disc is the same both ways, and a
// mirrored painter draws its shapes directly.
QImage discAt(QPointF centre, double scale, double ratio, const HandleDiscLook& look,
              bool mirrored) {
    QImage canvas(QSize(90, 90) * ratio, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(QColor(70, 120, 90));
    QPainter painter(&canvas);
    QRegion strips;
    for (int i = 0; i < 90; i += 7) {
        strips += QRect(0, i, 90, 5);
        strips += QRect(i, 0, 3, 90);
    }
    painter.setClipRegion(strips);
    painter.translate(centre);
    painter.scale(mirrored ? -scale : scale, scale);
    paintHandleDisc(painter, 14, look);
    return canvas;
}

TEST(HandleDisc, KeptPixelsLookLikeTheShapesDrawnDirectly) {
    const QColor accent(20, 110, 240);
    const std::vector<HandleDiscLook> looks{{1, accent, 2.5, 0.3, 4},
                                            {0.95, accent, 2.5, 0.25, 3},
                                            {1, QColor(20, 110, 240, 204), 2, 0.2, 2}};
    for (const HandleDiscLook& look : looks) {
        for (const double ratio : {1.0, 2.0}) {
            for (const double scale : {1.0, 1.15, 0.8}) {
                // Kept discs lie on eighths of a device pixel.
                for (const QPointF centre :
                     {QPointF(40, 40), QPointF(40.25, 37.75), QPointF(45.5, 41.125)}) {
                    SCOPED_TRACE(testing::Message()
                                 << "ratio " << ratio << ", scale " << scale << ", at "
                                 << centre.x() << "," << centre.y() << ", ring " << look.ringWidth);
                    const QImage kept = discAt(centre, scale, ratio, look, false);
                    const QImage direct = discAt(centre, scale, ratio, look, true);
                    EXPECT_GT(paintedPixels(direct, QColor(70, 120, 90).rgba()), 100);
                    // The kept disc's three layers are blended together first, then onto the
                    // canvas: rounding to 8 bits in another order moves a level or few.
                    EXPECT_LE(test::largestChannelDifference(kept, direct), 4);
                    // Drawn again from what was kept, the same pixels.
                    EXPECT_EQ(discAt(centre, scale, ratio, look, false), kept);
                }
                // Between eighths, the disc lies on the nearest one.
                EXPECT_EQ(discAt(QPointF(40.3 / ratio, 37.74 / ratio), scale, ratio, look, false),
                          discAt(QPointF(40.25 / ratio, 37.75 / ratio), scale, ratio, look, false));
            }
        }
    }
}

} // namespace
} // namespace lumadex
