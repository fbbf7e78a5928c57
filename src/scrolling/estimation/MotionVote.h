#pragma once

#include "scrolling/estimation/FeatureMatching.h"
#include "scrolling/estimation/ScrollingMotionEstimatorConfig.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace lumadex::motionEstimation {

// The displacement most scroll candidates agree on.
struct MotionVote {
    int dx = 0;
    int dy = 0;
    std::span<const FeatureMatch> inliers; // valid until the voter's next vote
    double coverage = 0;                   // share of the 6 x 6 grid the inliers cover
};

// The element at index count / 2 of the sorted values (the upper middle for an even count); 0
// for none. Reorders `values`.
int median(std::span<int> values);

// The share of the cells of a 6 x 6 grid over the frame that hold a match's previous position.
double inlierCoverage(std::span<const FeatureMatch> matches, int width, int height);

// Every candidate is a hypothesis; its support is every candidate within the displacement
// tolerances, refitted to the support's medians. The best hypothesis scores
// (coverage + 0.7) x inliers, so agreement spread over the frame beats a dense cluster; the
// first of equal scores wins. Keeps its buffers between frames.
class MotionVoter {
public:
    std::optional<MotionVote> vote(std::span<const FeatureMatch> moving, int width, int height,
                                   const ScrollingMotionEstimatorConfig& config);

private:
    void collectWithin(std::span<const FeatureMatch> moving, int dx, int dy,
                       const ScrollingMotionEstimatorConfig& config,
                       std::vector<FeatureMatch>& within);

    std::vector<std::uint64_t> triedDisplacements_;
    std::vector<FeatureMatch> support_;
    std::vector<FeatureMatch> inliers_;
    std::vector<FeatureMatch> bestInliers_;
    std::vector<int> dxs_;
    std::vector<int> dys_;
};

} // namespace lumadex::motionEstimation
