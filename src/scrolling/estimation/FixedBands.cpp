#include "scrolling/estimation/FixedBands.h"

#include <algorithm>
#include <bitset>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace lumadex::motionEstimation {
namespace {

constexpr int columnBuckets = 8;
constexpr int leastBandFeatures = 4;
constexpr int leastBandBuckets = 3;

// What a band needs to know of its features, gathered without a list.
struct BandEvidence {
    int count = 0;
    std::bitset<columnBuckets> buckets;
    int smallestY = INT_MAX;
    int largestY = INT_MIN;

    void add(const Feature& feature, int width) {
        ++count;
        buckets.set(
            std::size_t(std::clamp(feature.x * columnBuckets / width, 0, columnBuckets - 1)));
        smallestY = std::min(smallestY, feature.y);
        largestY = std::max(largestY, feature.y);
    }

    int inset(bool isTop, int height, int briefRadius) const {
        if (count < leastBandFeatures || int(buckets.count()) < leastBandBuckets) {
            return 0;
        }
        const int margin = briefRadius + 4;
        const int band = isTop ? largestY + margin : height - smallestY + margin;
        return std::clamp(band, 0, int(height * 0.25));
    }
};

enum class RowState { flat, fixed, moving };

// Row r of the current frame (see photometricBands): flat rows tell nothing; a textured row is
// fixed when it is unchanged in place and clearly unlike the row the scroll brings there.
RowState rowState(const GrayFrame& previous, const GrayFrame& current, int r, int shift,
                  int columnStep) {
    const std::uint8_t* now = current.row(r);
    const std::uint8_t* same = previous.row(r);
    const std::uint8_t* scrolledFrom =
        r + shift < current.height ? previous.row(r + shift) : nullptr;
    double sum = 0;
    double squares = 0;
    int inPlace = 0;
    int scrolled = 0;
    int samples = 0;
    for (int c = 0; c < current.width; c += columnStep) {
        const int value = now[c];
        sum += value;
        squares += double(value) * value;
        inPlace += std::abs(int(same[c]) - value);
        if (scrolledFrom) {
            scrolled += std::abs(int(scrolledFrom[c]) - value);
        }
        ++samples;
    }
    const double mean = sum / samples;
    if (squares / samples - mean * mean < 30) {
        return RowState::flat;
    }
    const double inPlaceMean = double(inPlace) / samples;
    const bool unchanged = inPlaceMean <= 4;
    const bool notScrolled = !scrolledFrom || double(scrolled) / samples >= inPlaceMean + 7;
    return unchanged && notScrolled ? RowState::fixed : RowState::moving;
}

// One band, scanning `rows` rows from the frame's edge inwards (step +1 from the top, -1 from
// the bottom): the fixed rows up to the first textured row that moved. A band is one block at
// the edge: a row beyond moving content that happens to look the same in both frames (a rule,
// a border; for the bottom band after a long scroll nothing else is compared) is not part of
// it. Returns the number of fixed rows and the farthest one.
std::pair<int, int> edgeBand(const GrayFrame& previous, const GrayFrame& current, int shift,
                             int columnStep, int edge, int step, int rows) {
    int fixedRows = 0;
    int farthest = -1;
    for (int i = 0, r = edge; i < rows; ++i, r += step) {
        const RowState state = rowState(previous, current, r, shift, columnStep);
        if (state == RowState::moving) {
            break;
        }
        if (state == RowState::fixed) {
            ++fixedRows;
            farthest = r;
        }
    }
    return {fixedRows, farthest};
}

} // namespace

int bandInset(std::span<const Feature> features, bool isTop, int width, int height,
              int briefRadius) {
    if (height < 1 || width < 1) {
        return 0;
    }
    BandEvidence evidence;
    for (const Feature& feature : features) {
        evidence.add(feature, width);
    }
    return evidence.inset(isTop, height, briefRadius);
}

FixedBands featureBands(std::span<const FeatureMatch> stationary,
                        std::span<const Feature> currentFeatures, int width, int height,
                        double scale, int briefRadius) {
    if (stationary.size() < leastBandFeatures || width < 1 || height < 1) {
        return {};
    }
    const int topLimit = int(height * 0.35);
    const int bottomLimit = int(height * 0.65);
    BandEvidence top;
    BandEvidence bottom;
    for (const FeatureMatch& match : stationary) {
        if (match.currentIndex < 0 || match.currentIndex >= int(currentFeatures.size())) {
            continue;
        }
        const Feature& feature = currentFeatures[std::size_t(match.currentIndex)];
        if (feature.y < topLimit) {
            top.add(feature, width);
        } else if (feature.y > bottomLimit) {
            bottom.add(feature, width);
        }
    }
    return {int(std::lround(top.inset(true, height, briefRadius) * scale)),
            int(std::lround(bottom.inset(false, height, briefRadius) * scale))};
}

FixedBands photometricBands(const GrayFrame& previous, const GrayFrame& current, int shift) {
    if (shift < 1 || previous.width != current.width || previous.height != current.height ||
        current.width < 1 || current.height < 1) {
        return {};
    }
    const int height = current.height;
    const int limit = std::max(height, 4) / 4;
    const int columnStep = current.width >= 96 ? current.width / 96 : 1;

    const int rows = std::min(limit, height);
    const auto [topCount, largestTop] = edgeBand(previous, current, shift, columnStep, 0, 1, rows);
    const auto [bottomCount, smallestBottom] =
        edgeBand(previous, current, shift, columnStep, height - 1, -1, rows);
    return {topCount >= 3 ? std::min(largestTop + 4, limit) : 0,
            bottomCount >= 3 ? std::min(height - smallestBottom + 4, limit) : 0};
}

} // namespace lumadex::motionEstimation
