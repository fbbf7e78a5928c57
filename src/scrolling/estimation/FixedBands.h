#pragma once

#include "scrolling/estimation/BriefDescriptor.h"
#include "scrolling/estimation/FeatureMatching.h"
#include "scrolling/estimation/GrayFrame.h"

#include <span>

namespace lumadex::motionEstimation {

// Rows at the top and at the bottom of a frame that stayed in place while the content between
// them scrolled: a sticky header or toolbar, a status bar or input field.
struct FixedBands {
    int top = 0;
    int bottom = 0;

    bool operator==(const FixedBands&) const = default;
};

// One band from the features in it, in analysis rows: 0 unless at least four features spread
// over at least three of eight column buckets (a band spans the width). The band reaches the
// lowest feature (top band) or the highest (bottom band) plus `briefRadius` + 4, and at most a
// quarter of the height.
int bandInset(std::span<const Feature> features, bool isTop, int width, int height,
              int briefRadius);

// The bands from the current features of the stationary matches: those in the top 35 % of the
// frame make the top band, those in the bottom 35 % the bottom band. In frame pixels
// (analysis rows x `scale`).
FixedBands featureBands(std::span<const FeatureMatch> stationary,
                        std::span<const Feature> currentFeatures, int width, int height,
                        double scale, int briefRadius);

// The bands from rows that did not change, in analysis rows, for content scrolled by `shift`:
// a row is fixed when it is textured, equal to the previous frame's same row and clearly unlike
// the row the scroll would have brought there. A band is the block of such rows at the edge,
// within the top (bottom) quarter, ending at the first textured row that moved; three fixed rows
// make a band, reaching four rows past the last of them.
FixedBands photometricBands(const GrayFrame& previous, const GrayFrame& current, int shift);

} // namespace lumadex::motionEstimation
