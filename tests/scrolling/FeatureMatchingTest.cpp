// Pairing features across frames, and the vote for the displacement most pairs agree on.
#include "scrolling/estimation/FeatureMatching.h"
#include "scrolling/estimation/MotionVote.h"

#include <gtest/gtest.h>

namespace lumadex::motionEstimation {
namespace {

// A descriptor with the lowest `bits` bits of its first word set: the distance between two
// such descriptors is the difference of their bit counts.
BriefDescriptor withBits(int bits) {
    BriefDescriptor d{};
    for (int i = 0; i < bits; ++i) {
        d[std::size_t(i / 64)] |= 1ULL << (i % 64);
    }
    return d;
}

Feature feature(int x, int y, int bits) {
    return {x, y, withBits(bits)};
}

struct MatchCase {
    const char* name;
    std::vector<Feature> previous;
    std::vector<Feature> current;
    // (previous index, current index) of the expected matches, in order.
    std::vector<std::pair<int, int>> matches;
};

TEST(FeatureMatcher, KeepsOnlyClearMutualPairsWithinTheWindow) {
    const std::vector<MatchCase> cases = {
        {"clear best of two",
         {feature(100, 100, 0), feature(300, 100, 200)},
         {feature(102, 60, 2), feature(98, 70, 40), feature(300, 60, 200)},
         {{0, 0}}}, // feature 1 has a single candidate: never matched
        {"a single candidate is never matched, however close",
         {feature(100, 100, 0), feature(300, 100, 0)},
         {feature(100, 60, 0), feature(300, 60, 0)},
         {}},
        {"equal best and second pass the ratio test (0 <= 0 x 0.78)",
         {feature(100, 100, 0), feature(300, 300, 7)},
         {feature(100, 60, 0), feature(104, 60, 0)},
         {{0, 0}}},
        {"best not clearly better than the second",
         {feature(100, 100, 10), feature(300, 300, 7)},
         {feature(100, 60, 20), feature(104, 60, 22)},
         {}},
        {"best beyond the largest distance",
         {feature(100, 100, 0), feature(300, 300, 7)},
         {feature(100, 60, 79), feature(104, 60, 200)},
         {}},
        // Only the candidates at 91 and 109 are in the window of ±9: the identical one at 110
        // would win otherwise.
        {"the window is nine columns either way",
         {feature(100, 100, 0), feature(300, 300, 7)},
         {feature(110, 60, 0), feature(109, 60, 30), feature(91, 60, 60)},
         {{0, 1}}},
        {"two previous features want the same current one: the nearer wins",
         {feature(100, 100, 5), feature(101, 200, 1)},
         {feature(100, 60, 0), feature(103, 60, 100)},
         {{1, 0}}},
        {"at equal distance the lower previous index wins",
         {feature(100, 100, 1), feature(101, 200, 1)},
         {feature(100, 60, 0), feature(103, 60, 100)},
         {{0, 0}}},
        {"fewer than two features on a side",
         {feature(100, 100, 0)},
         {feature(100, 60, 0), feature(101, 60, 50)},
         {}},
    };
    FeatureMatcher matcher;
    std::vector<FeatureMatch> matches;
    for (const MatchCase& c : cases) {
        matcher.match(c.previous, c.current, {}, matches);
        std::vector<std::pair<int, int>> pairs;
        for (const FeatureMatch& m : matches) {
            pairs.emplace_back(m.previousIndex, m.currentIndex);
            const Feature& before = c.previous[std::size_t(m.previousIndex)];
            const Feature& now = c.current[std::size_t(m.currentIndex)];
            EXPECT_EQ(m.dx, before.x - now.x) << c.name;
            EXPECT_EQ(m.dy, before.y - now.y) << c.name;
            EXPECT_EQ(m.distance, hammingDistance(before.descriptor, now.descriptor)) << c.name;
        }
        EXPECT_EQ(pairs, c.matches) << c.name;
    }
}

FeatureMatch displaced(int x, int y, int dx, int dy) {
    return {0, 0, 0, x, y, dx, dy};
}

TEST(MatchSelection, MovingAndStationaryCandidates) {
    const std::vector<FeatureMatch> matches = {displaced(0, 0, 0, 40),   displaced(0, 0, 9, 2),
                                               displaced(0, 0, -10, 40), displaced(0, 0, 0, 1),
                                               displaced(0, 0, 4, -3),   displaced(0, 0, 5, 0),
                                               displaced(0, 0, 0, 61)};
    std::vector<FeatureMatch> selected;
    selectMovingMatches(matches, 2, 60, {}, selected);
    EXPECT_EQ(selected, (std::vector<FeatureMatch>{matches[0], matches[1]}));
    selectStationaryMatches(matches, {}, selected);
    EXPECT_EQ(selected, (std::vector<FeatureMatch>{matches[3], matches[4]}));
}

TEST(Median, IsTheUpperMiddleOfTheSortedValues) {
    const std::vector<std::pair<std::vector<int>, int>> cases = {
        {{}, 0}, {{5}, 5}, {{9, 1, 5}, 5}, {{4, 1, 3, 2}, 3}, {{-2, 7, -2, 7, 0}, 0}};
    for (auto [values, expected] : cases) {
        EXPECT_EQ(median(values), expected);
    }
}

TEST(InlierCoverage, CountsCellsOfASixBySixGrid) {
    std::vector<FeatureMatch> all;
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 6; ++column) {
            all.push_back(displaced(column * 100 + 99, row * 100 + 50, 0, 20));
        }
    }
    EXPECT_DOUBLE_EQ(inlierCoverage(all, 600, 600), 1.0);
    EXPECT_DOUBLE_EQ(inlierCoverage(std::vector(all.begin(), all.begin() + 3), 600, 600), 3 / 36.0);
    // Positions outside the frame count in the border cells.
    EXPECT_DOUBLE_EQ(inlierCoverage(std::vector{displaced(-50, 900, 0, 0)}, 600, 600), 1 / 36.0);
    EXPECT_EQ(inlierCoverage(all, 0, 600), 0);
    EXPECT_EQ(inlierCoverage({}, 600, 600), 0);
}

// `count` matches displaced by (dx, dy), spread over `cells` cells of the grid of a 600 x 600
// frame (one cell when 1).
std::vector<FeatureMatch> cluster(int count, int dx, int dy, int cells) {
    std::vector<FeatureMatch> matches;
    for (int i = 0; i < count; ++i) {
        const int cell = i % cells;
        matches.push_back(displaced((cell % 6) * 100 + 10, (cell / 6) * 100 + 10, dx, dy));
    }
    return matches;
}

std::vector<FeatureMatch> joined(std::vector<FeatureMatch> a, const std::vector<FeatureMatch>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(MotionVoter, FindsTheDisplacementMostMatchesAgreeOn) {
    struct Case {
        const char* name;
        std::vector<FeatureMatch> moving;
        std::optional<std::pair<int, int>> displacement;
        std::size_t inliers;
    };
    std::vector<FeatureMatch> noisy = cluster(8, 0, 40, 8);
    noisy[1].dy = 41;
    noisy[2].dy = 43;
    noisy[3].dx = 2;
    const std::vector<Case> cases = {
        {"eight agreeing matches", cluster(8, 0, 40, 8), std::pair{0, 40}, 8},
        {"seven are too few", cluster(7, 0, 40, 7), std::nullopt, 0},
        {"nothing", {}, std::nullopt, 0},
        {"medians of a cluster within the tolerances", noisy, std::pair{0, 40}, 8},
        {"a spread cluster beats a larger dense one",
         joined(cluster(10, 0, 40, 1), cluster(9, 0, 80, 9)), std::pair{0, 80}, 9},
        {"equal clusters: the first in match order wins",
         joined(cluster(8, 0, 80, 4), cluster(8, 0, 40, 4)), std::pair{0, 80}, 8},
        {"equal clusters, reversed", joined(cluster(8, 0, 40, 4), cluster(8, 0, 80, 4)),
         std::pair{0, 40}, 8},
        {"stray matches do not join", joined(cluster(9, 1, 30, 9), cluster(3, 6, 30, 3)),
         std::pair{1, 30}, 9},
    };
    MotionVoter voter;
    for (const Case& c : cases) {
        const auto vote = voter.vote(c.moving, 600, 600, {});
        ASSERT_EQ(vote.has_value(), c.displacement.has_value()) << c.name;
        if (vote) {
            EXPECT_EQ(std::pair(vote->dx, vote->dy), *c.displacement) << c.name;
            EXPECT_EQ(vote->inliers.size(), c.inliers) << c.name;
            EXPECT_DOUBLE_EQ(vote->coverage, inlierCoverage(vote->inliers, 600, 600)) << c.name;
        }
    }
}

} // namespace
} // namespace lumadex::motionEstimation
