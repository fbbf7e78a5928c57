// Points against pixels (Picture) and canvas against image (CanvasToImageMapping): what each
// direction of a conversion gives back.
#include "model/CanvasToImageMapping.h"
#include "model/Picture.h"
#include "model/geometry.h"

#include <gtest/gtest.h>

#include <limits>

namespace lumadex {
namespace {

QImage pixelsOf(int width, int height, double ratio = 1) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::darkCyan);
    image.setDevicePixelRatio(ratio);
    return image;
}

TEST(Picture, ItsPointSizeSurvivesTheWayThroughAPlainImage) {
    struct Case {
        const char* name;
        Picture picture;
        double ratio; // of the plain image handed to views
        QSizeF pointSize;
    };
    const Case cases[] = {
        {"scale 2", Picture{pixelsOf(40, 20), QSizeF(20, 10)}, 2.0, {20, 10}},
        {"scale 1.5", Picture{pixelsOf(30, 15), QSizeF(20, 10)}, 1.5, {20, 10}},
        // The pixels' own ratio does not count: the point size does.
        {"stale ratio", Picture{pixelsOf(40, 20, 4.0), QSizeF(40, 20)}, 1.0, {40, 20}},
        {"no point size", Picture{pixelsOf(40, 20, 2.0), QSizeF()}, 2.0, {20, 10}},
    };
    for (const Case& c : cases) {
        const QImage scaled = c.picture.scaledImage();
        EXPECT_EQ(scaled.devicePixelRatio(), c.ratio) << c.name;
        EXPECT_EQ(scaled.size(), c.picture.pixels.size()) << c.name;
        const Picture back = Picture::fromScaledImage(scaled);
        EXPECT_EQ(back.pointSize, c.pointSize) << c.name;
        EXPECT_EQ(back.pixels.size(), c.picture.pixels.size()) << c.name;
    }
    EXPECT_TRUE(Picture{}.scaledImage().isNull());
}

void expectRect(const QRectF& actual, const QRectF& expected) {
    EXPECT_TRUE(geometry::sameValue(actual, expected))
        << "got (" << actual.x() << ", " << actual.y() << ", " << actual.width() << ", "
        << actual.height() << ")";
}

TEST(CanvasToImageMapping, CanvasAndImageRectanglesMapBothWays) {
    const CanvasToImageMapping mapping{QSizeF(500, 400), QRectF(-100, 50, 1000, 800)};
    const QRectF canvas(10, 20, 30, 40);
    const QRectF image = mapping.canvasRectToImage(canvas);
    expectRect(image, QRectF(-80, 90, 60, 80));
    expectRect(*mapping.mapRect(canvas), image);
    expectRect(mapping.imageRectToCanvas(image), canvas);
    // Both directions standardise a rectangle given with a negative size.
    expectRect(mapping.canvasRectToImage(QRectF(40, 60, -30, -40)), image);
    expectRect(mapping.imageRectToCanvas(QRectF(-20, 170, -60, -80)), canvas);
}

TEST(CanvasToImageMapping, AnInvalidMappingLeavesRectanglesInPlace) {
    const double inf = std::numeric_limits<double>::infinity();
    const CanvasToImageMapping invalid[] = {
        {QSizeF(0, 400), QRectF(0, 0, 1000, 800)},
        {QSizeF(500, 400), QRectF(inf, 0, 1000, 800)},
        {QSizeF(500, 400), QRectF(0, 0, 1000, 0)},
    };
    for (const CanvasToImageMapping& mapping : invalid) {
        EXPECT_FALSE(mapping.isValid());
        EXPECT_FALSE(mapping.mapRect(QRectF(1, 2, 3, 4)));
        expectRect(mapping.canvasRectToImage(QRectF(4, 6, -3, -4)), QRectF(1, 2, 3, 4));
        expectRect(mapping.imageRectToCanvas(QRectF(1, 2, 3, 4)), QRectF(1, 2, 3, 4));
    }
}

} // namespace
} // namespace lumadex
