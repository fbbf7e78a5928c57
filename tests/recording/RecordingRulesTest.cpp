// The pure rules of a recording: the pause-aware clock, the video size and bit rate, the
// choice of display and rectangle, and the errors' texts.
#include "recording/RecordingError.h"
#include "recording/RecordingTarget.h"
#include "recording/RecordingTimeline.h"

#include <gtest/gtest.h>
#include <limits>

namespace lumadex {
namespace {

constexpr int64_t s = 1'000'000'000;

TEST(RecordingTimeline, PausesAreLeftOutOfTheElapsedTimeAndOfTheSampleTimes) {
    RecordingTimeline timeline;
    EXPECT_EQ(timeline.elapsedDuration(50 * s), 0) << "before any recording";
    timeline.reset(100 * s);
    timeline.beginPause(110 * s);
    EXPECT_DOUBLE_EQ(timeline.elapsedDuration(110 * s), 10);
    EXPECT_DOUBLE_EQ(timeline.elapsedDuration(113 * s), 10) << "frozen while paused";
    timeline.beginPause(112 * s); // a second pause keeps the first one's start
    timeline.endPause(115 * s);
    EXPECT_DOUBLE_EQ(timeline.elapsedDuration(115 * s), 10);
    EXPECT_DOUBLE_EQ(timeline.elapsedDuration(117 * s), 12);
    EXPECT_EQ(116 * s - timeline.accumulatedPauseDuration(), 111 * s) << "a sample at 116 s";

    timeline.beginPause(120 * s);
    timeline.endPause(123 * s);
    EXPECT_EQ(timeline.accumulatedPauseDuration(), 8 * s) << "pauses of 5 s and 3 s";

    timeline.beginPause(130 * s);
    timeline.endPause(129 * s); // earlier than the pause's start: cleared, nothing added
    EXPECT_FALSE(timeline.isPaused());
    EXPECT_EQ(timeline.accumulatedPauseDuration(), 8 * s);
    EXPECT_EQ(timeline.elapsedDuration(90 * s), 0) << "never negative";

    timeline.reset(200 * s);
    EXPECT_EQ(timeline.accumulatedPauseDuration(), 0);
}

TEST(RecordingTimeline, SamplesAreJudgedByTheirCaptureTime) {
    RecordingTimeline timeline;
    timeline.reset(100 * s);
    timeline.beginPause(110 * s);
    EXPECT_EQ(timeline.offsetForSample(109 * s), 0) << "captured before the open pause";
    EXPECT_EQ(timeline.offsetForSample(111 * s), std::nullopt) << "captured in it";
    timeline.endPause(115 * s);
    const std::pair<int64_t, std::optional<int64_t>> cases[] = {
        {109 * s, 0}, {112 * s, std::nullopt}, {115 * s, 5 * s}, {116 * s, 5 * s}};
    for (const auto& [time, offset] : cases) {
        EXPECT_EQ(timeline.offsetForSample(time), offset) << time;
    }
}

struct SizeCase {
    double width, height, scale;
    RecordingQuality quality;
    int expectedWidth, expectedHeight;
};

TEST(RecordingSize, OutputDimensionsShrinkToTheQualityAndStayEven) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const SizeCase cases[] = {
        {1440, 900, 2, RecordingQuality::high, 2880, 1800},
        {1440, 900, 2, RecordingQuality::medium, 1728, 1080},
        {1440, 900, 2, RecordingQuality::low, 1152, 720},
        {1920, 1080, 1, RecordingQuality::low, 1280, 720},
        {1920, 1080, 1, RecordingQuality::medium, 1920, 1080},
        {1000, 1000, 2, RecordingQuality::low, 720, 720},
        {301.5, 200.25, 2, RecordingQuality::high, 602, 400},
        {100, 50, 0.5, RecordingQuality::high, 100, 50}, // a scale below 1 is ignored
        {100, 50, nan, RecordingQuality::high, 100, 50},
        {3, 3, 1, RecordingQuality::high, 2, 2},
        {640, 480, 1, RecordingQuality::high, 640, 480}, // never enlarged
    };
    for (const SizeCase& c : cases) {
        EXPECT_EQ(outputDimensions(c.width, c.height, c.scale, c.quality),
                  QSize(c.expectedWidth, c.expectedHeight))
            << c.width << "x" << c.height << " at " << c.scale;
    }
    EXPECT_EQ(evenPixelCount(603), 602);
    EXPECT_EQ(evenPixelCount(1.2), 2);
    EXPECT_EQ(evenPixelCount(3.9), 2);
    EXPECT_EQ(evenPixelCount(std::numeric_limits<double>::infinity()), 2);
}

TEST(RecordingSize, BitRateIsFiveBitsPerPixelWithinItsBounds) {
    EXPECT_EQ(averageVideoBitRate(QSize(2880, 1800)), 20'000'000);
    EXPECT_EQ(averageVideoBitRate(QSize(1920, 1080)), 10'368'000);
    EXPECT_EQ(averageVideoBitRate(QSize(800, 600)), 2'500'000);
}

ScreenDisplay display(uint32_t id, QRectF bounds, double scale, bool primary) {
    ScreenDisplay result;
    result.displayID = id;
    result.bounds = bounds;
    result.scale = scale;
    result.pixelBounds = QRect(qRound(bounds.x() * scale), qRound(bounds.y() * scale),
                               qRound(bounds.width() * scale), qRound(bounds.height() * scale));
    result.isPrimary = primary;
    return result;
}

std::optional<int> errorCode(const std::expected<CaptureTarget, CaptureError>& result) {
    if (result || result.error().underlying() == nullptr) {
        return std::nullopt;
    }
    return result.error().underlying()->code();
}

TEST(RecordingTarget, AWholeDisplayIsTheMainOneInItsOwnPoints) {
    const std::vector<ScreenDisplay> displays = {display(1, {0, 0, 640, 800}, 1, false),
                                                 display(2, {640, 0, 720, 450}, 2, true)};
    const auto target = resolveCaptureTarget(displays, {});
    ASSERT_TRUE(target);
    EXPECT_EQ(target->display.displayID, 2u) << "the primary display";
    EXPECT_EQ(target->sourceRect, QRectF(0, 0, 720, 450));
    EXPECT_EQ(target->pixelRect, QRect(1280, 0, 1440, 900));

    const auto first = resolveCaptureTarget(
        {display(1, {0, 0, 640, 800}, 1, false), display(2, {640, 0, 640, 800}, 1, false)}, {});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->display.displayID, 1u) << "no primary: the first display";

    const auto none = resolveCaptureTarget({}, {});
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error(), CaptureError::Kind::windowNotFound);
}

TEST(RecordingTarget, ARectangleIsFlippedFromTheBottomLeftAndCroppedToItsDisplay) {
    // Two 640 × 800 displays side by side; the rectangle's y counts up from the bottom edge.
    const std::vector<ScreenDisplay> displays = {display(1, {0, 0, 640, 800}, 1, true),
                                                 display(2, {640, 0, 640, 800}, 1, false)};
    RecordingConfiguration configuration;
    configuration.captureRect = QRectF(700, 100, 200, 300); // on the right display
    auto target = resolveCaptureTarget(displays, configuration);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->display.displayID, 2u);
    EXPECT_EQ(target->sourceRect, QRectF(60, 400, 200, 300));
    EXPECT_EQ(target->pixelRect, QRect(700, 400, 200, 300));

    configuration.captureRect = QRectF(900, 400, -200, -300); // the same, not standardised
    target = resolveCaptureTarget(displays, configuration);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->sourceRect, QRectF(60, 400, 200, 300));
}

struct TargetErrorCase {
    const char* name;
    QRectF rect;
    std::optional<int> code; // nothing: recorded
};

TEST(RecordingTarget, RectanglesOnMoreThanOneDisplayOrOffScreenFail) {
    const std::vector<ScreenDisplay> displays = {display(1, {0, 0, 640, 800}, 1, true),
                                                 display(2, {640, 0, 640, 800}, 1, false)};
    const TargetErrorCase cases[] = {
        // 600 × 100 points with 0.3 of a point column on the neighbour: 99.95 % on the left.
        {"99.95 % on one display", QRectF(40.3, 0, 600, 100), std::nullopt},
        {"99.88 % on one display", QRectF(40.7, 0, 600, 100), -9},
        {"half and half", QRectF(540, 0, 200, 100), -9},
        {"off every display", QRectF(2000, 0, 100, 100), -8},
        {"1.5 points wide", QRectF(10, 10, 1.5, 100), -10},
    };
    for (const TargetErrorCase& c : cases) {
        RecordingConfiguration configuration;
        configuration.captureRect = c.rect;
        const auto target = resolveCaptureTarget(displays, configuration);
        EXPECT_EQ(errorCode(target), c.code) << c.name;
        if (c.code) {
            EXPECT_EQ(target.error(), CaptureError::Kind::systemError) << "wrapped: " << c.name;
        }
    }
    RecordingConfiguration mostly;
    mostly.captureRect = QRectF(40.3, 0, 600, 100);
    const auto cropped = resolveCaptureTarget(displays, mostly);
    ASSERT_TRUE(cropped);
    EXPECT_EQ(cropped->display.displayID, 1u);
    EXPECT_NEAR(cropped->sourceRect.width(), 599.7, 1e-9) << "cropped to the display";
    EXPECT_NEAR(cropped->sourceRect.y(), 700, 1e-9);

    RecordingConfiguration split;
    split.captureRect = QRectF(540, 0, 200, 100);
    EXPECT_EQ(resolveCaptureTarget(displays, split).error().message(),
              "System error: A recording region must fit entirely on one display");
}

TEST(RecordingError, CarriesItsDomainCodeAndMessage) {
    const auto error = makeRecordingError(RecordingErrorCode::regionTooSmall);
    EXPECT_EQ(error->domain(), "ScreenRecordingService");
    EXPECT_EQ(error->code(), -10);
    EXPECT_EQ(wrappedRecordingError(RecordingErrorCode::regionTooSmall).message(),
              "System error: The selected recording region is too small");
    EXPECT_EQ(makeRecordingError(RecordingErrorCode::encoderStartFailed)->localizedDescription(),
              "Unable to start the video encoder");
    EXPECT_EQ(makeRecordingError(RecordingErrorCode::audioEncoderUnavailable)->code(), -12);
}

} // namespace
} // namespace lumadex
