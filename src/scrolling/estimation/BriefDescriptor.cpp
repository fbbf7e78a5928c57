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

BriefSampler::BriefSampler(int width) : width_(width) {
    const std::array<BriefPair, 256>& pattern = briefPattern();
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        offsets_[k] = {pattern[k].ay * width + pattern[k].ax,
                       pattern[k].by * width + pattern[k].bx};
    }
}

BriefDescriptor BriefSampler::describe(const GrayFrame& frame, int x, int y) const {
    const std::uint8_t* centre = frame.row(y) + x;
    BriefDescriptor descriptor{};
    for (std::size_t word = 0; word < descriptor.size(); ++word) {
        std::uint64_t bits = 0;
        for (std::size_t bit = 0; bit < 64; ++bit) {
            const auto& [a, b] = offsets_[word * 64 + bit];
            bits |= std::uint64_t(centre[a] < centre[b]) << bit;
        }
        descriptor[word] = bits;
    }
    return descriptor;
}

BriefDescriptor describe(const GrayFrame& frame, int x, int y) {
    return BriefSampler(frame.width).describe(frame, x, y);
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
    if (!sampler_ || sampler_->width() != frame.width) {
        sampler_.emplace(frame.width);
    }
    features.resize(corners_.size());
    for (std::size_t i = 0; i < corners_.size(); ++i) {
        features[i] = {corners_[i].x, corners_[i].y,
                       sampler_->describe(frame, corners_[i].x, corners_[i].y)};
    }
}

} // namespace lumadex::motionEstimation
