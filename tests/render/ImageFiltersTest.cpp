#include "render/ImageFilters.h"
#include "render/BlurEffectRenderer.h"
#include "render/RenderingUtilities.h"

#include "PixelDifference.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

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

// Dark bars of several sizes and a red block on white: sharp edges in both directions, where a
// blur that is off by a pixel or mixes in the wrong surroundings shows.
QImage bars(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 4; y < height; y += 14) {
        for (int x = 3; x < width; x += 23) {
            painter.fillRect(x, y, 9 + x % 7, 3 + y % 5, Qt::black);
        }
    }
    painter.fillRect(width / 3, height / 3, 60, 40, Qt::red);
    return image;
}

// The Gaussian blur of every pixel in double precision over `area`, with transparent
// surroundings: what a blur at reduced resolution is held to.
QImage blurOfEveryPixel(const QImage& image, const QRect& area, double sigma) {
    const int reach = static_cast<int>(std::ceil(3 * sigma));
    std::vector<double> kernel(2 * static_cast<std::size_t>(reach) + 1);
    double total = 0;
    for (int k = -reach; k <= reach; ++k) {
        total += kernel[static_cast<std::size_t>(k + reach)] =
            std::exp(-k * k / (2 * sigma * sigma));
    }
    for (double& w : kernel) {
        w /= total;
    }
    // Along x for every row the pass along y reads (rows outside the image stay transparent),
    // then along y.
    const int rows = area.height() + 2 * reach;
    const std::size_t rowLength = 4 * static_cast<std::size_t>(area.width());
    std::vector<double> along(static_cast<std::size_t>(rows) * rowLength, 0.0);
    for (int r = 0; r < rows; ++r) {
        const int y = area.y() - reach + r;
        if (y < 0 || y >= image.height()) {
            continue;
        }
        const uchar* line = image.constScanLine(y);
        double* out = along.data() + static_cast<std::size_t>(r) * rowLength;
        for (int x = 0; x < area.width(); ++x) {
            const int centre = area.x() + x;
            const int from = std::max(-reach, -centre);
            const int to = std::min(reach, image.width() - 1 - centre);
            for (int k = from; k <= to; ++k) {
                const double w = kernel[static_cast<std::size_t>(k + reach)];
                const uchar* p = line + 4 * (centre + k);
                for (int c = 0; c < 4; ++c) {
                    out[4 * x + c] += w * p[c];
                }
            }
        }
    }
    QImage out(area.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> sum(rowLength);
    for (int y = 0; y < area.height(); ++y) {
        std::fill(sum.begin(), sum.end(), 0.0);
        for (int k = 0; k <= 2 * reach; ++k) {
            const double w = kernel[static_cast<std::size_t>(k)];
            const double* in = along.data() + static_cast<std::size_t>(y + k) * rowLength;
            for (std::size_t i = 0; i < rowLength; ++i) {
                sum[i] += w * in[i];
            }
        }
        for (std::size_t i = 0; i < rowLength; ++i) {
            out.scanLine(y)[i] = static_cast<uchar>(std::lround(sum[i]));
        }
    }
    return out;
}

// The mean difference of all channels of two images of one size.
double meanChannelDifference(const QImage& a, const QImage& b) {
    double total = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int i = 0; i < 4 * a.width(); ++i) {
            total += std::abs(a.constScanLine(y)[i] - b.constScanLine(y)[i]);
        }
    }
    return total / (4.0 * a.width() * a.height());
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

// Wide blurs run on the means of square cells and are widened back. Against the blur of every
// pixel they stay within a level or two and a quarter of a level on average inside the picture.
// At the image's edges, where the picture fades to transparent over a few pixels, a pixel may
// be off by up to 8 levels (the fade's steepness times the cells' rounding). A grid laid a
// pixel off, or a last cell that reads past the image's edge, shows as a mean several times
// larger.
TEST(ImageFilters, WideBlursStayCloseToTheBlurOfEveryPixel) {
    const QImage image = bars(400, 300);
    struct Case {
        double radius; // 13: cells of 3 pixels, 35: of 6, 60: of 10
        QRect area;
        int worst;
        double mean;
    };
    const Case cases[] = {
        {13, {150, 110, 64, 48}, 2, 0.3},  {35, {150, 110, 64, 48}, 2, 0.3},
        {60, {150, 110, 64, 48}, 2, 0.3},  {13, {37, 41, 101, 53}, 2, 0.3},
        {35, {37, 41, 101, 53}, 2, 0.3},   {60, {37, 41, 101, 53}, 2, 0.3},
        {13, {-5, -5, 60, 40}, 8, 0.75},   {35, {0, 0, 60, 40}, 8, 0.75},
        {60, {0, 0, 60, 40}, 8, 0.75},     {13, {351, 263, 60, 60}, 8, 0.75},
        {35, {351, 263, 60, 60}, 8, 0.75}, {60, {333, 251, 80, 80}, 8, 0.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "r " << c.radius << " at " << c.area.x() << "," << c.area.y() << " "
                     << c.area.width() << "x" << c.area.height());
        const QImage blurred = gaussianBlurArea(image, c.area, c.radius, BlurEdge::transparent);
        const QImage reference =
            blurOfEveryPixel(image, c.area.intersected(image.rect()), c.radius);
        ASSERT_EQ(blurred.size(), reference.size());
        EXPECT_LE(test::largestChannelDifference(blurred, reference), c.worst);
        EXPECT_LE(meanChannelDifference(blurred, reference), c.mean);
    }
}

// The cell sums of every cell size, up to cells larger than the picture, neither overflow nor
// round a flat picture away from its colour; translucent pixels blurred at any size keep their
// colour within their alpha.
TEST(ImageFilters, WideBlursKeepFlatColoursAndPremultipliedPixels) {
    QImage flat(90, 70, QImage::Format_ARGB32_Premultiplied);
    flat.fill(qRgba(200, 100, 50, 255));
    QImage translucent(90, 70, QImage::Format_ARGB32_Premultiplied);
    std::mt19937 random(11);
    for (int y = 0; y < translucent.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(translucent.scanLine(y));
        for (int x = 0; x < translucent.width(); ++x) {
            const int alpha = static_cast<int>(random() % 256);
            row[x] = qPremultiply(qRgba(random() % 256, random() % 256, random() % 256, alpha));
        }
    }
    // Cells of 3, 10, 258 and 16667 pixels: 16-bit and 32-bit sums, one cell for everything.
    for (double radius : {13.0, 60.0, 1544.0, 1e5}) {
        SCOPED_TRACE(radius);
        const QImage kept =
            gaussianBlurArea(flat, QRect(-20, 30, 200, 25), radius, BlurEdge::clamp);
        ASSERT_EQ(kept.size(), QSize(90, 25));
        EXPECT_EQ(test::largestChannelDifference(kept, flat.copy(0, 30, 90, 25)), 0);

        const QImage faded =
            gaussianBlurArea(translucent, translucent.rect(), radius, BlurEdge::transparent);
        for (int y = 0; y < faded.height(); ++y) {
            for (int x = 0; x < faded.width(); ++x) {
                const QRgb p = faded.pixel(x, y);
                ASSERT_LE(std::max({qRed(p), qGreen(p), qBlue(p)}), qAlpha(p)) << x << "," << y;
            }
        }
    }
}
