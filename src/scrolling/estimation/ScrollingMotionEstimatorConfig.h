#pragma once

namespace lumadex {

// The tuning of the motion estimator. Distances and sizes are in analysis pixels (grey-frame
// pixels) unless a field says otherwise.
struct ScrollingMotionEstimatorConfig {
    int maximumAnalysisWidth = 840;     // widest grey frame
    int fastThreshold = 18;             // grey-level threshold of the corner test
    int detectionStride = 2;            // step of the corner scan in x and y
    int featureCellSize = 48;           // side of a feature-selection cell (at least 16 is used)
    int featuresPerCell = 8;            // strongest corners kept per cell
    int maximumFeatures = 900;          // cap on features per frame
    int briefRadius = 12;               // detection margin max(r + 1, 16); fixed-band margin r + 4
    int maximumDescriptorDistance = 78; // largest Hamming distance of a match (of 256 bits)
    double descriptorRatio = 0.78;      // best distance at most this share of the second best
    // Fewer matches switch to the pixel search; also the least stationary matches for a
    // feature-based "did not move".
    int minimumFeatureMatches = 10;
    int displacementTolerance = 3;   // vertical tolerance of equal displacements and of stillness
    int horizontalTolerance = 4;     // the same horizontally; beyond it a dominant dx is sideways
    int maximumHorizontalOffset = 9; // matching window in x and largest |dx| of a scroll candidate
    int minimumMovingInliers = 8;    // least support of a motion hypothesis and of a motion
    double minimumMovingCoverage = 0.08;        // least share of the 6 x 6 grid the inliers cover
    double minimumFeatureConfidence = 0.52;     // least combined confidence of a feature motion
    double minimumPhotometricConfidence = 0.66; // least pixel-based confidence, on both paths
    int minimumMotionPixels = 2;                // smallest shift that counts as motion
    int pixelFallbackRows = 14;                 // rows sampled per candidate shift
    int pixelFallbackColumns = 64;              // about this many columns sampled per row

    bool operator==(const ScrollingMotionEstimatorConfig&) const = default;
};

} // namespace lumadex
