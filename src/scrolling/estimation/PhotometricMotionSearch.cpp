#include "scrolling/estimation/PhotometricMotionSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace lumadex::motionEstimation {
namespace {

constexpr double equalScores = 1e-9;

} // namespace

ShiftBounds shiftBounds(const GrayFrame& previous, double overlapRatio,
                        const ScrollingMotionEstimatorConfig& config) {
    const int minimum =
        std::max(int(std::lround(config.minimumMotionPixels / previous.sourceScaleY)),
                 config.minimumMotionPixels);
    const int maximum = std::max(int((1 - overlapRatio) * previous.height), minimum);
    return {minimum, maximum};
}

ScrollingMotionEstimate
PhotometricMotionSearch::estimate(const GrayFrame& previous, const GrayFrame& current,
                                  ShiftBounds bounds, std::optional<int> expectedDeltaY,
                                  int frameHeight, int featureMatchCount,
                                  const ScrollingMotionEstimatorConfig& config) {
    using Kind = ScrollingMotionEstimate::Kind;
    using Method = ScrollingMotionEstimate::Method;
    ScrollingMotionEstimate failed;
    failed.featureMatchCount = featureMatchCount;

    const int h = previous.height;
    const double scaleY = previous.sourceScaleY;
    std::optional<int> expected;
    int first = bounds.minimum;
    int last = bounds.maximum;
    if (expectedDeltaY && *expectedDeltaY > 0) {
        expected = int(std::lround(*expectedDeltaY / scaleY));
        const int window = h >= 96 ? h / 4 : 24;
        first = std::max(bounds.minimum, *expected - window);
        last = std::min(bounds.maximum, *expected + window);
        if (first > last) {
            return failed;
        }
    }

    candidates_.clear();
    for (int shift = first; shift <= last; ++shift) {
        candidates_.push_back({shift, scorer_.score(previous, current, shift, config)});
    }
    // Lower scores first; alike scores prefer the shift nearest the expected one, else the
    // smaller shift.
    const auto before = [&](const Candidate& a, const Candidate& b) {
        if (std::abs(a.score - b.score) > equalScores) {
            return a.score < b.score;
        }
        if (expected) {
            const int da = std::abs(a.shift - *expected);
            const int db = std::abs(b.shift - *expected);
            if (da != db) {
                return da < db;
            }
        }
        return a.shift < b.shift;
    };
    const Candidate best = *std::min_element(candidates_.begin(), candidates_.end(), before);
    const Candidate* runnerUp = nullptr;
    for (const Candidate& candidate : candidates_) {
        if (std::abs(candidate.shift - best.shift) > config.displacementTolerance &&
            (!runnerUp || before(candidate, *runnerUp))) {
            runnerUp = &candidate;
        }
    }
    double margin = 1;
    if (runnerUp) {
        margin = runnerUp->score - best.score;
        if (runnerUp->score > 1) {
            margin /= runnerUp->score;
        }
        margin = std::max(margin, 0.0);
    }
    const double distinctness = std::min(margin / 0.12, 1.0);
    const bool agreement = expected && std::abs(*expected - best.shift) <= (h >= 96 ? h / 12 : 8);
    const double quality = std::max(1 - best.score / 64, 0.0);

    if (quality >= config.minimumPhotometricConfidence) {
        const double confidence = std::min(0.22 * distinctness + 0.78 * quality, 1.0);
        if (confidence >= 0.62 && (margin >= 0.015 || agreement)) {
            ScrollingMotionEstimate moved = failed;
            moved.kind = Kind::moved;
            moved.method = Method::photometric;
            moved.deltaY = int(std::lround(best.shift * scaleY));
            moved.overlapPixels = std::max(frameHeight - moved.deltaY, 0);
            moved.confidence = confidence;
            return moved;
        }
    }
    const double d = meanAbsoluteDifference(previous, current, 0, config.pixelFallbackColumns);
    if (d <= 10) {
        ScrollingMotionEstimate stationary = failed;
        stationary.kind = Kind::stationary;
        stationary.method = Method::photometric;
        stationary.overlapPixels = frameHeight;
        stationary.confidence = std::max(1 - d / 64, 0.0);
        return stationary;
    }
    return failed;
}

} // namespace lumadex::motionEstimation
