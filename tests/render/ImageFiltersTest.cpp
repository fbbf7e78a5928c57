#include "render/ImageFilters.h"
#include "render/BlurEffectRenderer.h"
#include "render/RenderingUtilities.h"

#include <gtest/gtest.h>

#include <random>

using namespace lumadex;

namespace {

QImage noise(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    std::mt19937 random(9);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            row[x] = qRgba(random() % 256, random() % 256, random() % 256, 255);
        }
    }
    return image;
}

} // namespace

TEST(ImageFilters, AreaBlurEqualsTheWholeImageBlurCroppedToIt) {
    const QImage image = noise(160, 120);
    for (BlurEdge edge : {BlurEdge::transparent, BlurEdge::clamp}) {
        const QImage whole = gaussianBlur(image, 6, edge);
        for (const QRect area :
             {QRect(50, 40, 30, 20), QRect(0, 0, 20, 120), QRect(150, 110, 40, 40)}) {
            const QRect clipped = area.intersected(image.rect());
            EXPECT_EQ(gaussianBlurArea(image, area, 6, edge), whole.copy(clipped));
        }
    }
}

TEST(ImageFilters, EdgeModes) {
    QImage white(80, 80, QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::white);
    // Repeated edges keep a flat image flat; transparent surroundings fade its border.
    EXPECT_EQ(gaussianBlur(white, 40, BlurEdge::clamp).pixel(0, 0), qRgba(255, 255, 255, 255));
    EXPECT_LT(qAlpha(gaussianBlur(white, 40, BlurEdge::transparent).pixel(0, 0)), 128);
    EXPECT_EQ(gaussianBlur(white, 0, BlurEdge::transparent), white);
}

TEST(ImageFilters, HugeIntensityIsBoundedByTheImage) {
    const QImage image = noise(300, 200);
    BlurAnnotation blur;
    blur.bounds = QRectF(10, 10, 50, 50);
    for (BlurType type : allBlurTypes) {
        blur.blurType = type;
        blur.intensity = 1e300;
        const Picture out = BlurEffectRenderer::shared().applyBlurs(
            Picture::fromPixels(image), {blur}, false, {QSizeF(300, 200), QRectF(0, 0, 300, 200)});
        EXPECT_NE(out.pixels.copy(10, 10, 50, 50), image.copy(10, 10, 50, 50));
        EXPECT_EQ(out.pixels.copy(100, 100, 200, 100), image.copy(100, 100, 200, 100));
    }
}

TEST(RenderingUtilities, HasVisiblePixelsSamplesAGrid) {
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    EXPECT_FALSE(hasVisiblePixels(image));
    image.setPixel(1, 1, qRgba(255, 0, 0, 255)); // between sampled columns (step 4)
    EXPECT_FALSE(hasVisiblePixels(image));
    image.setPixel(0, 0, qRgba(255, 0, 0, 255));
    EXPECT_TRUE(hasVisiblePixels(image));
    EXPECT_TRUE(hasVisiblePixels(QImage(4, 4, QImage::Format_RGB32)));
    EXPECT_FALSE(hasVisiblePixels(QImage()));
}
