#include "scrolling/estimation/MotionVote.h"

#include <algorithm>
#include <bitset>
#include <cstdlib>

namespace lumadex::motionEstimation {
namespace {

constexpr int gridSize = 6;

std::uint64_t displacementKey(const FeatureMatch& match) {
    return (std::uint64_t(std::uint32_t(match.dx)) << 32) | std::uint32_t(match.dy);
}

} // namespace

int median(std::span<int> values) {
    if (values.empty()) {
        return 0;
    }
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

double inlierCoverage(std::span<const FeatureMatch> matches, int width, int height) {
    if (width < 1 || height < 1 || matches.empty()) {
        return 0;
    }
    std::bitset<gridSize * gridSize> cells;
    for (const FeatureMatch& match : matches) {
        const int column = std::clamp(match.previousX * gridSize / width, 0, gridSize - 1);
        const int row = std::clamp(match.previousY * gridSize / height, 0, gridSize - 1);
        cells.set(std::size_t(row * gridSize + column));
    }
    return double(cells.count()) / (gridSize * gridSize);
}

void MotionVoter::collectWithin(std::span<const FeatureMatch> moving, int dx, int dy,
                                const ScrollingMotionEstimatorConfig& config,
                                std::vector<FeatureMatch>& within) {
    within.clear();
    for (const FeatureMatch& match : moving) {
        if (std::abs(match.dy - dy) <= config.displacementTolerance &&
            std::abs(match.dx - dx) <= config.horizontalTolerance) {
            within.push_back(match);
        }
    }
}

std::optional<MotionVote> MotionVoter::vote(std::span<const FeatureMatch> moving, int width,
                                            int height,
                                            const ScrollingMotionEstimatorConfig& config) {
    if (moving.empty() || int(moving.size()) < config.minimumMovingInliers) {
        return std::nullopt;
    }
    const auto mediansOf = [this](std::span<const FeatureMatch> matches) {
        dxs_.clear();
        dys_.clear();
        for (const FeatureMatch& match : matches) {
            dxs_.push_back(match.dx);
            dys_.push_back(match.dy);
        }
        return std::pair{median(dxs_), median(dys_)};
    };

    // A hypothesis depends only on its displacement, so a displacement already tried gives the
    // same result again, which can never score strictly higher: each is tried once.
    triedDisplacements_.clear();
    std::optional<MotionVote> best;
    double bestScore = 0;
    for (const FeatureMatch& hypothesis : moving) {
        const std::uint64_t key = displacementKey(hypothesis);
        if (std::find(triedDisplacements_.begin(), triedDisplacements_.end(), key) !=
            triedDisplacements_.end()) {
            continue;
        }
        triedDisplacements_.push_back(key);
        collectWithin(moving, hypothesis.dx, hypothesis.dy, config, support_);
        if (int(support_.size()) < config.minimumMovingInliers) {
            continue;
        }
        const auto [supportDx, supportDy] = mediansOf(support_);
        collectWithin(moving, supportDx, supportDy, config, inliers_);
        const double coverage = inlierCoverage(inliers_, width, height);
        const double score = (std::min(coverage, 1.0) + 0.7) * double(inliers_.size());
        if (!best || score > bestScore) {
            const auto [dx, dy] = mediansOf(inliers_);
            bestScore = score;
            std::swap(bestInliers_, inliers_);
            best = MotionVote{dx, dy, {}, coverage};
        }
    }
    if (best) {
        best->inliers = bestInliers_;
    }
    return best;
}

} // namespace lumadex::motionEstimation
