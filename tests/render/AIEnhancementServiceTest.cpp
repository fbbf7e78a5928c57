#include "render/AIEnhancementService.h"
#include "EnhancementFixtures.h"

#include <QTest>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

using test::grey;
using test::meanChroma;
using test::spread;

QImage run(const QImage& image, AIEnhancementMode mode, double intensity) {
    AIEnhancementResult result =
        AIEnhancementService::enhance(Picture::fromPixels(image), mode, intensity);
    EXPECT_TRUE(result.has_value()) << rawValue(mode);
    return result ? result->pixels : QImage();
}

TEST(AIEnhancementMode, RawValuesLabelsAndParsing) {
    struct Row {
        AIEnhancementMode mode;
        const char* raw;
        const char* label;
    };
    const Row rows[] = {
        {AIEnhancementMode::automatic, "auto", "Auto Enhance"},
        {AIEnhancementMode::sharpen, "sharpen", "Sharpen"},
        {AIEnhancementMode::denoise, "denoise", "Denoise"},
        {AIEnhancementMode::enhanceColors, "enhanceColors", "Enhance Colors"},
        {AIEnhancementMode::upscale, "upscale", "Upscale (2x)"},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(allAIEnhancementModes[i], rows[i].mode);
        EXPECT_EQ(rawValue(rows[i].mode), rows[i].raw);
        EXPECT_EQ(displayName(rows[i].mode), QString::fromUtf8(rows[i].label));
        EXPECT_EQ(aiEnhancementModeFromRawValue(rows[i].raw), rows[i].mode);
    }
    EXPECT_EQ(aiEnhancementModeFromRawValue("Auto"), std::nullopt);
    EXPECT_EQ(aiEnhancementModeFromRawValue("automatic"), std::nullopt);
    EXPECT_EQ(aiEnhancementModeFromRawValue(""), std::nullopt);
    EXPECT_EQ(message(AIEnhancementError::invalidImage), "Invalid image input");
    EXPECT_EQ(message(AIEnhancementError::processingFailed), "AI enhancement failed");
}

TEST(AIEnhancementService, AnImageWithoutPixelsIsInvalidInEveryMode) {
    for (AIEnhancementMode mode : allAIEnhancementModes) {
        const AIEnhancementResult result =
            AIEnhancementService::enhance(Picture{QImage(), QSizeF(10, 10)}, mode, 0.5);
        ASSERT_FALSE(result.has_value()) << rawValue(mode);
        EXPECT_EQ(result.error(), AIEnhancementError::invalidImage);
    }
}

TEST(AIEnhancementService, AutoAtIntensityZeroReturnsTheSourcePixels) {
    // Random colours with partial alpha: any round trip through the filters would show.
    const QImage source = test::randomImage(40, 30);
    EXPECT_EQ(run(source, AIEnhancementMode::automatic, 0.0), source);
    EXPECT_EQ(run(source, AIEnhancementMode::automatic, -0.5), source);
}

TEST(AIEnhancementService, AutoStretchesALowContrastImage) {
    const QImage source = test::lowContrastRamp(64, 8, 100, 150);
    const QImage full = run(source, AIEnhancementMode::automatic, 1.0);
    EXPECT_LE(grey(full, 0, 4), 8);
    EXPECT_GE(grey(full, 63, 4), 247);
    // Half the intensity lands half way between the source and the full adjustment.
    const QImage half = run(source, AIEnhancementMode::automatic, 0.5);
    EXPECT_NEAR(grey(half, 0, 4), (grey(source, 0, 4) + grey(full, 0, 4)) / 2.0, 1.0);
    // Above the range behaves as 1.
    EXPECT_EQ(run(source, AIEnhancementMode::automatic, 1.7), full);
}

TEST(AIEnhancementService, AutoLeavesAFlatImageAlone) {
    const QImage source = test::constantImage(16, 16, qRgb(90, 90, 90));
    EXPECT_EQ(run(source, AIEnhancementMode::automatic, 1.0), source);
}

TEST(AIEnhancementService, SharpenRaisesContrastAcrossAStepEdge) {
    const QImage source = test::stepEdge(32, 8, 80, 170);
    const int before = grey(source, 16, 4) - grey(source, 15, 4);
    const QImage half = run(source, AIEnhancementMode::sharpen, 0.5);
    const QImage full = run(source, AIEnhancementMode::sharpen, 1.0);
    const int atHalf = grey(half, 16, 4) - grey(half, 15, 4);
    const int atFull = grey(full, 16, 4) - grey(full, 15, 4);
    EXPECT_GT(atHalf, before + 10);
    EXPECT_GT(atFull, atHalf);
    // Far from the edge nothing changes.
    EXPECT_EQ(grey(full, 2, 4), 80);
    EXPECT_EQ(grey(full, 29, 4), 170);
}

TEST(AIEnhancementService, SharpenAndDenoiseAtIntensityZeroChangeNothing) {
    const QImage source = test::randomImage(24, 16);
    EXPECT_EQ(run(source, AIEnhancementMode::sharpen, 0.0), source);
    EXPECT_EQ(run(source, AIEnhancementMode::denoise, 0.0), source);
}

TEST(AIEnhancementService, DenoiseFlattensANoisyPatchAndKeepsTheEdge) {
    const QImage source = test::stepEdge(64, 48, 60, 190, 10.0);
    const QImage result = run(source, AIEnhancementMode::denoise, 1.0);
    const QRect left(4, 4, 20, 40);
    const QRect right(40, 4, 20, 40);
    for (const QRect& patch : {left, right}) {
        const test::Spread noisy = spread(source, patch);
        const test::Spread clean = spread(result, patch);
        EXPECT_LT(clean.deviation, noisy.deviation / 2) << patch.x();
        EXPECT_NEAR(clean.mean, noisy.mean, 3.0) << patch.x();
    }
    // The step stays a step: a few pixels either side still hold the two levels.
    const QRect nearLeft(28, 4, 1, 40);
    const QRect nearRight(35, 4, 1, 40);
    EXPECT_NEAR(spread(result, nearLeft).mean, 60, 8);
    EXPECT_NEAR(spread(result, nearRight).mean, 190, 8);
}

TEST(AIEnhancementService, EnhanceColorsKeepsGreysGreyAndRaisesSaturation) {
    QImage source(32, 8, QImage::Format_ARGB32_Premultiplied);
    source.fill(qRgb(160, 130, 110));
    for (int y = 0; y < 8; ++y) {
        for (int x = 16; x < 32; ++x) {
            source.setPixel(x, y, qRgb(200, 200, 200));
        }
    }
    const QImage result = run(source, AIEnhancementMode::enhanceColors, 0.5);
    const QRgb greyPixel = result.pixel(20, 4);
    EXPECT_EQ(qRed(greyPixel), qGreen(greyPixel));
    EXPECT_EQ(qGreen(greyPixel), qBlue(greyPixel));
    // Contrast 1.075 about mid grey: (200/255 - 0.5) x 1.075 + 0.5 = 0.8056, 205 of 255.
    EXPECT_NEAR(qGreen(greyPixel), 205, 1);
    const QRect colour(0, 0, 16, 8);
    EXPECT_GT(meanChroma(result, colour), meanChroma(source, colour) * 1.3);
    EXPECT_GT(meanChroma(run(source, AIEnhancementMode::enhanceColors, 1.0), colour),
              meanChroma(result, colour));
}

TEST(AIEnhancementService, UpscaleDoublesThePixelsAndKeepsThePointSize) {
    const Picture retina{test::randomImage(200, 100), QSizeF(100, 50)};
    for (double intensity : {0.0, 0.4, 1.0}) {
        const AIEnhancementResult result =
            AIEnhancementService::enhance(retina, AIEnhancementMode::upscale, intensity);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->pixels.size(), QSize(400, 200));
        EXPECT_EQ(result->pointSize, QSizeF(100, 50));
        EXPECT_EQ(result->pixels.format(), QImage::Format_ARGB32_Premultiplied);
    }
}

TEST(AIEnhancementService, UpscaleKeepsAConstantImageConstant) {
    for (QRgb colour : {qRgb(30, 140, 200), qPremultiply(qRgba(200, 100, 50, 128))}) {
        const QImage result =
            run(test::constantImage(13, 7, colour), AIEnhancementMode::upscale, 1.0);
        ASSERT_EQ(result.size(), QSize(26, 14));
        EXPECT_EQ(result, test::constantImage(26, 14, colour));
    }
}

TEST(AIEnhancementService, OtherModesKeepSizeAndPointSize) {
    const Picture retina{test::randomImage(40, 20), QSizeF(20, 10)};
    for (AIEnhancementMode mode : {AIEnhancementMode::automatic, AIEnhancementMode::sharpen,
                                   AIEnhancementMode::denoise, AIEnhancementMode::enhanceColors}) {
        const AIEnhancementResult result = AIEnhancementService::enhance(retina, mode, 0.8);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->pixels.size(), QSize(40, 20)) << rawValue(mode);
        EXPECT_EQ(result->pointSize, QSizeF(20, 10)) << rawValue(mode);
    }
}

TEST(AIEnhancementService, AcceptsOtherPixelFormats) {
    QImage rgb(8, 8, QImage::Format_RGB888);
    rgb.fill(QColor(10, 20, 30));
    const QImage result = run(rgb, AIEnhancementMode::upscale, 1.0);
    EXPECT_EQ(result.pixel(3, 3), qRgb(10, 20, 30));
}

TEST(AIEnhancementService, EnhancesOffTheCallingThread) {
    AIEnhancementService service;
    const QImage source = test::lowContrastRamp(32, 4, 90, 160);
    QFuture<AIEnhancementResult> future =
        service.enhanceImage(Picture::fromPixels(source), AIEnhancementMode::automatic, 1.0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return future.isFinished(); }, 10000));
    ASSERT_TRUE(future.result().has_value());
    EXPECT_EQ(future.result()->pixels, run(source, AIEnhancementMode::automatic, 1.0));
}

} // namespace
} // namespace lumadex
