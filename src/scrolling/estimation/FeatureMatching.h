#pragma once

#include "scrolling/estimation/BriefDescriptor.h"
#include "scrolling/estimation/ScrollingMotionEstimatorConfig.h"

#include <span>
#include <vector>

namespace lumadex::motionEstimation {

// A feature of the previous frame paired with one of the current frame. The displacement is
// previous minus current: content scrolled up by 40 rows has dy 40.
struct FeatureMatch {
    int previousIndex = 0;
    int currentIndex = 0;
    int distance = 0; // Hamming distance of the descriptors
    int previousX = 0;
    int previousY = 0;
    int dx = 0;
    int dy = 0;

    bool operator==(const FeatureMatch&) const = default;
};

// Pairs features whose descriptors agree: each previous feature looks at the current features
// within `maximumHorizontalOffset` columns and keeps its nearest when it is close enough,
// clearly nearer than the second nearest (ratio test) and the nearest's own best choice
// (mutual). A feature with a single candidate is never matched: nothing shows it is
// unambiguous. Keeps its buffers between frames.
class FeatureMatcher {
public:
    // The matches in order of previous index.
    void match(std::span<const Feature> previous, std::span<const Feature> current,
               const ScrollingMotionEstimatorConfig& config, std::vector<FeatureMatch>& matches);

private:
    struct Best {
        int index;
        int distance;
        int second;
    };
    struct Reverse {
        int index;
        int distance;
    };
    std::vector<int> currentByX_;
    std::vector<Best> best_;
    std::vector<Reverse> reverse_;
};

// The matches that may belong to a scroll: minimumShift <= dy <= maximumShift and |dx| within
// the matching window, in match order.
void selectMovingMatches(std::span<const FeatureMatch> matches, int minimumShift, int maximumShift,
                         const ScrollingMotionEstimatorConfig& config,
                         std::vector<FeatureMatch>& moving);

// The matches that stayed in place (within the displacement tolerances), in match order: fixed
// headers, footers and sidebars, or a frame that did not scroll.
void selectStationaryMatches(std::span<const FeatureMatch> matches,
                             const ScrollingMotionEstimatorConfig& config,
                             std::vector<FeatureMatch>& stationary);

} // namespace lumadex::motionEstimation
