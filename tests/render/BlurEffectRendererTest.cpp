#include "render/BlurEffectRenderer.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

using namespace lumadex;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Opaque noise with some structure: every pixel differs from its neighbours, so a blur, a
// pixellation or a cover changes every pixel it touches.
QImage noiseImage(int width, int height, unsigned seed = 7) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            row[x] = qRgba(random() % 256, random() % 256, random() % 256, 255);
        }
    }
    return image;
}

BlurAnnotation blur(QRectF bounds, BlurType type, double intensity) {
    BlurAnnotation b;
    b.bounds = bounds;
    b.blurType = type;
    b.intensity = intensity;
    return b;
}

CanvasToImageMapping identity(QSize size) {
    return {QSizeF(size), QRectF(QPointF(0, 0), QSizeF(size))};
}

// Pixels that differ between the two images, as a bounding rectangle (null when none).
QRect changedArea(const QImage& a, const QImage& b) {
    QRect area;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                area |= QRect(x, y, 1, 1);
            }
        }
    }
    return area;
}

} // namespace

TEST(BlurEffectRenderer, OnlyTheRegionsChangeAndEveryTypeChangesThem) {
    const QImage source = noiseImage(200, 150);
    const Picture input = Picture::fromPixels(source);
    for (BlurType type : allBlurTypes) {
        SCOPED_TRACE(static_cast<int>(type));
        const Picture out = BlurEffectRenderer::shared().applyBlurs(
            input, {blur({20, 30, 40, 20}, type, 0.5), blur({150, 100, -30, -20}, type, 0.5)},
            false, identity(source.size()));
        ASSERT_EQ(out.pixels.size(), source.size());
        EXPECT_EQ(out.pointSize, input.pointSize);
        // The union of the two regions bounds the change: (20,30)-(60,50) and (120,80)-(150,100).
        EXPECT_EQ(changedArea(source, out.pixels), QRect(QPoint(20, 30), QPoint(149, 99)));
        for (int y = 0; y < source.height(); ++y) {
            for (int x = 0; x < source.width(); ++x) {
                const bool inside =
                    QRect(20, 30, 40, 20).contains(x, y) || QRect(120, 80, 30, 20).contains(x, y);
                if (!inside) {
                    ASSERT_EQ(out.pixels.pixel(x, y), source.pixel(x, y)) << x << "," << y;
                }
            }
        }
    }
}

TEST(BlurEffectRenderer, NothingToDoReturnsTheInputItself) {
    const Picture input = Picture::fromPixels(noiseImage(40, 30));
    const auto same = [&](const Picture& out) {
        return out.pixels.cacheKey() == input.pixels.cacheKey();
    };
    auto& renderer = BlurEffectRenderer::shared();
    const std::vector<BlurAnnotation> one{blur({0, 0, 10, 10}, BlurType::solid, 1)};
    EXPECT_TRUE(same(renderer.applyBlurs(input, {}, false, identity({40, 30}))));
    EXPECT_TRUE(
        same(renderer.applyBlurs(input, one, false, {QSizeF(40, 30), QRectF(0, 0, 0, 30)})));
    EXPECT_TRUE(
        same(renderer.applyBlurs(input, one, false, {QSizeF(0, 30), QRectF(0, 0, 40, 30)})));
    EXPECT_TRUE(same(
        renderer.applyBlurs(Picture{input.pixels, QSizeF(0, 30)}, one, false, identity({40, 30}))));
}

TEST(BlurEffectRenderer, GroupsByTypeAndBucketInKeyOrder) {
    const auto groups = BlurEffectRenderer::groupBlurs({
        blur({}, BlurType::solid, 1),
        blur({}, BlurType::gaussian, 0.52),
        blur({}, BlurType::gaussian, 0.5),
        blur({}, BlurType::gaussian, 0.501),
        blur({}, BlurType::pixelate, -1),
    });
    std::vector<std::pair<BlurType, std::int64_t>> keys;
    for (const auto& [key, list] : groups) {
        keys.emplace_back(key.type, key.amountBucket);
    }
    const std::vector<std::pair<BlurType, std::int64_t>> expected{{BlurType::gaussian, 175},
                                                                  {BlurType::gaussian, 180},
                                                                  {BlurType::pixelate, -240},
                                                                  {BlurType::solid, 100}};
    EXPECT_EQ(keys, expected);
    const auto& shared = groups.at({BlurType::gaussian, 175});
    ASSERT_EQ(shared.size(), 2u);
    EXPECT_EQ(shared[0].intensity, 0.5); // input order: the first one sets the strength
}

TEST(BlurEffectRenderer, EffectStrengthsFollowTheFormulasAndAreClamped) {
    struct Case {
        double intensity, scale, radius, cell, alpha;
    };
    const double big = 1e9;
    const Case cases[] = {
        {1.0, 1, 30, 32, 1.0}, {0.25, 1, 11.25, 11, 0.775},
        {0.0, 1, 5, 4, 0.7},   {1e-9, 1, 5 + 25e-9, 4 + 28e-9, 0.7 + 0.3e-9},
        {-1, 1, 0, 4, 0.7},    {0.5, 2, 35, 36, 0.85}, // a 2x image: radius 35 pixels
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.intensity);
        EXPECT_DOUBLE_EQ(BlurEffectRenderer::gaussianRadius(c.intensity, c.scale, big), c.radius);
        EXPECT_DOUBLE_EQ(BlurEffectRenderer::pixelCellSize(c.intensity, c.scale, big), c.cell);
        EXPECT_DOUBLE_EQ(BlurEffectRenderer::solidAlpha(c.intensity), c.alpha);
    }
    // Huge and non-finite intensities never go past the diagonal and never give NaN.
    for (double i : {1e300, kInf}) {
        EXPECT_EQ(BlurEffectRenderer::gaussianRadius(i, 1, 500), 500);
        EXPECT_EQ(BlurEffectRenderer::pixelCellSize(i, 1, 500), 500);
        EXPECT_EQ(BlurEffectRenderer::solidAlpha(i), 1.0);
    }
    // NaN counts as full strength: the region keeps hiding what it covers.
    EXPECT_EQ(BlurEffectRenderer::gaussianRadius(kNaN, 1, 500), 30);
    EXPECT_EQ(BlurEffectRenderer::pixelCellSize(kNaN, 1, 500), 32);
    EXPECT_EQ(BlurEffectRenderer::solidAlpha(kNaN), 1.0);
    EXPECT_EQ(BlurEffectRenderer::gaussianRadius(-kInf, 1, 500), 0);
    EXPECT_EQ(BlurEffectRenderer::gaussianRadius(1, kInf, 500), 500);
}

TEST(BlurEffectRenderer, SolidCoverHasTheFormulasAlpha) {
    QImage white(20, 20, QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::white);
    for (auto [i, expected] : {std::pair{0.0, 77}, {0.25, 57}, {1.0, 0}}) {
        const Picture out = BlurEffectRenderer::shared().applyBlurs(
            Picture::fromPixels(white), {blur({0, 0, 20, 20}, BlurType::solid, i)}, false,
            identity({20, 20}));
        // White under black at alpha a: 255 x (1 - a); a = 0.7, 0.775, 1.
        EXPECT_NEAR(qRed(out.pixels.pixel(5, 5)), expected, 1) << i;
        EXPECT_EQ(qAlpha(out.pixels.pixel(5, 5)), 255);
    }
}

TEST(BlurEffectRenderer, PixelCellsAreSquaresOfTheFormulasSizeThroughTheCentre) {
    // Intensity 1 at scale 1: 32-pixel cells; the grid passes through the image centre (64, 64).
    const QImage source = noiseImage(128, 128);
    const Picture out = BlurEffectRenderer::shared().applyBlurs(
        Picture::fromPixels(source), {blur({0, 0, 128, 128}, BlurType::pixelate, 1)}, false,
        identity(source.size()));
    for (int cy = 0; cy < 4; ++cy) {
        for (int cx = 0; cx < 4; ++cx) {
            const QRgb colour = out.pixels.pixel(cx * 32, cy * 32);
            for (int y = cy * 32; y < cy * 32 + 32; ++y) {
                for (int x = cx * 32; x < cx * 32 + 32; ++x) {
                    ASSERT_EQ(out.pixels.pixel(x, y), colour) << x << "," << y;
                }
            }
            if (cx > 0) {
                EXPECT_NE(out.pixels.pixel(cx * 32 - 1, cy * 32), colour);
            }
        }
    }
}

TEST(BlurEffectRenderer, HalfOutsideRegionIsClippedAndWhollyOutsideDropped) {
    const QImage source = noiseImage(100, 80);
    const Picture out = BlurEffectRenderer::shared().applyBlurs(
        Picture::fromPixels(source),
        {blur({80, -20, 50, 40}, BlurType::solid, 1), blur({300, 300, 10, 10}, BlurType::solid, 1),
         blur({kNaN, 0, 10, 10}, BlurType::solid, 1),
         blur({-kInf, 0, kInf, 10}, BlurType::solid, 1)},
        false, identity(source.size()));
    EXPECT_EQ(changedArea(source, out.pixels), QRect(80, 0, 20, 20));
}

TEST(BlurEffectRenderer, GaussianFadesToTransparentAtTheBorder) {
    QImage white(60, 60, QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::white);
    const Picture out = BlurEffectRenderer::shared().applyBlurs(
        Picture::fromPixels(white), {blur({0, 0, 60, 60}, BlurType::gaussian, 0)}, false,
        identity({60, 60}));
    EXPECT_LT(qAlpha(out.pixels.pixel(0, 30)), 160);  // half the kernel sees nothing
    EXPECT_EQ(qAlpha(out.pixels.pixel(30, 30)), 255); // 15 pixels in: all white around
}

TEST(BlurEffectRenderer, PreviewAndExportPathsAgree) {
    // The preview blurs the screenshot itself; the export blurs the composite in which the
    // screenshot sits at (40, 30), twice as large (a 2x canvas). Away from the screenshot's edge
    // both see the same pixels, so the results match there.
    const QImage shot = noiseImage(150, 100, 3);
    const std::vector<BlurAnnotation> blurs{blur({40, 35, 60, 30}, BlurType::gaussian, 0.25),
                                            blur({100, 10, 30, 30}, BlurType::solid, 0.5),
                                            blur({10, 60, 40, 30}, BlurType::pixelate, 0.25)};
    const Picture preview = BlurEffectRenderer::shared().applyBlurs(
        Picture::fromPixels(shot), blurs, true, identity(shot.size()));

    QImage composite(300, 200, QImage::Format_ARGB32_Premultiplied);
    composite.fill(Qt::darkCyan);
    {
        QPainter painter(&composite);
        painter.drawImage(40, 30, shot);
    }
    // Point size half the pixel size: the screenshot is 150 x 100 points at (20, 15).
    const Picture exported =
        BlurEffectRenderer::shared().applyBlurs(Picture{composite, QSizeF(150, 100)}, blurs, false,
                                                {QSizeF(150, 100), QRectF(20, 15, 75, 50)});
    // Canvas and screenshot pixels match one to one: the canvas maps onto the point rectangle
    // (20, 15, 75, 50), which is pixels (40, 30, 150, 100).
    const QImage shotArea = exported.pixels.copy(40, 30, 150, 100);
    EXPECT_TRUE(changedArea(preview.pixels, shotArea).isNull());
}

// The preview's patch is the whole-image result cut to the changed rectangle, bit for bit, also
// where a region meets the image's edge, where a wide blur runs at reduced resolution, where a
// pixellation cell reaches beyond the region and where one group reads another's result.
TEST(BlurEffectRenderer, PatchEqualsTheWholeImageResultOverItsArea) {
    const Picture input{noiseImage(300, 200, 3), QSizeF(150, 100)}; // two pixels a point
    const CanvasToImageMapping mapping = identity(QSize(150, 100));
    struct Case {
        const char* name;
        std::vector<BlurAnnotation> blurs;
    };
    const Case cases[] = {
        {"narrow gaussian", {blur(QRectF(60, 40, 30, 20), BlurType::gaussian, 0)}},
        {"wide gaussian at the edge", {blur(QRectF(-10, 70, 60, 50), BlurType::gaussian, 1)}},
        {"pixellation off the grid", {blur(QRectF(33.3, 21.7, 41, 17), BlurType::pixelate, 0.4)}},
        {"solid cover", {blur(QRectF(100, 10, 40, 30), BlurType::solid, 0.5)}},
        {"groups over each other",
         {blur(QRectF(40, 30, 50, 40), BlurType::pixelate, 0.2),
          blur(QRectF(70, 50, 50, 40), BlurType::gaussian, 0.3),
          blur(QRectF(120, 80, 40, 40), BlurType::solid, 1)}},
    };
    BlurEffectRenderer renderer;
    for (const Case& c : cases) {
        const Picture whole = renderer.applyBlurs(input, c.blurs, false, mapping);
        const auto patch = renderer.applyBlursToPatch(input, c.blurs, mapping);
        ASSERT_TRUE(patch) << c.name;
        EXPECT_EQ(patch->area, changedArea(whole.pixels, input.pixels) | patch->area) << c.name;
        EXPECT_EQ(patch->pixels, whole.pixels.copy(patch->area)) << c.name;
    }
    EXPECT_FALSE(renderer.applyBlursToPatch(input, {}, mapping));
    EXPECT_FALSE(renderer.applyBlursToPatch(
        input, {blur(QRectF(400, 400, 10, 10), BlurType::gaussian, 1)}, mapping));
}

// A region's fractional edges blend the effect in by the share of each edge pixel it covers;
// pixels it does not touch keep their values bit for bit, also in long runs on either side.
TEST(BlurEffectRenderer, FractionalEdgesMixTheEffectByCoverage) {
    QImage white(64, 6, QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::white);
    // Black over columns 10.5 to 41.25: column 10 half covered, column 41 a quarter.
    const Picture out = BlurEffectRenderer::shared().applyBlurs(
        Picture::fromPixels(white), {blur({10.5, 0, 30.75, 6}, BlurType::solid, 1)}, false,
        identity(white.size()));
    for (int y = 0; y < white.height(); ++y) {
        for (int x = 0; x < white.width(); ++x) {
            const QRgb p = out.pixels.pixel(x, y);
            ASSERT_EQ(qAlpha(p), 255) << x << "," << y;
            const int expected = x < 10 || x > 41 ? 255 : x == 10 ? 128 : x == 41 ? 191 : 0;
            const int tolerance = x == 10 || x == 41 ? 3 : 0;
            ASSERT_NEAR(qRed(p), expected, tolerance) << x << "," << y;
            ASSERT_EQ(qRed(p), qBlue(p)) << x << "," << y;
        }
    }
}
