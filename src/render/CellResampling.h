#pragma once

// Reducing a premultiplied 8-bit, four-channel picture by a whole factor d (the mean of each
// d x d cell) and widening it back by linear interpolation between cell centres. A whole factor
// keeps every cell the same shape, so both steps are a few integer operations per pixel; a wide
// blur runs on the cells in between.

#include <QImage>
#include <opencv2/core/mat.hpp>

#include <cstdint>
#include <vector>

namespace lumadex {

// What a cell that reaches past the source's right or bottom edge finds there.
enum class CellOverhang {
    transparent, // nothing: the cell averages in transparent pixels
    repeated,    // the source's last column or row, repeated
};

// The mean of each d x d cell of `source` (CV_8UC4, d >= 1), rounded to the nearest level, in a
// new matrix of ceil(width / d) x ceil(height / d) cells laid from the source's top-left corner.
// The last column and row of cells may reach past the source and read there what `right` and
// `bottom` say. Empty when the memory cannot be had.
cv::Mat averageCells(const cv::Mat& source, int d, CellOverhang right, CellOverhang bottom);

// Where `count` pixels, from pixel `first` of a picture widened d times from `cells` cells, read
// the cells: the centre of cell c lies at pixel d * c + (d - 1) / 2; a pixel between two centres
// mixes those two cells, and one beyond the outermost centre takes that cell alone.
struct LinearTaps {
    static constexpr int kOne = 128; // the weight that takes the second cell alone

    int firstCell = 0;                 // the lowest cell any pixel reads
    int cellCount = 0;                 // how many cells, from firstCell on, the pixels read
    std::vector<int> lower;            // per pixel: its first cell, counted from firstCell
    std::vector<int> upper;            // per pixel: its second cell, counted from firstCell
    std::vector<std::uint16_t> weight; // per pixel: the second cell's share, of kOne
};
LinearTaps linearTaps(int first, int count, int d, int cells);

// Writes into `out` (premultiplied ARGB32 of columns.lower.size() x rows.lower.size() pixels)
// the picture widened from `cells` (CV_8UC4 of columns.cellCount x rows.cellCount cells, the
// cells the taps read). Integer weights keep every colour within its alpha; a weight's rounding
// to 1/128 moves a pixel by at most 1/256 of the step between its two cells.
void widenCells(const cv::Mat& cells, const LinearTaps& columns, const LinearTaps& rows,
                QImage& out);

} // namespace lumadex
