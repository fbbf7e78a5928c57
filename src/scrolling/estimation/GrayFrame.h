#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

namespace lumadex::motionEstimation {

// A frame reduced to 8-bit grey at the analysis width: what the estimator measures on. Pixel
// (x, y) is at y * width + x, top row first, rows packed without gaps.
struct GrayFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    double sourceScaleX = 1; // frame pixels per analysis pixel, horizontally
    double sourceScaleY = 1;

    const std::uint8_t* row(int y) const { return pixels.data() + std::size_t(y) * width; }
    std::uint8_t at(int x, int y) const { return row(y)[x]; }
};

// Makes grey frames from frame images. The frame keeps its width up to `maximumAnalysisWidth`
// and shrinks to it beyond; the height follows the same scale. Each analysis pixel is the mean
// grey of the frame pixels it covers, read in one pass over the image. The maker keeps its
// buffers, and `make` reuses the frame's, so a stream of equal-sized frames allocates nothing.
class GrayFrameMaker {
public:
    // False, leaving `frame` unspecified, when the image is empty.
    bool make(const QImage& image, int maximumAnalysisWidth, GrayFrame& frame);

private:
    void addSpans(int width); // adds greyRow_'s spans to rowSums_

    std::vector<int> columnStarts_;      // first image column of each analysis column, and W
    std::vector<std::uint16_t> greyRow_; // weighted grey of one image row
    std::vector<std::uint32_t> rowSums_; // weighted grey sums of the analysis row being built
    std::vector<double> reciprocals_;    // 1 / (256 x pixels covered), per analysis column
    int reciprocalRows_ = 0;             // rows covered when the reciprocals were computed
    QImage converted_;                   // images in other formats, converted once
};

// Mean |previous[r + offset] - current[r]| over about 48 rows and `columns` columns of the
// overlap; 255 when nothing overlaps.
double meanAbsoluteDifference(const GrayFrame& previous, const GrayFrame& current, int offset,
                              int columns);

} // namespace lumadex::motionEstimation
