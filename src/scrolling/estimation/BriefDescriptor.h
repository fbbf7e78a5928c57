#pragma once

#include "scrolling/estimation/CornerDetector.h"
#include "scrolling/estimation/GrayFrame.h"
#include "scrolling/estimation/ScrollingMotionEstimatorConfig.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace lumadex::motionEstimation {

// The two sample points of one descriptor bit, relative to the feature, each in -12 ... 12.
struct BriefPair {
    int ax = 0;
    int ay = 0;
    int bx = 0;
    int by = 0;

    bool operator==(const BriefPair&) const = default;
};

constexpr int briefPatternRadius = 12;

// 256 bits, bit k in bit k % 64 of word k / 64.
using BriefDescriptor = std::array<std::uint64_t, 4>;

// A corner with its descriptor, in analysis pixels.
struct Feature {
    int x = 0;
    int y = 0;
    BriefDescriptor descriptor{};
};

// The sampling pattern: 256 pairs drawn from a fixed-seed generator, the same in every process
// and on every run, built once on first use.
const std::array<BriefPair, 256>& briefPattern();

// Bit k is set when the pattern's first point of pair k is darker than its second. The caller
// keeps (x, y) at least 12 pixels inside the frame.
BriefDescriptor describe(const GrayFrame& frame, int x, int y);

int hammingDistance(const BriefDescriptor& a, const BriefDescriptor& b);

// `describe` for many features of frames of one width: the pattern as pixel offsets.
class BriefSampler {
public:
    explicit BriefSampler(int width);
    int width() const { return width_; }
    BriefDescriptor describe(const GrayFrame& frame, int x, int y) const;

private:
    int width_;
    std::array<std::pair<int, int>, 256> offsets_;
};

// Corners and their descriptors, in the corner detector's order; keeps its buffers.
class FeatureExtractor {
public:
    void extract(const GrayFrame& frame, const ScrollingMotionEstimatorConfig& config,
                 std::vector<Feature>& features);

private:
    CornerDetector detector_;
    std::vector<Corner> corners_;
    std::optional<BriefSampler> sampler_;
};

} // namespace lumadex::motionEstimation
