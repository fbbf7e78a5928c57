#include "scrolling/estimation/BriefDescriptor.h"

#include <algorithm>
#include <bit>

namespace lumadex::motionEstimation {
namespace {

// A 64-bit linear congruential generator; each draw is a number in -12 ... 12.
class PatternGenerator {
public:
    int draw() {
        state_ = state_ * 0x5851f42d4c957f2dULL + 0x14057b7ef767814fULL;
        return int((state_ >> 32) % 25) - briefPatternRadius;
    }

private:
    std::uint64_t state_ = 0x9e3779b97f4a7c15ULL;
};

std::array<BriefPair, 256> makePattern() {
    PatternGenerator generator;
    std::array<BriefPair, 256> pattern;
    for (BriefPair& pair : pattern) {
        pair.ax = generator.draw();
        pair.ay = generator.draw();
        pair.bx = generator.draw();
        pair.by = generator.draw();
        // A pair comparing a pixel with itself would carry no information.
        if (pair.ax == pair.bx && pair.ay == pair.by) {
            pair.bx = std::min(pair.bx + 1, briefPatternRadius);
            if (pair.ax == pair.bx) {
                pair.by = std::max(pair.by - 1, -briefPatternRadius);
            }
        }
    }
    return pattern;
}

} // namespace

const std::array<BriefPair, 256>& briefPattern() {
    static const std::array<BriefPair, 256> pattern = makePattern();
    return pattern;
}

BriefDescriptor describe(const GrayFrame& frame, int x, int y) {
    const std::array<BriefPair, 256>& pattern = briefPattern();
    const std::uint8_t* centre = frame.row(y) + x;
    const int width = frame.width;
    BriefDescriptor descriptor{};
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        const BriefPair& pair = pattern[k];
        if (centre[pair.ay * width + pair.ax] < centre[pair.by * width + pair.bx]) {
            descriptor[k / 64] |= std::uint64_t(1) << (k % 64);
        }
    }
    return descriptor;
}

int hammingDistance(const BriefDescriptor& a, const BriefDescriptor& b) {
    int distance = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        distance += std::popcount(a[i] ^ b[i]);
    }
    return distance;
}

void FeatureExtractor::extract(const GrayFrame& frame, const ScrollingMotionEstimatorConfig& config,
                               std::vector<Feature>& features) {
    detector_.detect(frame, config, corners_);
    features.resize(corners_.size());
    for (std::size_t i = 0; i < corners_.size(); ++i) {
        features[i] = {corners_[i].x, corners_[i].y, describe(frame, corners_[i].x, corners_[i].y)};
    }
}

} // namespace lumadex::motionEstimation
