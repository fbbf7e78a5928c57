// The whole estimator on synthetic pages scrolled by known amounts, and on frames that must not
// be taken for a scroll.
#include "GrayFrames.h"
#include "SyntheticScrollPage.h"
#include "scrolling/estimation/BriefDescriptor.h"
#include "scrolling/estimation/FeatureMatching.h"
#include "scrolling/estimation/MotionVote.h"
#include "scrolling/estimation/PhotometricMotionSearch.h"
#include "scrolling/estimation/ScrollingMotionEstimator.h"

#include <QLinearGradient>
#include <QPainter>
#include <gtest/gtest.h>
#include <string_view>
#include <thread>

namespace lumadex {
namespace {

using testing::pageFrame;
using Kind = ScrollingMotionEstimate::Kind;
using Method = ScrollingMotionEstimate::Method;

constexpr int frameWidth = 1680; // analysis scale 2
constexpr int frameHeight = 1050;
constexpr double overlapRatio = 0.2;

const QImage& page() {
    static const QImage page = testing::syntheticPage(frameWidth, 2600);
    return page;
}

std::string describe(const ScrollingMotionEstimate& e) {
    return "kind " + std::to_string(int(e.kind)) + " method " + std::to_string(int(e.method)) +
           " dy " + std::to_string(e.deltaY) + " dx " + std::to_string(e.deltaX) + " conf " +
           std::to_string(e.confidence) + " matches " + std::to_string(e.featureMatchCount) +
           " inliers " + std::to_string(e.inlierCount) + " top " + std::to_string(e.fixedTopInset) +
           " bottom " + std::to_string(e.fixedBottomInset);
}

ScrollingMotionEstimate estimate(const QImage& previous, const QImage& current,
                                 std::optional<int> expected = std::nullopt) {
    return ScrollingMotionEstimator().estimate(previous, current, expected, overlapRatio);
}

TEST(MotionEstimator, TheVoteMeasuresAForty_pixelScrollInAnalysisPixels) {
    using namespace motionEstimation;
    const ScrollingMotionEstimatorConfig config;
    GrayFrameMaker maker;
    GrayFrame previous, current;
    ASSERT_TRUE(maker.make(pageFrame(page(), 200, frameHeight), 840, previous));
    ASSERT_TRUE(maker.make(pageFrame(page(), 240, frameHeight), 840, current));
    ASSERT_EQ(previous.sourceScaleX, 2.0);
    FeatureExtractor extractor;
    std::vector<Feature> before, now;
    extractor.extract(previous, config, before);
    extractor.extract(current, config, now);
    FeatureMatcher matcher;
    std::vector<FeatureMatch> matches, moving;
    matcher.match(before, now, config, matches);
    const ShiftBounds bounds = shiftBounds(previous, overlapRatio, config);
    selectMovingMatches(matches, bounds.minimum, bounds.maximum, config, moving);
    MotionVoter voter;
    const auto vote = voter.vote(moving, previous.width, previous.height, config);
    ASSERT_TRUE(vote);
    EXPECT_EQ(vote->dy, 20);
    EXPECT_EQ(vote->dx, 0);

    const ScrollingMotionEstimate result =
        estimate(pageFrame(page(), 200, frameHeight), pageFrame(page(), 240, frameHeight));
    EXPECT_EQ(result.kind, Kind::moved) << describe(result);
    EXPECT_EQ(result.method, Method::features);
    EXPECT_EQ(result.deltaY, 40);
    EXPECT_EQ(result.deltaX, 0);
    EXPECT_EQ(result.overlapPixels, frameHeight - 40);
    EXPECT_GE(result.confidence, 0.52);
}

TEST(MotionEstimator, KnownScrollsAreMeasuredToTheAnalysisPixel) {
    // Corners are found on every second analysis row, so the vote alone misses odd analysis
    // shifts (19 for 38) by one; 4 px (2 analysis rows) moves every feature within the
    // tolerance of standing still, which must not turn them into fixed bands; after 300 px,
    // rules that line up by chance near the bottom are no fixed footer.
    const QImage previous = pageFrame(page(), 100, frameHeight);
    for (const int shift : {4, 38, 300, 700}) {
        const ScrollingMotionEstimate result =
            estimate(previous, pageFrame(page(), 100 + shift, frameHeight));
        EXPECT_EQ(result.kind, Kind::moved) << shift << ": " << describe(result);
        EXPECT_EQ(result.deltaY, shift) << shift;
        EXPECT_EQ(result.overlapPixels, frameHeight - result.deltaY) << shift;
        EXPECT_EQ(result.fixedTopInset, 0) << shift;
        EXPECT_EQ(result.fixedBottomInset, 0) << shift;
    }
}

TEST(MotionEstimator, FramesThatAreNoScrollAreNotTakenForOne) {
    const QImage frame = pageFrame(page(), 300, frameHeight);
    QImage brighter = frame;
    {
        // The same content a few grey levels brighter: a fading overlay, not a scroll.
        QPainter painter(&brighter);
        painter.fillRect(brighter.rect(), QColor(0, 0, 0, 12));
    }
    const QImage otherPage =
        pageFrame(testing::syntheticPage(frameWidth, 1200, 99), 0, frameHeight);
    const QImage beyondOverlap = pageFrame(page(), 300 + 900, frameHeight);

    struct Case {
        const char* name;
        QImage current;
        std::vector<Kind> allowed;
    };
    const std::vector<Case> cases = {
        {"same content, dimmed", brighter, {Kind::stationary}},
        {"another page", otherPage, {Kind::failed, Kind::inconclusive}},
        {"scrolled beyond the overlap", beyondOverlap, {Kind::failed, Kind::inconclusive}},
    };
    for (const Case& c : cases) {
        const ScrollingMotionEstimate result = estimate(frame, c.current);
        EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), result.kind), c.allowed.end())
            << c.name << ": " << describe(result);
        EXPECT_EQ(result.deltaY, 0) << c.name;
    }
}

TEST(MotionEstimator, IdenticalFramesAreStationaryWithoutFeatureWork) {
    const QImage frame = pageFrame(page(), 300, frameHeight);
    const ScrollingMotionEstimate result = estimate(frame, frame.copy());
    EXPECT_EQ(result, (ScrollingMotionEstimate{Kind::stationary, Method::identical, 0, 0,
                                               frameHeight, 1.0, 0, 0, 0, 0}));
}

TEST(MotionEstimator, FramesOfDifferentSizesAreNoPair) {
    const QImage frame = pageFrame(page(), 0, 400);
    EXPECT_EQ(estimate(frame, frame.copy(0, 0, 1680, 399)),
              (ScrollingMotionEstimate{Kind::inconclusive, Method::none}));
    EXPECT_EQ(estimate(QImage(), QImage()),
              (ScrollingMotionEstimate{Kind::inconclusive, Method::none}));
}

TEST(MotionEstimator, SidewaysMotionIsReportedAsHorizontal) {
    const QImage previous = pageFrame(page(), 400, frameHeight);
    const ScrollingMotionEstimate result =
        estimate(previous, pageFrame(page(), 440, frameHeight, 14));
    EXPECT_EQ(result.kind, Kind::horizontal) << describe(result);
    EXPECT_NEAR(result.deltaX, 14, 2);
    EXPECT_NEAR(result.deltaY, 40, 2);

    // Beyond the matching window the features find no partner: never a scroll.
    const ScrollingMotionEstimate far = estimate(previous, pageFrame(page(), 400, frameHeight, 30));
    EXPECT_NE(far.kind, Kind::moved) << describe(far);
}

TEST(MotionEstimator, FixedHeaderAndFooterAreReportedAsBands) {
    QImage previous = pageFrame(page(), 500, frameHeight);
    QImage current = pageFrame(page(), 540, frameHeight);
    testing::paintFixedBands(previous, 64, 48);
    testing::paintFixedBands(current, 64, 48);
    const ScrollingMotionEstimate result = estimate(previous, current);
    ASSERT_EQ(result.kind, Kind::moved) << describe(result);
    EXPECT_NEAR(result.deltaY, 40, 2);
    // A band reaches past its last fixed row by at most the margin of the band tests (16
    // analysis rows, 32 frame pixels).
    EXPECT_GE(result.fixedTopInset, 64);
    EXPECT_LE(result.fixedTopInset, 64 + 32);
    EXPECT_GE(result.fixedBottomInset, 48);
    EXPECT_LE(result.fixedBottomInset, 48 + 32);
}

// A page without corners: every pair of rows one shade, at random, so rows differ at every
// shift; with `period` > 0 the shades repeat every `period` rows. Rows of one shade each leave
// no corner: the pixels left and right of a point always match it.
QImage stripedPage(int width, int height, int period = 0) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        // The finaliser of a 32-bit hash: no two row pairs alike by construction.
        std::uint32_t h = std::uint32_t((period > 0 ? y % period : y) / 2) + 1;
        h ^= h >> 16;
        h *= 0x85ebca6bu;
        h ^= h >> 13;
        h *= 0xc2b2ae35u;
        h ^= h >> 16;
        const int shade = int(h % 256);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(line, line + width, qRgb(shade, shade, shade));
    }
    return image;
}

TEST(MotionEstimator, WithoutFeaturesThePixelSearchFindsAClearScroll) {
    const QImage striped = stripedPage(800, 1400);
    const ScrollingMotionEstimate result =
        estimate(pageFrame(striped, 100, 500), pageFrame(striped, 163, 500));
    EXPECT_EQ(result.kind, Kind::moved) << describe(result);
    EXPECT_EQ(result.method, Method::photometric);
    EXPECT_EQ(result.deltaY, 63);
    EXPECT_EQ(result.deltaX, 0);
    EXPECT_EQ(result.overlapPixels, 500 - 63);
    EXPECT_LT(result.featureMatchCount, 10);
    EXPECT_GE(result.confidence, 0.62);

    // The same with an expected shift far from the truth: outside its window nothing fits.
    const ScrollingMotionEstimate misled =
        estimate(pageFrame(striped, 100, 500), pageFrame(striped, 163, 500), 300);
    EXPECT_NE(misled.kind, Kind::moved) << describe(misled);
}

TEST(MotionEstimator, RepeatingContentNeedsTheExpectedShiftToDecide) {
    // Shades repeating every 50 rows: 30, 80, 130 and 180 fit equally well.
    const QImage stripes = stripedPage(800, 1400, 50);
    const QImage previous = pageFrame(stripes, 100, 500);
    const QImage current = pageFrame(stripes, 180, 500);
    const ScrollingMotionEstimate unsure = estimate(previous, current);
    EXPECT_NE(unsure.kind, Kind::moved) << describe(unsure);
    const ScrollingMotionEstimate guided = estimate(previous, current, 76);
    EXPECT_EQ(guided.kind, Kind::moved) << describe(guided);
    EXPECT_EQ(guided.method, Method::photometric);
    EXPECT_EQ(guided.deltaY, 80);
}

TEST(MotionEstimator, AFlatGradientWithTwoTextLinesIsNeverMisjudgedWithConfidence) {
    QImage page(1680, 2200, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&page);
        QLinearGradient gradient(0, 0, 0, page.height());
        gradient.setColorAt(0, QColor(250, 250, 255));
        gradient.setColorAt(1, QColor(120, 130, 170));
        painter.fillRect(page.rect(), gradient);
        QFont font("DejaVu Sans");
        font.setPixelSize(18);
        painter.setFont(font);
        painter.drawText(60, 520, QStringLiteral("Quarterly figures for the northern region"));
        painter.drawText(60, 900, QStringLiteral("Notes and sources are listed below"));
    }
    const QImage previous = pageFrame(page, 200, 1000);
    for (const int shift : {40, 250}) {
        const ScrollingMotionEstimate result =
            estimate(previous, pageFrame(page, 200 + shift, 1000));
        const bool right = result.kind == Kind::moved && std::abs(result.deltaY - shift) <= 2;
        EXPECT_TRUE(right || result.kind != Kind::moved || result.confidence < 0.5)
            << shift << ": " << describe(result);
    }
}

// Each thread keeps the grey frames and features of the last pair for the next call. Whatever
// the order of the calls, the estimator, or a change to a frame's pixels, every estimate must
// be the one a fresh thread makes.
TEST(MotionEstimator, EstimatesDoNotDependOnWhatTheThreadEstimatedBefore) {
    const QImage a = pageFrame(page(), 100, 500, 0).copy(0, 0, 800, 500);
    const QImage b = pageFrame(page(), 160, 500, 0).copy(0, 0, 800, 500);
    QImage c = pageFrame(page(), 250, 500, 0).copy(0, 0, 800, 500);
    ScrollingMotionEstimatorConfig fewerCorners;
    fewerCorners.fastThreshold = 40;
    const ScrollingMotionEstimator usual;
    const ScrollingMotionEstimator other(fewerCorners);
    const auto fresh = [](const ScrollingMotionEstimator& estimator, const QImage& previous,
                          const QImage& current) {
        ScrollingMotionEstimate result;
        std::thread([&] {
            result = estimator.estimate(previous, current, std::nullopt, overlapRatio);
        }).join();
        return result;
    };
    struct Call {
        const char* name;
        const ScrollingMotionEstimator& estimator;
        const QImage& previous;
        const QImage& current;
    };
    for (const Call& call :
         {Call{"first pair", usual, a, b}, Call{"next in a stream", usual, b, c},
          Call{"other configuration", other, b, c}, Call{"back to the first", usual, a, c},
          Call{"reference kept", usual, a, b}, Call{"same image", usual, b, b},
          Call{"reversed", usual, b, a}, Call{"before the change", usual, a, c},
          Call{"changed pixels", usual, a, c}, Call{"changed pixels as previous", usual, c, b}}) {
        if (std::string_view(call.name) == "changed pixels") {
            QPainter painter(&c); // the same image, its pixels changed in place
            painter.fillRect(0, 200, 800, 120, Qt::white);
        }
        EXPECT_EQ(describe(call.estimator.estimate(call.previous, call.current, std::nullopt,
                                                   overlapRatio)),
                  describe(fresh(call.estimator, call.previous, call.current)))
            << call.name;
    }
}

} // namespace
} // namespace lumadex
