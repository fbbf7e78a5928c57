// Fixed bands from features and from rows, the block-wise check of a shift and the row score.
#include "scrolling/estimation/FixedBands.h"
#include "GrayFrames.h"
#include "scrolling/estimation/PhotometricMeasures.h"

#include <gtest/gtest.h>

namespace lumadex::motionEstimation {
namespace {

using testing::grayFrame;
using testing::noiseFrame;

std::vector<Feature> at(const std::vector<std::pair<int, int>>& positions) {
    std::vector<Feature> features;
    for (const auto& [x, y] : positions) {
        features.push_back({x, y, {}});
    }
    return features;
}

TEST(BandInset, NeedsFourFeaturesSpreadOverThreeColumnBuckets) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> positions;
        bool isTop;
        int inset;
    };
    // Frame 800 x 400: buckets of 100 columns, a band at most 100 rows.
    const std::vector<Case> cases = {
        {"three features", {{50, 10}, {350, 20}, {650, 30}}, true, 0},
        {"five in one eighth of the width",
         {{10, 5}, {30, 9}, {50, 20}, {70, 12}, {90, 30}},
         true,
         0},
        {"spread top band", {{10, 5}, {150, 9}, {350, 20}, {700, 30}}, true, 30 + 16},
        {"spread bottom band",
         {{10, 390}, {150, 380}, {350, 370}, {700, 395}},
         false,
         400 - 370 + 16},
        {"never beyond a quarter", {{10, 5}, {150, 9}, {350, 20}, {700, 200}}, true, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bandInset(at(c.positions), c.isTop, 800, 400, 12), c.inset) << c.name;
    }
}

TEST(FeatureBands, TakeTheCurrentFeaturesOfStationaryMatchesInFramePixels) {
    // Current features: four across the top, four across the bottom, two in the middle.
    const std::vector<Feature> current = at({{10, 5},
                                             {150, 9},
                                             {350, 20},
                                             {700, 30},
                                             {10, 390},
                                             {150, 380},
                                             {350, 370},
                                             {700, 395},
                                             {300, 200},
                                             {500, 210}});
    std::vector<FeatureMatch> stationary;
    for (int i = 0; i < 10; ++i) {
        stationary.push_back({0, i, 0, 0, 0, 0, 0});
    }
    stationary.push_back({0, 99, 0, 0, 0, 0, 0}); // names no current feature: skipped
    EXPECT_EQ(featureBands(stationary, current, 800, 400, 2.0, 12), (FixedBands{92, 92}));
    EXPECT_EQ(featureBands(std::span(stationary).first(3), current, 800, 400, 2.0, 12),
              (FixedBands{0, 0}));
}

// Previous and current frames of textured content scrolled by `shift` rows under fixed bands of
// `top` and `bottom` rows that stay the same (their own texture).
std::pair<GrayFrame, GrayFrame> scrolledUnderBands(int shift, int top, int bottom,
                                                   bool flatBands = false) {
    const int width = 192, height = 160;
    const GrayFrame content = noiseFrame(width, height + shift, 3);
    const GrayFrame band = noiseFrame(width, height, 11);
    const auto frame = [&](int scrolled) {
        return grayFrame(width, height, [&](int x, int y) {
            if (y < top || y >= height - bottom) {
                return flatBands ? 90 : int(band.at(x, y));
            }
            return int(content.at(x, y + scrolled));
        });
    };
    return {frame(0), frame(shift)};
}

TEST(PhotometricBands, TexturedRowsThatStayInPlaceMakeBands) {
    struct Case {
        const char* name;
        int top, bottom;
        bool flat;
        FixedBands bands;
    };
    // Height 160: a band is at most 40 rows.
    const std::vector<Case> cases = {
        {"header and footer", 20, 12, false, {19 + 4, 160 - 148 + 4}},
        {"two static rows are not a band", 2, 0, false, {0, 0}},
        {"flat rows are never static", 20, 12, true, {0, 0}},
        {"at most a quarter", 60, 0, false, {40, 0}},
    };
    for (const Case& c : cases) {
        const auto [previous, current] = scrolledUnderBands(15, c.top, c.bottom, c.flat);
        EXPECT_EQ(photometricBands(previous, current, 15), c.bands) << c.name;
    }
    const auto [previous, current] = scrolledUnderBands(15, 20, 12);
    EXPECT_EQ(photometricBands(previous, current, 0), (FixedBands{})) << "no scroll";
}

TEST(PhotometricBands, RowsBeyondMovingContentAreNoBand) {
    // Rows 24 ... 29 are the same in both frames (a rule that lines up by chance), but the
    // content above them moved: no header reaches down there.
    const auto [previous, scrolled] = scrolledUnderBands(15, 0, 0);
    const GrayFrame current = grayFrame(192, 160, [&](int x, int y) {
        return y >= 24 && y < 30 ? int(previous.at(x, y)) : int(scrolled.at(x, y));
    });
    EXPECT_EQ(photometricBands(previous, current, 15), (FixedBands{}));
    // Flat rows between the edge and the fixed rows do not break a band.
    const GrayFrame padded = grayFrame(192, 160, [&](int x, int y) {
        return y < 6 ? 90 : y < 20 ? int(previous.at(x, y)) : int(scrolled.at(x, y));
    });
    const GrayFrame paddedBefore =
        grayFrame(192, 160, [&](int x, int y) { return y < 6 ? 90 : int(previous.at(x, y)); });
    EXPECT_EQ(photometricBands(paddedBefore, padded, 15), (FixedBands{19 + 4, 0}));
}

TEST(ShiftVerifier, ConfirmsTheTrueShiftAndRejectsOthers) {
    const auto [previous, current] = scrolledUnderBands(24, 20, 12);
    ShiftVerifier verifier;
    const ShiftVerification right = verifier.verify(previous, current, 24, 20, 12);
    EXPECT_EQ(right, (ShiftVerification{1, 0, 1}));
    const ShiftVerification wrong = verifier.verify(previous, current, 30, 20, 12);
    EXPECT_LT(wrong.confidence, 0.5);
    EXPECT_EQ(wrong.goodFraction, 0);
    // Fewer than five overlapping rows, or every sampled row inside the bands.
    EXPECT_EQ(verifier.verify(previous, current, 156, 0, 0), (ShiftVerification{0, 255, 0}));
    EXPECT_EQ(verifier.verify(previous, current, 24, 80, 80), (ShiftVerification{0, 255, 0}));
}

TEST(ShiftVerifier, JudgesOnFlatBlocksOnlyWhenNothingIsTextured) {
    const GrayFrame flat = grayFrame(192, 160, [](int, int) { return 100; });
    const GrayFrame flatter = grayFrame(192, 160, [](int, int) { return 120; });
    EXPECT_EQ(ShiftVerifier().verify(flat, flatter, 10, 0, 0),
              (ShiftVerification{1 - 20 / 96.0, 20, 0}));
}

TEST(ShiftScorer, TheWorstQuarterOfRowsDoesNotCount) {
    const GrayFrame previous = noiseFrame(192, 160, 5);
    GrayFrame current = previous;
    ShiftScorer scorer;
    const ScrollingMotionEstimatorConfig config;
    EXPECT_EQ(scorer.score(previous, current, 0, config), 0);
    // Invert sampled rows (rows 10, 21, 32, 42 and 53 of the fourteen spread over 160): the
    // lowest ten row means count, so four disturbed rows leave the score at 0, a fifth not.
    const auto invert = [&](int row) {
        for (int x = 0; x < 192; ++x) {
            current.pixels[std::size_t(row) * 192 + x] ^= 0xff;
        }
    };
    for (const int row : {10, 21, 32, 42}) {
        invert(row);
    }
    EXPECT_EQ(scorer.score(previous, current, 0, config), 0);
    invert(53);
    EXPECT_GT(scorer.score(previous, current, 0, config), 0);
    EXPECT_GT(scorer.score(previous, previous, 5, config), 40) << "noise unlike itself";
    EXPECT_EQ(scorer.score(previous, previous, 160, config), 255);
}

} // namespace
} // namespace lumadex::motionEstimation
