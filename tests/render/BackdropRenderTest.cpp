// Backdrop painting, effects, grain and overlays: the numbers that make two renders of one
// document identical, and the colours that gradients pass through.

#include "render/BackdropEffects.h"
#include "render/BackdropPainter.h"
#include "render/GradientFill.h"
#include "render/NoiseSamples.h"
#include "render/PixelBlend.h"

#include "PixelDifference.h"

#include <QBuffer>
#include <QPainter>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <utility>

using namespace lumadex;

namespace {

QThreadPool& queue() {
    static QThreadPool pool;
    return pool;
}

QByteArray pngOf(const QImage& picture) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

TEST(NoiseSamples, SplitMix64FollowsThePublishedSequence) {
    // The reference outputs of SplitMix64 started at state 0.
    noise::SplitMix64 generator(0);
    EXPECT_EQ(generator.next(), 0xE220A8397B1DCDAFULL);
    EXPECT_EQ(generator.next(), 0x6E789E6AA1B965F4ULL);
    EXPECT_EQ(generator.next(), 0x06C45D188009454FULL);
}

TEST(NoiseSamples, DotCountsFollowTheAreaAndCap) {
    struct Case {
        double w, h, scale, amount, area;
        std::int64_t cap, expected;
    };
    const Case cases[] = {
        {100, 100, 1, 1, 50, 10000, 200},     // grain at noise 100
        {1000, 1000, 1, 1, 50, 10000, 10000}, // the cap
        {100, 100, 1, 0.00001, 50, 10000, 0}, // truncates to 0
        {200, 200, 2, 1, 50, 10000, 200},     // counted in points, not pixels
        {2000, 2000, 1, 1, 100, 5000, 5000},  // pattern cap
        {1, 1, 1e-300, 1, 50, 10000, 10000},  // a tiny scale cannot loop for ever
        {1e308, 1e308, 1e-300, 1, 50, 10000, 10000},
        {std::numeric_limits<double>::quiet_NaN(), 100, 1, 1, 50, 10000, 0},
        {100, 100, 1, 5, 50, 10000, 200}, // amount clamped to 1
    };
    for (const Case& c : cases) {
        EXPECT_EQ(noise::dotCount(c.w, c.h, c.scale, c.amount, c.area, c.cap), c.expected)
            << c.w << "x" << c.h << " at " << c.scale;
    }
}

TEST(NoiseSamples, SamplesAreTheSameOnEveryCallAndDifferBySeed) {
    const auto a = noise::samples(noise::kEffectsSeed, 50);
    const auto b = noise::samples(noise::kEffectsSeed, 50);
    const auto c = noise::samples(noise::kPatternSeed, 50);
    ASSERT_EQ(a.size(), 50U);
    int lights = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].normalizedX, b[i].normalizedX);
        EXPECT_EQ(a[i].alphaUnit, b[i].alphaUnit);
        EXPECT_NE(a[i].normalizedX, c[i].normalizedX);
        EXPECT_GE(a[i].normalizedX, 0);
        EXPECT_LE(a[i].normalizedX, 1);
        lights += a[i].isLight ? 1 : 0;
    }
    EXPECT_GT(lights, 10); // both white and black dots
    EXPECT_LT(lights, 40);
}

TEST(NoiseGrain, ShowsTwoHundredDotsAndIsByteIdenticalOnARepeat) {
    QImage grey(100, 100, QImage::Format_ARGB32_Premultiplied);
    grey.fill(QColor(128, 128, 128));
    const auto first = backdrop::applyNoise(grey, 1, 1);
    const auto second = backdrop::applyNoise(grey, 1, 1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, *second);
    int changed = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            changed += first->pixel(x, y) != grey.pixel(x, y) ? 1 : 0;
        }
    }
    // 200 one-pixel dots at fractional positions touch up to four pixels each.
    EXPECT_GT(changed, 150);
    EXPECT_LE(changed, 800);
}

TEST(GradientFill, InterpolatesUnpremultipliedComponents) {
    // Half-way from white at alpha 0.5 to clear: the components meet at grey 0.5 with alpha
    // 0.25, i.e. premultiplied about 32. A premultiplied mix would stay at 64 (white).
    const std::vector<GradientStop> stops{{0, 1, 1, 1, 0.5}, {1, 0, 0, 0, 0}};
    const QRgb middle = gradientColorAt(stops, 0.5);
    EXPECT_NEAR(qAlpha(middle), 64, 1);
    EXPECT_NEAR(qRed(middle), 32, 1);
    // Red to blue, both opaque: the middle is an even purple.
    const std::vector<GradientStop> redBlue{{0, 1, 0, 0, 1}, {1, 0, 0, 1, 1}};
    const QRgb purple = gradientColorAt(redBlue, 0.5);
    EXPECT_NEAR(qRed(purple), 128, 1);
    EXPECT_NEAR(qBlue(purple), 128, 1);
    // Outside the stops the end colours hold.
    EXPECT_EQ(gradientColorAt(redBlue, -3), qRgba(255, 0, 0, 255));
    EXPECT_EQ(gradientColorAt(redBlue, 7), qRgba(0, 0, 255, 255));
}

TEST(GradientFill, LinearWithoutExtensionLeavesTheOutsideAlone) {
    QImage image(100, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    fillLinearGradient(image, QPointF(25, 0), QPointF(75, 0), {{0, 0, 0, 0, 1}, {1, 0, 0, 0, 1}},
                       false);
    EXPECT_EQ(qAlpha(image.pixel(10, 5)), 0);
    EXPECT_EQ(qAlpha(image.pixel(50, 5)), 255);
    EXPECT_EQ(qAlpha(image.pixel(90, 5)), 0);
}

// An opaque gradient continued beyond its ends takes, between them, the colours the gradient
// without continuation lays there, and before and after them its end colours; along axes rising,
// falling, vertical and diagonal, starting or ending outside the picture, and short.
TEST(GradientFill, AnOpaqueContinuedGradientHoldsItsEndColoursBeyondItsEnds) {
    const std::vector<GradientStop> stops{
        {0, 1, 0.2, 0, 1}, {0.5, 0.1, 0.9, 0.3, 1}, {1, 0, 0.1, 1, 1}};
    struct Case {
        const char* name;
        QPointF start;
        QPointF end;
    };
    const Case cases[] = {
        {"rising", {20, 0}, {80, 0}},
        {"falling", {80, 0}, {20, 0}},
        {"vertical", {0, 5}, {0, 35}},
        {"diagonal", {90, 35}, {10, 2}},
        {"starting before the picture", {-60, 0}, {50, 0}},
        {"ending beyond the picture", {40, 0}, {400, 10}},
        {"wholly beyond the picture", {300, 0}, {500, 0}},
        {"short", {49.7, 0}, {50.2, 0}},
    };
    const QRgb first = gradientColorAt(stops, 0);
    const QRgb last = gradientColorAt(stops, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage continued(101, 40, QImage::Format_ARGB32_Premultiplied);
        continued.fill(Qt::transparent);
        QImage between = continued.copy();
        fillLinearGradient(continued, c.start, c.end, stops, true);
        fillLinearGradient(between, c.start, c.end, stops, false);
        const QPointF axis = c.end - c.start;
        int mismatches = 0;
        for (int y = 0; y < continued.height(); ++y) {
            for (int x = 0; x < continued.width(); ++x) {
                const QPointF p(x + 0.5, y + 0.5);
                const QPointF from = p - c.start;
                const double t = (from.x() * axis.x() + from.y() * axis.y()) /
                                 (axis.x() * axis.x() + axis.y() * axis.y());
                const QRgb got = continued.pixel(x, y);
                if (qAlpha(between.pixel(x, y)) != 0) {
                    mismatches += got != between.pixel(x, y);
                } else if (std::abs(t) > 1e-6 && std::abs(t - 1) > 1e-6) {
                    mismatches += got != (t < 0 ? first : last); // clear of the rounding at 0, 1
                }
            }
        }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(Overlays, RadialOverlaysLeaveTheCornersUntouchedAndOpacityIsClamped) {
    for (const OverlayType type : {OverlayType::vignette, OverlayType::softGlow}) {
        const auto overlay = backdrop::renderOverlay(type, QSizeF(100, 100), 150);
        ASSERT_TRUE(overlay);
        EXPECT_EQ(qAlpha(overlay->pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(overlay->pixel(99, 99)), 0);
    }
    const auto vignette = backdrop::renderOverlay(OverlayType::vignette, QSizeF(100, 100), 150);
    EXPECT_EQ(qAlpha(vignette->pixel(50, 50)), 0);  // clear up to 30 % of the radius
    EXPECT_GT(qAlpha(vignette->pixel(50, 2)), 200); // near the rim: opacity 1 (150 clamped)
    const auto none = backdrop::renderOverlay(OverlayType::diagonalShadow, QSizeF(100, 100), -20);
    EXPECT_EQ(qAlpha(none->pixel(0, 0)), 0);
    const auto diagonal =
        backdrop::renderOverlay(OverlayType::diagonalShadow, QSizeF(100, 100), 100);
    EXPECT_GT(qAlpha(diagonal->pixel(0, 0)), 245);
    EXPECT_LT(qAlpha(diagonal->pixel(99, 99)), 10);
}

// Every pixel of a radial gradient is its colour at the pixel centre's distance laid over what
// was there, across widths that do not split into groups of four, an off-pixel centre and the
// image's middle (where the rows above and below it share their colours).
TEST(Overlays, RadialGradientGivesEachPixelItsColourAtItsDistance) {
    const std::vector<GradientStop> vignette{{0.3, 0, 0, 0, 0}, {1, 0, 0, 0, 0.8}};
    const std::vector<GradientStop> glow{
        {0, 1, 0.9, 0.2, 0.6}, {0.5, 0.2, 0.4, 1, 0.3}, {1, 1, 1, 1, 0}};
    std::mt19937 random(3);
    for (const auto& stops : {vignette, glow}) {
        for (const auto& [width, middle] :
             {std::pair{1, false}, std::pair{7, false}, std::pair{103, false}, std::pair{1, true},
              std::pair{103, true}}) {
            QImage image(width, 61, QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < width; ++x) {
                    const int a = static_cast<int>(random() % 256);
                    image.setPixel(x, y, qRgba(static_cast<int>(random() % (a + 1)), a / 2, 0, a));
                }
            }
            const QImage before = image.copy();
            const QPointF center = middle ? QPointF(width / 2.0, image.height() / 2.0)
                                          : QPointF(width * 0.41 + 0.3, 27.8);
            const double radius = 45;
            fillRadialGradient(image, center, radius, stops);
            int worst = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < width; ++x) {
                    const double t =
                        std::hypot(x + 0.5 - center.x(), y + 0.5 - center.y()) / radius;
                    if (std::abs(t - 1) < 1e-3) {
                        continue; // on the rim single and double precision may disagree
                    }
                    const QRgb colour =
                        t > 1 ? 0 : gradientColorAt(stops, std::round(t * 4096) / 4096);
                    const QRgb expected = sourceOver(colour, before.pixel(x, y));
                    const QRgb got = image.pixel(x, y);
                    worst = std::max({worst, std::abs(qRed(got) - qRed(expected)),
                                      std::abs(qGreen(got) - qGreen(expected)),
                                      std::abs(qBlue(got) - qBlue(expected)),
                                      std::abs(qAlpha(got) - qAlpha(expected))});
                }
            }
            EXPECT_LE(worst, 1) << width << (middle ? " about the middle" : "");
        }
    }
}

TEST(Overlays, OnlyAnOverlayAboveTheScreenshotMakesAnImage) {
    BackdropSettings settings;
    EXPECT_TRUE(backdrop::overlayImage(settings, QSizeF(10, 10))->isNull());
    settings.overlay = OverlaySettings{OverlayType::vignette, 50, OverlayPosition::underlay};
    EXPECT_TRUE(backdrop::overlayImage(settings, QSizeF(10, 10))->isNull());
    settings.overlay->position = OverlayPosition::overlay;
    EXPECT_FALSE(backdrop::overlayImage(settings, QSizeF(10, 10))->isNull());
}

TEST(BackdropPainting, SolidGradientAndTypeNoneWithPattern) {
    BackdropSettings settings;
    settings.solidColor = CodableColor{1, 0, 0, 0.5};
    settings.opacity = 0.5;
    auto image = backdrop::renderBackdrop(settings, QSizeF(20, 20), 1, queue());
    ASSERT_TRUE(image);
    EXPECT_NEAR(qAlpha(image->pixel(5, 5)), 64, 1); // 0.5 x 0.5

    settings = BackdropSettings();
    settings.type = BackdropType::gradient;
    settings.customGradientColors = std::vector<CodableColor>{{1, 0, 0, 1}, {0, 0, 1, 1}};
    image = backdrop::renderBackdrop(settings, QSizeF(100, 100), 1, queue());
    EXPECT_GT(qRed(image->pixel(0, 0)), 245);
    EXPECT_GT(qBlue(image->pixel(99, 99)), 245);

    settings.customGradientColors.reset(); // no colours, no preset: grey
    image = backdrop::renderBackdrop(settings, QSizeF(10, 10), 1, queue());
    EXPECT_NEAR(qRed(image->pixel(5, 5)), 128, 1);

    settings.type = BackdropType::none;
    settings.pattern = PatternSettings{PatternType::grid, 1, 1, CodableColor{0, 0, 0, 1}};
    image = backdrop::renderBackdrop(settings, QSizeF(100, 100), 1, queue());
    EXPECT_GT(qAlpha(image->pixel(20, 50)), 100); // a grid line
    EXPECT_EQ(qAlpha(image->pixel(10, 10)), 0);   // between lines: transparent
}

// The dots pattern lays copies of one painted dot when they land on whole pixels; its pixels
// must be those of painting every dot (a clip to the whole image makes the painter do that),
// at any scale with a whole-pixel step, on a grid starting at a fraction of a pixel, and for
// dots cut by the image's edges.
TEST(BackdropPainting, StampedDotsEqualDotsPaintedOneByOne) {
    struct Case {
        double scale;
        QRectF rect;
        double thickness;
    };
    const Case cases[] = {{1, {0, 0, 203, 151}, 0.6},
                          {2, {0, 0, 203, 151}, 0.6},
                          {2, {0.3, 0.7, 190, 140}, 1},
                          {3, {-20, -9, 260, 190}, 0.2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " at " << c.rect.x());
        const PatternSettings dots{PatternType::dots, c.thickness, 0.7,
                                   CodableColor{0.1, 0.3, 1, 0.8}};
        const auto draw = [&](bool clipped) {
            QImage image(203, 151, QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor(200, 120, 40, 180));
            QPainter painter(&image);
            if (clipped) {
                painter.setClipRect(image.rect());
            }
            backdrop::drawPattern(painter, dots, c.rect, c.scale);
            return image;
        };
        const QImage stamped = draw(false);
        const QImage painted = draw(true);
        EXPECT_LE(test::largestChannelDifference(stamped, painted), 1);
        QImage background(stamped.size(), QImage::Format_ARGB32_Premultiplied);
        background.fill(QColor(200, 120, 40, 180));
        EXPECT_NE(stamped, background) << "the pattern painted dots";
    }
}

TEST(BackdropPainting, ImagePlacementFillsFitsAndStretches) {
    const QRectF canvas(0, 0, 100, 100);
    EXPECT_EQ(backdrop::imagePlacement(ImageScaleFit::fill, 2, canvas), QRectF(-50, 0, 200, 100));
    EXPECT_EQ(backdrop::imagePlacement(ImageScaleFit::fit, 2, canvas), QRectF(0, 25, 100, 50));
    EXPECT_EQ(backdrop::imagePlacement(ImageScaleFit::stretch, 2, canvas), canvas);
}

TEST(BackdropPainting, PatternsOnATinyScaleFinish) {
    // A stored document whose canvas is almost nothing: every pattern still returns at once.
    for (const PatternType type : allPatternTypes) {
        BackdropSettings settings;
        settings.pattern = PatternSettings{type, 1, 1, CodableColor{0, 0, 0, 1}};
        EXPECT_TRUE(backdrop::renderBackdrop(settings, QSizeF(3, 3), 1e-300, queue()));
    }
}

TEST(BackdropEffects, NeutralEffectsReturnTheInputAndSaturationZeroIsGrey) {
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(255, 0, 0));
    const auto same = backdrop::applyBackdropEffects(image, BackdropEffects{}, 1, queue());
    ASSERT_TRUE(same);
    EXPECT_EQ(same->cacheKey(), image.cacheKey());
    const auto grey = backdrop::applyBackdropEffects(image, BackdropEffects{0, 0, -5}, 1, queue());
    ASSERT_TRUE(grey);
    const QRgb p = grey->pixel(3, 3);
    EXPECT_EQ(qRed(p), qGreen(p));
    EXPECT_EQ(qGreen(p), qBlue(p));
}

// Saturation mixes every component with the pixel's Rec. 709 luma, c' = luma + (c - luma) f,
// kept within the pixel's alpha: within a level of the exact mix on premultiplied pixels of every
// alpha, and the identity at factor 1.
TEST(BackdropEffects, SaturationFollowsTheLumaMixWithinALevel) {
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    std::mt19937 random(3);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const int a = x == 0 ? 0 : x == 1 ? 255 : static_cast<int>(random() % 256);
            const auto c = [&] { return static_cast<int>(random() % (a + 1)); };
            image.setPixel(x, y, qRgba(c(), c(), c(), a));
        }
    }
    for (const double factor : {0.0, 0.35, 1.0, 1.6, 2.0}) {
        SCOPED_TRACE(factor);
        QImage out = image.copy();
        backdrop::applySaturation(out, factor);
        int worst = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const QRgb p = image.pixel(x, y);
                const double luma =
                    (13926.0 * qRed(p) + 46885.0 * qGreen(p) + 4725.0 * qBlue(p)) / 65536;
                const auto mixed = [&](int c) {
                    return std::clamp(
                        static_cast<int>(std::floor(luma + (c - luma) * factor + 0.5)), 0,
                        qAlpha(p));
                };
                const QRgb q = out.pixel(x, y);
                EXPECT_EQ(qAlpha(q), qAlpha(p));
                worst = std::max({worst, std::abs(qRed(q) - mixed(qRed(p))),
                                  std::abs(qGreen(q) - mixed(qGreen(p))),
                                  std::abs(qBlue(q) - mixed(qBlue(p)))});
            }
        }
        EXPECT_LE(worst, 1);
        if (factor == 1.0) {
            EXPECT_EQ(out, image);
        }
    }
}

// The composite tells the effects where its card will cover the backdrop opaque; around that
// area blur, saturation and grain must come out exactly as over the whole backdrop.
TEST(BackdropEffects, EffectsLeftOutUnderACoveredAreaChangeNothingAroundIt) {
    QImage image(300, 200, QImage::Format_ARGB32_Premultiplied);
    std::mt19937 random(8);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(
                x, y,
                qRgb(x % 40 * 6, (y * 3 + static_cast<int>(random() % 30)) % 256, (x + y) % 256));
        }
    }
    const QRect covered(40, 30, 200, 120);
    for (const BackdropEffects& effects :
         {BackdropEffects{3, 50, 150}, BackdropEffects{0, 0, 40}, BackdropEffects{1, 0, 100}}) {
        SCOPED_TRACE(testing::Message()
                     << effects.blur << " " << effects.noise << " " << effects.saturation);
        QImage whole = image.copy();
        QImage around = image.copy();
        ASSERT_TRUE(backdrop::applyBackdropEffectsInPlace(whole, effects, 2, queue()));
        ASSERT_TRUE(backdrop::applyBackdropEffectsInPlace(around, effects, 2, queue(), covered));
        EXPECT_LE(test::largestChannelDifference(whole, around, covered), 1);
    }
}

// A blurred picture keeps the average of what it shows: fine detail is averaged away, not
// sampled into a different shade (columns black, black, white average a third of white).
TEST(ImageBackdrop, ABlurredPictureAveragesFineDetail) {
    QImage stripes(600, 400, QImage::Format_RGB32);
    for (int x = 0; x < stripes.width(); ++x) {
        const QRgb colour = x % 3 == 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        for (int y = 0; y < stripes.height(); ++y) {
            stripes.setPixel(x, y, colour);
        }
    }
    const QByteArray png = pngOf(stripes);
    ASSERT_FALSE(png.isEmpty());
    BackdropSettings settings;
    settings.type = BackdropType::image;
    settings.imageSettings = ImageBackdropSettings{png, std::nullopt, 10, 100, ImageScaleFit::fill};
    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        QImage image(600, 400, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        backdrop::drawImageBackdrop(image, settings, QRectF(0, 0, 600, 400), scale, queue());
        EXPECT_NEAR(qRed(image.pixel(300, 200)), 85, 6);
    }
}

// The blurred picture is kept for the next render of the same picture; another picture of the
// same size and settings, or the same picture over another area, must never be answered with it.
TEST(ImageBackdrop, AKeptBlurredPictureServesOnlyItsOwnPictureAndArea) {
    const auto pictureOf = [](QColor colour) {
        QImage picture(200, 100, QImage::Format_RGB32);
        picture.fill(colour);
        return pngOf(picture);
    };
    const QByteArray red = pictureOf(Qt::red);
    const QByteArray blue = pictureOf(Qt::blue);
    const auto centre = [](const QByteArray& png, QSize size) {
        BackdropSettings settings;
        settings.type = BackdropType::image;
        settings.imageSettings =
            ImageBackdropSettings{png, std::nullopt, 5, 100, ImageScaleFit::fill};
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        backdrop::drawImageBackdrop(image, settings, QRectF(image.rect()), 2, queue());
        return image.pixel(size.width() / 2, size.height() / 2);
    };
    EXPECT_EQ(centre(red, {300, 150}), qRgb(255, 0, 0));
    EXPECT_EQ(centre(red, {300, 150}), qRgb(255, 0, 0));
    EXPECT_EQ(centre(blue, {300, 150}), qRgb(0, 0, 255));
    EXPECT_EQ(centre(QByteArray(red), {300, 150}), qRgb(255, 0, 0)) << "equal bytes elsewhere";
    EXPECT_EQ(centre(red, {160, 90}), qRgb(255, 0, 0));
    EXPECT_EQ(centre(pictureOf(Qt::green), {160, 90}), qRgb(0, 255, 0));
}

} // namespace
