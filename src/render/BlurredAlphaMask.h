#pragma once

#include "render/ShadowCoverage.h"

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <cstdint>
#include <opencv2/core/mat.hpp>
#include <utility>
#include <vector>

namespace lumadex {

// The coverage of any shape (an image's alpha) blurred by a Gaussian. The alpha alone is
// averaged over square cells a quarter of the blur's deviation wide, blurred there and read back
// by linear interpolation: the blur keeps nothing finer than its deviation, so the result stays
// within a fraction of a level of blurring every pixel, at a small part of the cost.
class BlurredAlphaMask final : public ShadowCoverage {
public:
    // The shape is drawn scaled into `target` (device pixels); the coverage is asked at device
    // pixels inside `area`, for the shape moved by `offset`.
    BlurredAlphaMask(const QImage& shape, const QRectF& target, double sigma, QPointF offset,
                     const QRect& area);

    bool isValid() const { return !blurred_.empty(); }
    void row(int y, int left, int width, float* out) const override;
    void hidden(int y, int left, int width, std::uint8_t* out) const override;

private:
    QRect area_;
    int cell_ = 1;
    cv::Mat blurred_; // the blurred cells, padded
    int cellsX_ = 0;
    int cellsY_ = 0;
    // Per area column and row: where the pixel centre falls in the blurred cells (index of the
    // left or upper neighbour, fraction towards the next) and which cell the shape draws there.
    std::vector<int> columnIndex_;
    std::vector<float> columnFraction_;
    std::vector<int> rowIndex_;
    std::vector<float> rowFraction_;
    std::vector<int> columnCell_;
    // Per row of cells, the runs of area columns [first, end) hidden under the shape: where a
    // cell and the eight around it are all opaque.
    std::vector<std::vector<std::pair<int, int>>> hiddenRuns_;
    std::vector<int> rowCell_;
};

} // namespace lumadex
