#pragma once

namespace lumadex {

// What the motion estimator found between two frames. Every number is in frame pixels; a shift
// is the previous row minus the current row of the same content, positive when the page was
// scrolled down.
struct ScrollingMotionEstimate {
    enum class Kind {
        moved,        // the content scrolled by deltaY
        stationary,   // the content did not scroll
        failed,       // no usable estimate: no grey frames, or the pixel search found nothing
        inconclusive, // the frames do not make a pair, or the evidence is contradictory
        horizontal,   // the dominant displacement is sideways
    };
    enum class Method {
        features,    // the feature vote, or features that stayed in place
        photometric, // the pixel search
        identical,   // the frames are practically equal
        none,        // no evidence
    };

    Kind kind = Kind::failed;
    Method method = Method::none;
    int deltaY = 0;
    int deltaX = 0;
    // Rows of the current frame showing content already in the previous one.
    int overlapPixels = 0;
    double confidence = 0; // 0 ... 1
    int featureMatchCount = 0;
    // Inliers of the accepted vote; for features that stayed in place, their number.
    int inlierCount = 0;
    int fixedTopInset = 0; // rows of a fixed band at the top
    int fixedBottomInset = 0;

    bool operator==(const ScrollingMotionEstimate&) const = default;
};

} // namespace lumadex
