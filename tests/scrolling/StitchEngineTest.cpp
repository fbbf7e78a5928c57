// The stitch engine on frames of a synthetic page: reassembly pixel for pixel with fixed bands,
// slow scrolling, duplicates, frames that do not fit, and the output limit.
#include "SyntheticScrollPage.h"
#include "scrolling/ScrollingCaptureService.h"
#include "scrolling/ScrollingStitchEngine.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <random>

namespace lumadex::test {
namespace {

using Disposition = ScrollingStitchDisposition;
using testing::pageFrame;

constexpr int headerHeight = 40;
constexpr int footerHeight = 32;
constexpr int frameHeight = 500;

ScrollingStitchEngineConfig serviceConfig() {
    return ScrollingCaptureService::engineConfig({0.3, 100, {}});
}

// What a window with a sticky header and footer shows with the page scrolled to `top`.
QImage bandedFrame(const QImage& page, int top) {
    QImage frame = pageFrame(page, top, frameHeight);
    testing::paintFixedBands(frame, headerHeight, footerHeight);
    return frame;
}

// The page down to the last frame's scrolling part, with the header once at the top and the
// footer once at the bottom: what stitching every frame down to `lastTop` must give. The
// header's checkered strip runs four rows past its band.
QImage expectedResult(const QImage& page, int lastTop) {
    const QImage bands = bandedFrame(page, 0);
    const int contentEnd = lastTop + frameHeight - footerHeight;
    QImage expected(page.width(), contentEnd + footerHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&expected);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, page, 0, 0, page.width(), contentEnd);
    painter.drawImage(0, 0, bands, 0, 0, page.width(), headerHeight + 4);
    painter.drawImage(0, contentEnd, bands, 0, frameHeight - footerHeight, page.width(),
                      footerHeight);
    return expected;
}

// The first row where two images differ, for a readable failure; -1 when they are equal.
int firstDifferentRow(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return 0;
    }
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int row = 0; row < x.height(); ++row) {
        if (std::memcmp(x.constScanLine(row), y.constScanLine(row), x.width() * 4) != 0) {
            return row;
        }
    }
    return -1;
}

TEST(StitchEngine, ReassemblesAPageWithFixedBandsPixelForPixelAndThenReachesTheBottom) {
    const QImage page = testing::syntheticPage(600, 8000, 7);
    ScrollingStitchEngine engine(serviceConfig());
    // Random scrolls with slow runs of one or two rows between them.
    std::mt19937 random(53);
    std::vector<int> tops{0};
    while (tops.back() < 7400) {
        if (random() % 4 == 0) {
            for (int i = 0; i < 4; ++i) {
                tops.push_back(tops.back() + 1 + int(random() % 2));
            }
        } else {
            tops.push_back(tops.back() + 60 + int(random() % 200));
        }
    }
    const ScrollingStitchOutcome seed = engine.process(bandedFrame(page, 0));
    EXPECT_EQ(seed, (ScrollingStitchOutcome{true, frameHeight, false, false, frameHeight, 1,
                                            Disposition::seeded, 1, 0, 0}));
    // A frame the estimator cannot place is a failure that changes nothing: the next one is
    // compared with the last good frame. Only the last frame must be placed.
    int failures = 0;
    for (std::size_t i = 1; i < tops.size(); ++i) {
        const ScrollingStitchOutcome outcome = engine.process(bandedFrame(page, tops[i]));
        EXPECT_NE(outcome.disposition, Disposition::outputLimitReached);
        EXPECT_NE(outcome.disposition, Disposition::horizontalMotion);
        failures += outcome.consecutiveFailureCount > 0 ? 1 : 0;
        EXPECT_EQ(outcome.totalHeightPixels, engine.contentHeight() + engine.footerHeight());
        if (i + 1 == tops.size()) {
            EXPECT_EQ(outcome.consecutiveFailureCount, 0);
        }
    }
    EXPECT_LT(failures, int(tops.size()) / 10);
    EXPECT_GE(engine.fixedBottomInset(), footerHeight);

    const std::expected<QImage, StitchRenderError> result = engine.makeImage();
    ASSERT_TRUE(result);
    const QImage expected = expectedResult(page, tops.back());
    EXPECT_EQ(result->size(), expected.size());
    EXPECT_EQ(firstDifferentRow(*result, expected), -1);

    // The same frame again and again: duplicates, the third one at the bottom of the page.
    for (int i = 1; i <= 3; ++i) {
        const ScrollingStitchOutcome again = engine.process(bandedFrame(page, tops.back()));
        EXPECT_EQ(again.disposition, Disposition::duplicate);
        EXPECT_TRUE(again.duplicate);
        EXPECT_FALSE(again.appended);
        EXPECT_EQ(again.reachedBottom, i == 3) << i;
    }
    // A scroll clears it.
    EXPECT_FALSE(engine.process(bandedFrame(page, tops.back() + 100)).reachedBottom);
}

TEST(StitchEngine, ContentCrawlingARowAtATimeAddsUpInsteadOfBeingLost) {
    const QImage page = testing::syntheticPage(600, 1200, 3);
    ScrollingStitchEngine engine(serviceConfig());
    engine.process(pageFrame(page, 0, frameHeight));
    std::int64_t appended = 0;
    for (int top = 1; top <= 12; ++top) {
        const ScrollingStitchOutcome outcome = engine.process(pageFrame(page, top, frameHeight));
        EXPECT_NE(outcome.disposition, Disposition::matchFailed) << top;
        appended += outcome.addedHeightPixels;
    }
    EXPECT_GE(appended, 9); // at most the last few rows still wait for more motion
    const std::expected<QImage, StitchRenderError> result = engine.makeImage();
    ASSERT_TRUE(result);
    EXPECT_EQ(firstDifferentRow(*result, pageFrame(page, 0, result->height())), -1);
}

TEST(StitchEngine, WideFramesAreJoinedAtTheExactRowThoughTheEstimateIsCoarser) {
    // Above 840 columns the estimator measures on a halved frame; odd shifts must still fit.
    const QImage page = testing::syntheticPage(1680, 1400, 5);
    ScrollingStitchEngine engine(serviceConfig());
    int top = 0;
    engine.process(pageFrame(page, top, 400));
    for (const int shift : {37, 101, 57, 3, 163}) {
        top += shift;
        engine.process(pageFrame(page, top, 400));
    }
    const std::expected<QImage, StitchRenderError> result = engine.makeImage();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->height(), top + 400);
    EXPECT_EQ(firstDifferentRow(*result, pageFrame(page, 0, top + 400)), -1);
}

TEST(StitchEngine, FramesThatDoNotFitAreFailuresAndTheLastGoodFrameStaysTheReference) {
    const QImage page = testing::syntheticPage(600, 2000, 11);
    const QImage otherPage = testing::syntheticPage(600, 2000, 12);
    ScrollingStitchEngine engine(serviceConfig());
    engine.process(pageFrame(page, 0, frameHeight));

    const ScrollingStitchOutcome other = engine.process(pageFrame(otherPage, 300, frameHeight));
    EXPECT_TRUE(other.disposition == Disposition::matchFailed ||
                other.disposition == Disposition::discontinuity)
        << int(other.disposition);
    EXPECT_EQ(other.consecutiveFailureCount, 1);

    const ScrollingStitchOutcome resized = engine.process(pageFrame(page, 100, frameHeight - 1));
    EXPECT_EQ(resized.disposition, Disposition::discontinuity);
    EXPECT_EQ(resized.consecutiveFailureCount, 2);
    EXPECT_EQ(resized.totalHeightPixels, frameHeight);

    const ScrollingStitchOutcome empty = engine.process(QImage());
    EXPECT_EQ(empty.disposition, Disposition::matchFailed);
    EXPECT_EQ(empty.consecutiveFailureCount, 2); // an empty frame is not counted

    const ScrollingStitchOutcome good = engine.process(pageFrame(page, 120, frameHeight));
    EXPECT_EQ(good.disposition, Disposition::appended);
    EXPECT_EQ(good.addedHeightPixels, 120);
    EXPECT_EQ(good.consecutiveFailureCount, 0);
    EXPECT_EQ(engine.matchFailureCount(), 0);
}

TEST(StitchEngine, TheOutputLimitRefusesFramesAndKeepsTheContent) {
    const QImage page = testing::syntheticPage(600, 2000, 13);
    ScrollingStitchEngineConfig config = serviceConfig();

    config.maximumOutputBytes = 4 * 600 * (frameHeight - 1);
    ScrollingStitchEngine tooSmall(config);
    const ScrollingStitchOutcome refused = tooSmall.process(pageFrame(page, 0, frameHeight));
    EXPECT_EQ(refused.disposition, Disposition::outputLimitReached);
    EXPECT_EQ(refused.acceptedFrameCount, 0);
    EXPECT_FALSE(tooSmall.makeImage());

    config.maximumOutputBytes = 4 * 600 * (frameHeight + 150);
    ScrollingStitchEngine limited(config);
    limited.process(pageFrame(page, 0, frameHeight));
    EXPECT_TRUE(limited.process(pageFrame(page, 100, frameHeight)).appended);
    const ScrollingStitchOutcome full = limited.process(pageFrame(page, 200, frameHeight));
    EXPECT_EQ(full.disposition, Disposition::outputLimitReached);
    EXPECT_EQ(full.totalHeightPixels, frameHeight + 100);
    EXPECT_EQ(full.consecutiveFailureCount, 0);
    ASSERT_TRUE(limited.makeImage());
    EXPECT_EQ(limited.makeImage()->height(), frameHeight + 100);
}

TEST(StitchEngine, ResetStartsANewCaptureWithTheNextFrameAsItsSeed) {
    const QImage page = testing::syntheticPage(600, 2000, 17);
    ScrollingStitchEngine engine(serviceConfig());
    engine.process(bandedFrame(page, 0));
    engine.process(bandedFrame(page, 150));
    EXPECT_GT(engine.footerHeight(), 0);
    engine.reset();
    EXPECT_EQ(engine.contentHeight(), 0);
    EXPECT_EQ(engine.footerHeight(), 0);
    EXPECT_EQ(engine.retainedStorageBytes(), 0);
    EXPECT_EQ(engine.makeImage().error(), StitchRenderError::nothingToRender);
    const ScrollingStitchOutcome seed = engine.process(pageFrame(page, 0, 300));
    EXPECT_EQ(seed.disposition, Disposition::seeded);
    EXPECT_EQ(seed.totalHeightPixels, 300);
}

// A strip is coded as PNG once the next frame has fixed where it ends; until then it (and the
// footer, replaced by every frame) stays a bitmap. Without compression nothing is coded.
TEST(StitchEngine, StripsAreCodedOnceTheNextFrameHasFixedTheirEnd) {
    const QImage page = testing::syntheticPage(600, 2000, 19);
    for (const bool compress : {true, false}) {
        ScrollingStitchEngineConfig config = serviceConfig();
        config.compressSegments = compress;
        ScrollingStitchEngine engine(config);
        for (const int top : {0, 90, 200, 260, 400}) {
            ASSERT_TRUE(engine.process(bandedFrame(page, top)).appended) << top;
            const std::vector<StitchSegment>& segments = engine.content().segments;
            for (std::size_t i = 0; i < segments.size(); ++i) {
                EXPECT_EQ(segments[i].isPng(), compress && i + 1 < segments.size())
                    << compress << " " << top << " " << i;
            }
            EXPECT_TRUE(!engine.reservedFooter() || !engine.reservedFooter()->isPng());
        }
        const std::expected<QImage, StitchRenderError> result = engine.makeImage();
        ASSERT_TRUE(result);
        EXPECT_EQ(firstDifferentRow(*result, expectedResult(page, 400)), -1) << compress;
    }
}

} // namespace
} // namespace lumadex::test
