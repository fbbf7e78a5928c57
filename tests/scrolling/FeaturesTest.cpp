// Corner test, corner selection, descriptor pattern, descriptors and their distance.
#include "GrayFrames.h"
#include "scrolling/estimation/BriefDescriptor.h"
#include "scrolling/estimation/CornerDetector.h"

#include <gtest/gtest.h>

namespace lumadex::motionEstimation {
namespace {

using testing::grayFrame;

struct ScoreCase {
    const char* name;
    int background;
    int shape;
    // Whether pixel (dx, dy) from the centre belongs to the shape.
    bool (*inShape)(int dx, int dy);
    std::optional<int> score;
};

TEST(FastScore, CornersEdgesAndFlatAreas) {
    // 15 x 15 patches tested at their centre, threshold 18.
    const std::vector<ScoreCase> cases = {
        // Dark quadrant below right: 11 circle pixels brighter by 150.
        {"corner of a dark square", 200, 50, [](int dx, int dy) { return dx >= 0 && dy >= 0; },
         11 * (150 - 18)},
        // Dark half below: only 7 brighter in a row, short of nine.
        {"straight edge", 200, 50, [](int, int dy) { return dy >= 0; }, std::nullopt},
        {"flat area", 120, 120, [](int, int) { return false; }, std::nullopt},
        // A lone bright pixel: all 16 darker by 100.
        {"bright dot", 40, 140, [](int dx, int dy) { return dx == 0 && dy == 0; }, 16 * (100 - 18)},
        // Differences must exceed the threshold strictly.
        {"dot at the threshold", 100, 118, [](int dx, int dy) { return dx == 0 && dy == 0; },
         std::nullopt},
        {"dot just above it", 100, 119, [](int dx, int dy) { return dx == 0 && dy == 0; }, 16},
        // A thin diagonal line through the centre: two runs of seven, no corner.
        {"diagonal line", 200, 40, [](int dx, int dy) { return dx == dy; }, std::nullopt},
    };
    for (const ScoreCase& c : cases) {
        const GrayFrame frame = grayFrame(
            15, 15, [&](int x, int y) { return c.inShape(x - 7, y - 7) ? c.shape : c.background; });
        EXPECT_EQ(fastScore(frame, 7, 7, 18), c.score) << c.name;
    }
}

// A bright 15 x 15 patch whose circle around the centre is dark at the given positions (0 is
// straight up, counting clockwise).
GrayFrame circlePatch(std::vector<int> darkPositions) {
    return grayFrame(15, 15, [&](int x, int y) {
        for (const int i : darkPositions) {
            if (x - 7 == fastCircle[i][0] && y - 7 == fastCircle[i][1]) {
                return 20;
            }
        }
        return 200;
    });
}

TEST(FastScore, NineInARowAnywhereOnTheCircleAndNoFewer) {
    const int perDark = 180 - 18;
    EXPECT_EQ(fastScore(circlePatch({0, 1, 2, 3, 4, 5, 6, 7, 8}), 7, 7, 18), 9 * perDark);
    EXPECT_EQ(fastScore(circlePatch({0, 1, 2, 3, 4, 5, 6, 7}), 7, 7, 18), std::nullopt);
    // Across the wrap from position 15 to 0.
    EXPECT_EQ(fastScore(circlePatch({12, 13, 14, 15, 0, 1, 2, 3, 4}), 7, 7, 18), 9 * perDark);
    // Two runs of five do not add up.
    EXPECT_EQ(fastScore(circlePatch({0, 1, 2, 3, 4, 8, 9, 10, 11, 12}), 7, 7, 18), std::nullopt);
    EXPECT_EQ(fastScore(circlePatch({0, 1, 2, 3, 4, 5, 6, 7, 8}), 2, 7, 18), std::nullopt)
        << "the circle leaves the frame";
}

// A dark frame with single bright pixels: each is exactly one corner, of score
// 16 x (brightness - 20 - 18).
GrayFrame dots(int width, int height, const std::vector<std::array<int, 3>>& xyBrightness) {
    return grayFrame(width, height, [&](int x, int y) {
        for (const auto& [dx, dy, brightness] : xyBrightness) {
            if (x == dx && y == dy) {
                return brightness;
            }
        }
        return 20;
    });
}

int dotScore(int brightness) {
    return 16 * (brightness - 20 - 18);
}

TEST(CornerDetector, CornersLieInsideAMarginOfSixteen) {
    struct Case {
        int width, height, x, y;
        std::size_t corners;
    };
    for (const Case& c : std::vector<Case>{{32, 200, 16, 100, 0},
                                           {34, 200, 16, 100, 1},
                                           {200, 32, 100, 16, 0},
                                           {200, 34, 100, 16, 1},
                                           {200, 200, 14, 100, 0}}) {
        CornerDetector detector;
        std::vector<Corner> corners;
        detector.detect(dots(c.width, c.height, {{c.x, c.y, 200}}), {}, corners);
        EXPECT_EQ(corners.size(), c.corners) << c.width << " x " << c.height;
    }
}

TEST(CornerDetector, EachCellKeepsItsStrongestCornersInScanOrderOfTies) {
    // Twenty dots in the cell from (48, 48) to (95, 95): brightness 60 + 5i, except that dots
    // 16 and 17 have the brightness of dot 19, the strongest.
    std::vector<std::array<int, 3>> cellDots;
    for (int i = 0; i < 20; ++i) {
        const int brightness = (i == 16 || i == 17) ? 60 + 5 * 19 : 60 + 5 * i;
        cellDots.push_back({48 + 8 * (i % 5), 48 + 8 * (i / 5), brightness});
    }
    cellDots.push_back({150, 150, 250}); // alone in another cell
    CornerDetector detector;
    std::vector<Corner> corners;
    detector.detect(dots(200, 200, cellDots), {}, corners);
    const auto corner = [&](int i) {
        return Corner{cellDots[i][0], cellDots[i][1], dotScore(cellDots[i][2])};
    };
    EXPECT_EQ(corners,
              (std::vector<Corner>{corner(16), corner(17), corner(19), corner(18), corner(15),
                                   corner(14), corner(13), corner(12), corner(20)}));

    // Over the global cap the strongest are kept, strongest first.
    ScrollingMotionEstimatorConfig capped;
    capped.maximumFeatures = 3;
    detector.detect(dots(200, 200, cellDots), capped, corners);
    EXPECT_EQ(corners, (std::vector<Corner>{corner(20), corner(16), corner(17)}));
}

TEST(BriefPattern, IsTheFixedSequenceOfTheSeededGenerator) {
    const std::array<BriefPair, 256>& pattern = briefPattern();
    const std::vector<BriefPair> first = {{2, -5, -4, 9}, {-9, 12, -7, -6}, {1, -2, 4, 10},
                                          {-3, 7, -2, 8}, {-2, 2, 0, 10},   {-4, -3, -12, -4}};
    EXPECT_EQ(std::vector<BriefPair>(pattern.begin(), pattern.begin() + 6), first);
    std::uint64_t hash = 14695981039346656037ULL; // FNV-1a over every coordinate
    for (const BriefPair& pair : pattern) {
        for (const int v : {pair.ax, pair.ay, pair.bx, pair.by}) {
            EXPECT_GE(v, -12);
            EXPECT_LE(v, 12);
            hash = (hash ^ std::uint64_t(v + 12)) * 1099511628211ULL;
        }
        EXPECT_FALSE(pair.ax == pair.bx && pair.ay == pair.by);
    }
    EXPECT_EQ(hash, 0xdf4a0442edfdf580ULL) << std::hex << hash;
    EXPECT_EQ(&briefPattern(), &pattern) << "built once";
}

TEST(BriefDescriptor, BitsCompareThePairsSamplePoints) {
    // Grey rising to the right: bit k is set exactly when pair k's first point lies further left.
    const GrayFrame ramp = grayFrame(64, 64, [](int x, int) { return 2 * x; });
    const BriefDescriptor descriptor = describe(ramp, 30, 30);
    const std::array<BriefPair, 256>& pattern = briefPattern();
    for (std::size_t k = 0; k < 256; ++k) {
        EXPECT_EQ(bool((descriptor[k / 64] >> (k % 64)) & 1), pattern[k].ax < pattern[k].bx) << k;
    }
    // The same patch elsewhere, a few levels brighter, has the same descriptor.
    const GrayFrame shifted = grayFrame(64, 64, [](int x, int) { return 2 * (x - 5) + 9; });
    EXPECT_EQ(describe(shifted, 35, 20), descriptor);
}

TEST(HammingDistance, CountsDifferingBitsOverAllFourWords) {
    const BriefDescriptor zero{};
    const BriefDescriptor ones{~0ULL, ~0ULL, ~0ULL, ~0ULL};
    struct Case {
        BriefDescriptor a, b;
        int distance;
    };
    for (const Case& c : std::vector<Case>{{zero, zero, 0},
                                           {zero, ones, 256},
                                           {ones, ones, 0},
                                           {zero, {1, 0, 0, 1ULL << 63}, 2},
                                           {{0xff, 0, 0, 0}, {0x0f, 0, 0xf0, 0}, 8}}) {
        EXPECT_EQ(hammingDistance(c.a, c.b), c.distance);
        EXPECT_EQ(hammingDistance(c.b, c.a), c.distance);
    }
}

} // namespace
} // namespace lumadex::motionEstimation
