#include "scrolling/estimation/FeatureMatching.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <numeric>

namespace lumadex::motionEstimation {

void FeatureMatcher::match(std::span<const Feature> previous, std::span<const Feature> current,
                           const ScrollingMotionEstimatorConfig& config,
                           std::vector<FeatureMatch>& matches) {
    matches.clear();
    if (previous.size() < 2 || current.size() < 2) {
        return;
    }
    // Current features by x; equal x keep their list order.
    currentByX_.resize(current.size());
    std::iota(currentByX_.begin(), currentByX_.end(), 0);
    std::sort(currentByX_.begin(), currentByX_.end(), [&](int a, int b) {
        return current[a].x != current[b].x ? current[a].x < current[b].x : a < b;
    });
    best_.assign(previous.size(), {-1, INT_MAX, INT_MAX});
    reverse_.assign(current.size(), {-1, INT_MAX});

    const int window = config.maximumHorizontalOffset;
    for (int i = 0; i < int(previous.size()); ++i) {
        const Feature& feature = previous[i];
        auto j = std::lower_bound(currentByX_.begin(), currentByX_.end(), feature.x - window,
                                  [&](int index, int x) { return current[index].x < x; });
        Best& best = best_[i];
        for (; j != currentByX_.end() && current[*j].x <= feature.x + window; ++j) {
            const int d = hammingDistance(feature.descriptor, current[*j].descriptor);
            if (d < best.distance) {
                best = {*j, d, best.distance};
            } else if (d < best.second) {
                best.second = d;
            }
            if (d < reverse_[*j].distance) {
                reverse_[*j] = {i, d};
            }
        }
    }

    for (int i = 0; i < int(previous.size()); ++i) {
        const Best& best = best_[i];
        const bool accepted =
            best.index >= 0 && best.distance <= config.maximumDescriptorDistance &&
            best.second != INT_MAX &&
            double(best.distance) <= double(best.second) * config.descriptorRatio &&
            reverse_[best.index].index == i;
        if (accepted) {
            const Feature& before = previous[i];
            const Feature& now = current[best.index];
            matches.push_back({i, best.index, best.distance, before.x, before.y, before.x - now.x,
                               before.y - now.y});
        }
    }
}

void selectMovingMatches(std::span<const FeatureMatch> matches, int minimumShift, int maximumShift,
                         const ScrollingMotionEstimatorConfig& config,
                         std::vector<FeatureMatch>& moving) {
    moving.clear();
    for (const FeatureMatch& match : matches) {
        if (match.dy >= minimumShift && match.dy <= maximumShift &&
            std::abs(match.dx) <= config.maximumHorizontalOffset) {
            moving.push_back(match);
        }
    }
}

void selectStationaryMatches(std::span<const FeatureMatch> matches,
                             const ScrollingMotionEstimatorConfig& config,
                             std::vector<FeatureMatch>& stationary) {
    stationary.clear();
    for (const FeatureMatch& match : matches) {
        if (std::abs(match.dy) <= config.displacementTolerance &&
            std::abs(match.dx) <= config.horizontalTolerance) {
            stationary.push_back(match);
        }
    }
}

} // namespace lumadex::motionEstimation
