#include "render/ImageFilters.h"
#include "render/BlurEffectRenderer.h"
#include "render/RenderingUtilities.h"

#include "PixelDifference.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// A blur told that an area will be painted over works only around it; every pixel outside the
// area must come out as the whole image's blur makes it, whatever the reduction factor, the
// image's size (multiple of the factor or not) and where the area lies.
TEST(ImageFilters, ABlurAroundASkippedAreaMatchesTheWholeBlurOutsideIt) {
    struct Case {
        QSize size;
        double radius; // 4: full resolution, 7: reduced by 2, 16: reduced by 5
        QRect skipped;
    };
    const Case cases[] = {
        {{160, 120}, 4, {30, 20, 100, 80}},    {{160, 120}, 7, {30, 20, 100, 80}},
        {{161, 121}, 7, {41, 31, 81, 61}},     {{203, 149}, 16, {50, 40, 100, 70}},
        {{160, 120}, 7, {0, 0, 100, 120}},     {{160, 120}, 7, {70, 50, 3, 3}},
        {{160, 120}, 7, {-10, -10, 500, 500}}, {{160, 120}, 7, {150, 100, 40, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.size.width() << "x" << c.size.height() << " r " << c.radius
                     << " skipping " << c.skipped.x() << "," << c.skipped.y() << " "
                     << c.skipped.width() << "x" << c.skipped.height());
        QImage whole = noise(c.size.width(), c.size.height());
        QImage around = whole.copy();
        ASSERT_TRUE(gaussianBlurInPlace(whole, c.radius, BlurEdge::clamp));
        ASSERT_TRUE(gaussianBlurInPlace(around, c.radius, BlurEdge::clamp, c.skipped));
        const int worst = test::largestChannelDifference(whole, around, c.skipped);
        // A side that is not a multiple of the reduction factor stretches the whole image's
        // widening back by a fraction of a pixel; a level more is allowed there.
        const int d = reducedBlurFactor(c.radius);
        EXPECT_LE(worst, c.size.width() % d == 0 && c.size.height() % d == 0 ? 1 : 2);
    }
}
