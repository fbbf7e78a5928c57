#include "render/BlurredAlphaMask.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace lumadex {

namespace {

int whole(double v) {
    return static_cast<int>(std::clamp(v, -1e9, 1e9));
}

} // namespace

BlurredAlphaMask::BlurredAlphaMask(const QImage& input, const QRectF& target, double sigma,
                                   QPointF offset, const QRect& area)
    : area_(area) {
    if (input.isNull() || !(target.width() > 0) || !(target.height() > 0) || area.isEmpty()) {
        return;
    }
    const QImage shape = input.format() == QImage::Format_ARGB32_Premultiplied
                             ? input
                             : input.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const double s = std::max(sigma, 0.25);
    const double kx = shape.width() / target.width(); // shape pixels per device pixel
    const double ky = shape.height() / target.height();
    const int d = std::max(1, whole(std::floor(std::min(s * kx, s * ky) / 4)));
    cell_ = d;

    // The part of the shape whose blur can reach the area, in shape pixels.
    const double reach = 3 * s + 2;
    const QRectF need = QRectF(area).translated(-offset).adjusted(-reach, -reach, reach, reach);
    const QRect region = QRect(QPoint(whole(std::floor((need.left() - target.left()) * kx)),
                                      whole(std::floor((need.top() - target.top()) * ky))),
                               QPoint(whole(std::ceil((need.right() - target.left()) * kx)),
                                      whole(std::ceil((need.bottom() - target.top()) * ky))))
                             .intersected(shape.rect());
    cellsX_ = region.isEmpty() ? 1 : (region.width() + d - 1) / d;
    cellsY_ = region.isEmpty() ? 1 : (region.height() + d - 1) / d;

    // Sum the alpha over each cell; pixels beyond the shape count as transparent. The rows of a
    // row of cells are summed down each column first (a plain loop the compiler vectorises),
    // then the columns of each cell.
    std::vector<int> sums(static_cast<std::size_t>(cellsX_) * cellsY_, 0);
    std::vector<int> columns(static_cast<std::size_t>(std::max(region.width(), 0)), 0);
    for (int y = 0; y < region.height(); ++y) {
        const auto* line =
            reinterpret_cast<const QRgb*>(shape.constScanLine(region.y() + y)) + region.x();
        int* __restrict column = columns.data(); // apart from the line: the loop vectorises
        for (int x = 0; x < region.width(); ++x) {
            column[x] += static_cast<int>(line[x] >> 24);
        }
        if ((y + 1) % d != 0 && y + 1 != region.height()) {
            continue;
        }
        int* cells = sums.data() + static_cast<std::size_t>(y / d) * cellsX_;
        for (int cx = 0, x = 0; cx < cellsX_; ++cx) {
            int sum = 0;
            for (const int end = std::min(x + d, region.width()); x < end; ++x) {
                sum += column[x];
            }
            cells[cx] += sum;
        }
        std::fill(columns.begin(), columns.end(), 0);
    }
    const int full = 255 * d * d;
    std::vector<std::uint8_t> opaque(sums.size());
    for (std::size_t i = 0; i < sums.size(); ++i) {
        opaque[i] = sums[i] == full ? 1 : 0;
    }
    // A pixel is hidden under the shape when its cell and the eight around it are opaque, so
    // whatever the shape's own resampling reads there is opaque too: three opaque cells side by
    // side, in the row of cells and the rows above and below it.
    const auto at = [&](int cx, int cy) {
        return static_cast<std::size_t>(cy) * cellsX_ + static_cast<std::size_t>(cx);
    };
    std::vector<std::uint8_t> across(sums.size(), 0);
    for (int cy = 0; cy < cellsY_; ++cy) {
        for (int cx = 1; cx + 1 < cellsX_; ++cx) {
            across[at(cx, cy)] =
                opaque[at(cx - 1, cy)] & opaque[at(cx, cy)] & opaque[at(cx + 1, cy)];
        }
    }
    std::vector<std::uint8_t> solidCells(sums.size(), 0);
    for (int cy = 1; cy + 1 < cellsY_; ++cy) {
        for (int cx = 1; cx + 1 < cellsX_; ++cx) {
            solidCells[at(cx, cy)] =
                across[at(cx, cy - 1)] & across[at(cx, cy)] & across[at(cx, cy + 1)];
        }
    }

    // Averaging over cells and reading back linearly add a spread of about d^2 / 4 square
    // pixels; the blur in cells takes that much less.
    const double sx = std::sqrt(std::max(0.01, (s * kx / d) * (s * kx / d) - 0.25));
    const double sy = std::sqrt(std::max(0.01, (s * ky / d) * (s * ky / d) - 0.25));
    const int pad = static_cast<int>(std::ceil(3 * std::max(sx, sy))) + 2;
    cv::Mat cells(cellsY_ + 2 * pad, cellsX_ + 2 * pad, CV_32F, cv::Scalar(0));
    if (!region.isEmpty()) {
        for (int cy = 0; cy < cellsY_; ++cy) {
            auto* row = cells.ptr<float>(cy + pad) + pad;
            for (int cx = 0; cx < cellsX_; ++cx) {
                row[cx] = static_cast<float>(sums[static_cast<std::size_t>(cy) * cellsX_ + cx]) /
                          static_cast<float>(full);
            }
        }
    }
    const auto taps = [](double sd) { return 2 * static_cast<int>(std::ceil(3 * sd)) + 1; };
    cv::GaussianBlur(cells, blurred_, cv::Size(taps(sx), taps(sy)), sx, sy, cv::BORDER_CONSTANT);

    // Where each device pixel centre of the area falls among the cells.
    const auto place = [&](int count, int first, double shift, double origin, double k,
                           int regionStart, int limit, std::vector<int>& index,
                           std::vector<float>& fraction, std::vector<int>& drawnCell,
                           int cellCount) {
        index.resize(static_cast<std::size_t>(count));
        fraction.resize(static_cast<std::size_t>(count));
        drawnCell.resize(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            const double centre = first + i + 0.5;
            const double c =
                std::clamp(((centre - shift - origin) * k - regionStart) / d - 0.5 + pad, 0.0,
                           static_cast<double>(limit - 2));
            const int at = static_cast<int>(c);
            index[static_cast<std::size_t>(i)] = at;
            fraction[static_cast<std::size_t>(i)] = static_cast<float>(c - at);
            const double drawn = std::floor(((centre - origin) * k - regionStart) / d);
            drawnCell[static_cast<std::size_t>(i)] =
                drawn >= 0 && drawn < cellCount ? static_cast<int>(drawn) : -1;
        }
    };
    place(area.width(), area.left(), offset.x(), target.left(), kx, region.x(), blurred_.cols,
          columnIndex_, columnFraction_, columnCell_, cellsX_);
    place(area.height(), area.top(), offset.y(), target.top(), ky, region.y(), blurred_.rows,
          rowIndex_, rowFraction_, rowCell_, cellsY_);
    // Per row of cells, the runs of area columns hidden there: the columns drawn by a run of
    // solid cells (the columns of one cell follow each other).
    std::vector<std::pair<int, int>> cellColumns(static_cast<std::size_t>(cellsX_), {0, 0});
    for (std::size_t i = 0; i < columnCell_.size(); ++i) {
        if (const int cx = columnCell_[i]; cx >= 0) {
            auto& [first, end] = cellColumns[static_cast<std::size_t>(cx)];
            if (end == first) {
                first = static_cast<int>(i);
            }
            end = static_cast<int>(i) + 1;
        }
    }
    hiddenRuns_.resize(static_cast<std::size_t>(cellsY_));
    for (int cy = 0; cy < cellsY_; ++cy) {
        const std::uint8_t* solid = solidCells.data() + static_cast<std::size_t>(cy) * cellsX_;
        for (int cx = 0; cx < cellsX_;) {
            if (solid[cx] == 0) {
                ++cx;
                continue;
            }
            int from = area.width();
            int to = 0;
            for (; cx < cellsX_ && solid[cx] != 0; ++cx) {
                const auto [columnsFrom, columnsTo] = cellColumns[static_cast<std::size_t>(cx)];
                if (columnsFrom < columnsTo) {
                    from = std::min(from, columnsFrom);
                    to = std::max(to, columnsTo);
                }
            }
            if (from < to) {
                hiddenRuns_[static_cast<std::size_t>(cy)].emplace_back(from, to);
            }
        }
    }
}

void BlurredAlphaMask::row(int y, int left, int width, float* out) const {
    if (blurred_.empty()) {
        std::fill(out, out + width, 0.0f);
        return;
    }
    const std::size_t r = static_cast<std::size_t>(y - area_.top());
    const float fy = rowFraction_[r];
    const float* upper = blurred_.ptr<float>(rowIndex_[r]);
    const float* lower = blurred_.ptr<float>(rowIndex_[r] + 1);
    const std::size_t first = static_cast<std::size_t>(left - area_.left());
    for (int i = 0; i < width; ++i) {
        const int c = columnIndex_[first + i];
        const float fx = columnFraction_[first + i];
        const float top = upper[c] + fx * (upper[c + 1] - upper[c]);
        const float bottom = lower[c] + fx * (lower[c + 1] - lower[c]);
        out[i] = top + fy * (bottom - top);
    }
}

void BlurredAlphaMask::hidden(int y, int left, int width, std::uint8_t* out) const {
    std::fill(out, out + width, std::uint8_t{0});
    if (blurred_.empty()) {
        return;
    }
    const int cy = rowCell_[static_cast<std::size_t>(y - area_.top())];
    if (cy < 0) {
        return;
    }
    const int first = left - area_.left();
    for (const auto& [from, to] : hiddenRuns_[static_cast<std::size_t>(cy)]) {
        const int a = std::max(from - first, 0);
        const int b = std::min(to - first, width);
        if (a < b) {
            std::fill(out + a, out + b, std::uint8_t{1});
        }
    }
}

} // namespace lumadex
