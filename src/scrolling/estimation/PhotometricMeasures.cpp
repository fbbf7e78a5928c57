#include "scrolling/estimation/PhotometricMeasures.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace lumadex::motionEstimation {
namespace {

// The mean of the lowest max(share x count, 1) values; reorders them.
double meanOfLowest(std::vector<double>& values, double share) {
    const auto kept = std::max<std::ptrdiff_t>(std::ptrdiff_t(share * double(values.size())), 1);
    std::nth_element(values.begin(), values.begin() + (kept - 1), values.end());
    // Everything before the (kept - 1)-th element is no larger than it.
    const double sum = std::accumulate(values.begin(), values.begin() + kept, 0.0);
    return sum / double(kept);
}

} // namespace

ShiftVerification ShiftVerifier::verify(const GrayFrame& previous, const GrayFrame& current,
                                        int shift, int topRows, int bottomRows) {
    const ShiftVerification nothing{0, 255, 0};
    const int overlap = std::min(previous.height, current.height) - shift;
    if (overlap < 5 || shift < 0) {
        return nothing;
    }
    const int width = std::min(previous.width, current.width);
    const int rowBlock = overlap < 96 ? 8 : overlap / 12;
    const int columnBlock = width < 128 ? 16 : width / 8;
    // Rows r of the current frame and r + shift of the previous one must both lie outside the
    // fixed bands.
    const int firstRow = std::max(topRows, topRows - shift);
    const int endRow = std::min(current.height - bottomRows, previous.height - bottomRows - shift);

    allBlocks_.clear();
    texturedBlocks_.clear();
    for (int r0 = 0; r0 < overlap; r0 += rowBlock) {
        const int r1 = std::min(r0 + rowBlock, overlap);
        for (int c0 = 0; c0 < width; c0 += columnBlock) {
            const int c1 = std::min(c0 + columnBlock, width);
            long difference = 0;
            double sum = 0;
            double squares = 0;
            int samples = 0;
            for (int r = r0; r < r1; r += 2) {
                if (r < firstRow || r >= endRow) {
                    continue;
                }
                const std::uint8_t* before = previous.row(r + shift);
                const std::uint8_t* now = current.row(r);
                for (int c = c0; c < c1; c += 2) {
                    const int value = before[c];
                    difference += std::abs(value - int(now[c]));
                    sum += value;
                    squares += double(value) * value;
                    ++samples;
                }
            }
            if (samples == 0) {
                continue;
            }
            const double blockMean = double(difference) / samples;
            const double mean = sum / samples;
            allBlocks_.push_back(blockMean);
            if (squares / samples - mean * mean >= 36) {
                texturedBlocks_.push_back(blockMean);
            }
        }
    }
    std::vector<double>& chosen = texturedBlocks_.empty() ? allBlocks_ : texturedBlocks_;
    if (chosen.empty()) {
        return nothing;
    }
    const auto good = std::count_if(chosen.begin(), chosen.end(), [](double m) { return m <= 12; });
    const double goodFraction = double(good) / double(chosen.size());
    const double trimmedMean = meanOfLowest(chosen, 0.8);
    return {std::max(1 - trimmedMean / 96, 0.0), trimmedMean, goodFraction};
}

double ShiftScorer::score(const GrayFrame& previous, const GrayFrame& current, int shift,
                          const ScrollingMotionEstimatorConfig& config) {
    const int overlap = std::min(current.height, previous.height) - shift;
    if (overlap <= 0 || shift < 0) {
        return 255;
    }
    const int rows = std::min(std::max(config.pixelFallbackRows, 1), overlap);
    const int columnStep = std::max(previous.width / std::max(config.pixelFallbackColumns, 1), 1);
    const int width = std::min(previous.width, current.width);
    rowMeans_.clear();
    for (int k = 0; k < rows; ++k) {
        const int r = int((std::int64_t(k) + 1) * overlap / (rows + 1));
        const std::uint8_t* before = previous.row(r + shift);
        const std::uint8_t* now = current.row(r);
        int sum = 0;
        int samples = 0;
        for (int c = 0; c < width; c += columnStep) {
            sum += std::abs(int(before[c]) - int(now[c]));
            ++samples;
        }
        rowMeans_.push_back(double(sum) / samples);
    }
    if (rowMeans_.empty()) {
        return 255;
    }
    return meanOfLowest(rowMeans_, 0.75);
}

} // namespace lumadex::motionEstimation
