#include "editor/colors/ColorPickerService.h"

#include <gtest/gtest.h>

using namespace lumadex;

namespace {

// A 100 x 50 point image over 200 x 100 pixels whose every pixel encodes its own position:
// red = column, green = row (top-down), blue 0.
QImage positionImage() {
    QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qRgb(x, y, 0));
        }
    }
    image.setDevicePixelRatio(2);
    return image;
}

struct PixelCase {
    QPointF point; // bottom-left origin, points
    int column;
    int row;
};

} // namespace

TEST(ColorPickerService, ReadsThePixelUnderThePointFromTheBottom) {
    const QImage image = positionImage();
    const ColorPickerService service;
    for (const PixelCase& c : {PixelCase{{0, 0}, 0, 99}, PixelCase{{99.9, 49.9}, 199, 0},
                               PixelCase{{10.6, 20.2}, 21, 59}}) {
        const auto color = service.pickColor(image, c.point);
        ASSERT_TRUE(color.has_value()) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(std::lround(color->red() * 255), c.column);
        EXPECT_EQ(std::lround(color->green() * 255), c.row);
        EXPECT_EQ(color->alpha(), 1);
    }
}

TEST(ColorPickerService, NoColourOnOrBeyondTheEdges) {
    const QImage image = positionImage();
    const ColorPickerService service;
    for (QPointF p : {QPointF(100, 10), QPointF(10, 50), QPointF(-0.1, 10), QPointF(10, -1)}) {
        EXPECT_FALSE(service.pickColor(image, p).has_value()) << p.x() << "," << p.y();
    }
    EXPECT_FALSE(service.pickColor(QImage(), QPointF(0, 0)).has_value());
}

TEST(ColorPickerService, UndoesPremultiplication) {
    QImage image(2, 1, QImage::Format_ARGB32_Premultiplied);
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    image.setPixel(1, 0, qRgba(128, 0, 0, 128)); // half-transparent pure red
    const ColorPickerService service;
    const auto clear = service.pickColor(image, QPointF(0.5, 0.5));
    ASSERT_TRUE(clear.has_value());
    EXPECT_EQ(clear->red(), 0);
    EXPECT_EQ(clear->alpha(), 0);
    const auto red = service.pickColor(image, QPointF(1.5, 0.5));
    ASSERT_TRUE(red.has_value());
    EXPECT_EQ(red->red(), 1);
    EXPECT_EQ(red->green(), 0);
    EXPECT_DOUBLE_EQ(red->alpha(), 128 / 255.0);
}

TEST(ColorPickerService, MagnifierSquareAtScaleTwo) {
    const QImage image = positionImage();
    const ColorPickerService service;
    // Centred on (30, 20) points from the bottom: pixels x 40...80 and, from the bottom, 20...60,
    // which are the top-down rows 40...80.
    const auto crop = service.cropMagnifierImage(image, QPointF(30, 20), 10);
    ASSERT_TRUE(crop.has_value());
    EXPECT_EQ(crop->pixels.size(), QSize(40, 40));
    EXPECT_EQ(crop->pointSize, QSizeF(20, 20));
    EXPECT_EQ(crop->pixels.pixel(0, 0), image.pixel(40, 40));
    EXPECT_EQ(crop->pixels.pixel(39, 39), image.pixel(79, 79));
}

TEST(ColorPickerService, MagnifierSquareClippedAtACornerKeepsItsSize) {
    const QImage image = positionImage();
    const ColorPickerService service;
    // Bottom-left corner: only the quarter inside the image, still 20 x 20 points.
    const auto crop = service.cropMagnifierImage(image, QPointF(0, 0), 10);
    ASSERT_TRUE(crop.has_value());
    EXPECT_EQ(crop->pixels.size(), QSize(20, 20));
    EXPECT_EQ(crop->pointSize, QSizeF(20, 20));
    EXPECT_EQ(crop->pixels.pixel(0, 19), image.pixel(0, 99));
    // A fractional centre widens the cut outwards to whole pixels.
    const auto widened = service.cropMagnifierImage(image, QPointF(30.25, 20.25), 10);
    ASSERT_TRUE(widened.has_value());
    EXPECT_EQ(widened->pixels.size(), QSize(41, 41));
    EXPECT_FALSE(service.cropMagnifierImage(image, QPointF(-30, 10), 10).has_value());
    EXPECT_FALSE(service.cropMagnifierImage(QImage(), QPointF(0, 0), 10).has_value());
}
