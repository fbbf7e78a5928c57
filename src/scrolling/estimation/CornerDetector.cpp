#include "scrolling/estimation/CornerDetector.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace lumadex::motionEstimation {
namespace {

constexpr int circleRadius = 3;
constexpr int runLength = 9;

// Whether the 16-bit circular mask holds `runLength` set bits in a row: the mask is doubled so
// that runs wrapping from position 15 to 0 are seen, then each step keeps the bits whose
// successor is also set.
bool hasRun(std::uint32_t mask) {
    std::uint32_t run = mask | (mask << 16);
    for (int i = 1; i < runLength; ++i) {
        run &= run >> 1;
    }
    return run != 0;
}

// The circle as offsets into a frame's pixels, for one frame width.
using CircleOffsets = std::array<int, 16>;

CircleOffsets circleOffsets(int width) {
    CircleOffsets offsets;
    for (std::size_t i = 0; i < fastCircle.size(); ++i) {
        offsets[i] = fastCircle[i][1] * width + fastCircle[i][0];
    }
    return offsets;
}

// The test without bounds checks; the caller keeps the circle inside the frame.
std::optional<int> scoreInside(const std::uint8_t* centre, const CircleOffsets& offsets,
                               int threshold) {
    const int p = *centre;
    const auto difference = [&](int i) { return int(centre[offsets[i]]) - p; };
    // A run of nine contains position 0 or 8 and position 4 or 12: most points fail here.
    const int d0 = difference(0), d8 = difference(8);
    const bool brighterVertically = d0 > threshold || d8 > threshold;
    const bool darkerVertically = d0 < -threshold || d8 < -threshold;
    if (!brighterVertically && !darkerVertically) {
        return std::nullopt;
    }
    const int d4 = difference(4), d12 = difference(12);
    const bool brighterPossible = brighterVertically && (d4 > threshold || d12 > threshold);
    const bool darkerPossible = darkerVertically && (d4 < -threshold || d12 < -threshold);
    if (!brighterPossible && !darkerPossible) {
        return std::nullopt;
    }
    std::uint32_t brighter = 0;
    std::uint32_t darker = 0;
    int score = 0;
    for (int i = 0; i < 16; ++i) {
        const int d = difference(i);
        brighter |= std::uint32_t(d > threshold) << i;
        darker |= std::uint32_t(d < -threshold) << i;
        score += std::max(std::abs(d) - threshold, 0);
    }
    if (!hasRun(brighter) && !hasRun(darker)) {
        return std::nullopt;
    }
    return score;
}

} // namespace

std::optional<int> fastScore(const GrayFrame& frame, int x, int y, int threshold) {
    if (x < circleRadius || y < circleRadius || x >= frame.width - circleRadius ||
        y >= frame.height - circleRadius) {
        return std::nullopt;
    }
    return scoreInside(frame.row(y) + x, circleOffsets(frame.width), threshold);
}

void CornerDetector::detect(const GrayFrame& frame, const ScrollingMotionEstimatorConfig& config,
                            std::vector<Corner>& corners) {
    corners.clear();
    const int margin = std::max(config.briefRadius + 1, 16);
    if (frame.width <= 2 * margin || frame.height <= 2 * margin) {
        return;
    }
    const int cell = std::max(config.featureCellSize, 16);
    const int cellColumns = (frame.width + cell - 1) / cell;
    const int cellCount = cellColumns * ((frame.height + cell - 1) / cell);
    const int stride = std::max(config.detectionStride, 1);
    // Strongest first; equal scores keep their order, as a stable sort would.
    const auto stronger = [](const Ranked& a, const Ranked& b) {
        return a.corner.score != b.corner.score ? a.corner.score > b.corner.score
                                                : a.order < b.order;
    };

    found_.clear();
    cellOfFound_.clear();
    const CircleOffsets offsets = circleOffsets(frame.width);
    for (int y = margin; y < frame.height - margin; y += stride) {
        const std::uint8_t* row = frame.row(y);
        for (int x = margin; x < frame.width - margin; x += stride) {
            if (const auto score = scoreInside(row + x, offsets, config.fastThreshold)) {
                found_.push_back({{x, y, *score}, int(found_.size())});
                cellOfFound_.push_back((y / cell) * cellColumns + x / cell);
            }
        }
    }

    // Group by cell, keeping scan order within a cell.
    cellStarts_.assign(std::size_t(cellCount) + 1, 0);
    for (const int c : cellOfFound_) {
        ++cellStarts_[c + 1];
    }
    for (int c = 0; c < cellCount; ++c) {
        cellStarts_[c + 1] += cellStarts_[c];
    }
    byCell_.resize(found_.size());
    for (std::size_t i = 0; i < found_.size(); ++i) {
        byCell_[cellStarts_[cellOfFound_[i]]++] = found_[i];
    }
    // Each cell's start moved to its end: the start of cell c is now cellStarts_[c - 1].

    const auto perCell = std::ptrdiff_t(std::max(config.featuresPerCell, 1));
    found_.clear(); // reused for the per-cell result
    auto cellBegin = byCell_.begin();
    for (int c = 0; c < cellCount; ++c) {
        const auto cellEnd = byCell_.begin() + cellStarts_[c];
        const auto kept = cellBegin + std::min(perCell, cellEnd - cellBegin);
        std::partial_sort(cellBegin, kept, cellEnd, stronger);
        for (auto it = cellBegin; it != kept; ++it) {
            found_.push_back({it->corner, int(found_.size())});
        }
        cellBegin = cellEnd;
    }

    const auto maximum = std::size_t(std::max(config.maximumFeatures, 1));
    if (found_.size() > maximum) {
        std::partial_sort(found_.begin(), found_.begin() + std::ptrdiff_t(maximum), found_.end(),
                          stronger);
        found_.resize(maximum);
    }
    corners.reserve(found_.size());
    for (const Ranked& ranked : found_) {
        corners.push_back(ranked.corner);
    }
}

} // namespace lumadex::motionEstimation
