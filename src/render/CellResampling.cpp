#include "render/CellResampling.h"

#include <algorithm>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lumadex {

namespace {

// Adds `times` copies of a row of bytes to the running sums.
template <typename Sum> void addRow(std::vector<Sum>& sums, const std::uint8_t* row, Sum times) {
    Sum* sum = sums.data();
    const std::size_t n = sums.size();
    if (times == 1) {
        for (std::size_t i = 0; i < n; ++i) {
            sum[i] = static_cast<Sum>(sum[i] + row[i]);
        }
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        sum[i] = static_cast<Sum>(sum[i] + times * row[i]);
    }
}

// sum / count rounded to the nearest integer (halves up), by a multiplication with the
// reciprocal: its rounding can leave the quotient one too small, which the check puts right.
// Sums below 2^32 use an integer reciprocal, wider ones a double.
template <typename CellSum> class RoundedMean {
public:
    explicit RoundedMean(std::uint64_t count)
        : count_(count), half_(count / 2), inverse_(1.0 / static_cast<double>(count)),
          scaled_((std::uint64_t{1} << 32) / count) {}

    std::uint8_t operator()(CellSum sum) const {
        const std::uint64_t n = std::uint64_t{sum} + half_;
        std::uint64_t q = 0;
        if constexpr (sizeof(CellSum) <= 4) {
            q = (n * scaled_) >> 32; // n < 2^25 here, so the product fits
        } else {
            q = static_cast<std::uint64_t>(static_cast<double>(n) * inverse_);
            if (q * count_ > n) {
                --q;
            }
        }
        if ((q + 1) * count_ <= n) {
            ++q;
        }
        return static_cast<std::uint8_t>(q);
    }

private:
    std::uint64_t count_;
    std::uint64_t half_;
    double inverse_;
    std::uint64_t scaled_;
};

// a divided by b, rounded down (b > 0).
long long floorDiv(long long a, long long b) {
    const long long q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// `ColumnSum` holds the sum of d bytes, `CellSum` that of d x d.
template <typename ColumnSum, typename CellSum>
void averageInto(cv::Mat& cells, const cv::Mat& source, int d, CellOverhang right,
                 CellOverhang bottom) {
    const int width = source.cols;
    const int height = source.rows;
    const RoundedMean<CellSum> mean(static_cast<std::uint64_t>(d) * static_cast<std::uint64_t>(d));
    // Per source column and channel, the sum over the current row of cells.
    std::vector<ColumnSum> sums(static_cast<std::size_t>(width) * 4);
    for (int cy = 0; cy < cells.rows; ++cy) {
        std::fill(sums.begin(), sums.end(), ColumnSum{0});
        const int top = cy * d;
        const int end = std::min(top + d, height);
        for (int y = top; y < end; ++y) {
            addRow<ColumnSum>(sums, source.ptr<std::uint8_t>(y), 1);
        }
        if (top + d > end && bottom == CellOverhang::repeated) {
            addRow(sums, source.ptr<std::uint8_t>(height - 1),
                   static_cast<ColumnSum>(top + d - end));
        }
        std::uint8_t* out = cells.ptr<std::uint8_t>(cy);
        for (int cx = 0; cx < cells.cols; ++cx) {
            const int left = cx * d;
            const int stop = std::min(left + d, width);
            CellSum total[4] = {};
            for (int x = left; x < stop; ++x) {
                for (int c = 0; c < 4; ++c) {
                    total[c] += sums[4 * static_cast<std::size_t>(x) + c];
                }
            }
            if (left + d > stop && right == CellOverhang::repeated) {
                const auto times = static_cast<CellSum>(left + d - stop);
                for (int c = 0; c < 4; ++c) {
                    total[c] += times * sums[4 * static_cast<std::size_t>(width - 1) + c];
                }
            }
            for (int c = 0; c < 4; ++c) {
                out[4 * cx + c] = mean(total[c]);
            }
        }
    }
}

} // namespace

cv::Mat averageCells(const cv::Mat& source, int d, CellOverhang right, CellOverhang bottom) {
    cv::Mat cells((source.rows + d - 1) / d, (source.cols + d - 1) / d, CV_8UC4);
    // Narrow sums where they cannot overflow: half the memory traffic and twice the lanes.
    if (d <= 257) { // 255 x 257 fits 16 bits, 255 x 257^2 fits 32
        averageInto<std::uint16_t, std::uint32_t>(cells, source, d, right, bottom);
    } else {
        averageInto<std::uint32_t, std::uint64_t>(cells, source, d, right, bottom);
    }
    return cells;
}

LinearTaps linearTaps(int first, int count, int d, int cells) {
    LinearTaps taps;
    taps.lower.resize(static_cast<std::size_t>(count));
    taps.upper.resize(static_cast<std::size_t>(count));
    taps.weight.resize(static_cast<std::size_t>(count));
    const long long span = 2LL * d;
    for (int i = 0; i < count; ++i) {
        // The pixel's centre in cells, counted from the first cell's centre: (2x + 1 - d) / 2d.
        const long long at = 2LL * (first + i) + 1 - d;
        const long long cell = floorDiv(at, span);
        std::size_t k = static_cast<std::size_t>(i);
        if (cell < 0 || cell >= cells - 1) {
            const int held = cell < 0 ? 0 : cells - 1;
            taps.lower[k] = taps.upper[k] = held;
            taps.weight[k] = 0;
        } else {
            taps.lower[k] = static_cast<int>(cell);
            taps.upper[k] = static_cast<int>(cell) + 1;
            const long long rest = at - cell * span; // 0 .. span - 1
            taps.weight[k] =
                static_cast<std::uint16_t>((rest * LinearTaps::kOne + span / 2) / span);
        }
    }
    if (count > 0) {
        taps.firstCell = taps.lower.front();
        taps.cellCount = taps.upper.back() - taps.firstCell + 1;
        for (std::size_t k = 0; k < taps.lower.size(); ++k) {
            taps.lower[k] -= taps.firstCell;
            taps.upper[k] -= taps.firstCell;
        }
    }
    return taps;
}

namespace {

// The two cells' values mixed, kept at 1/128 of a level: at most 255 x 128, which fits the
// signed 16 bits the vector multiply-add below takes.
using Mixed = std::int16_t;

// out[i] = (a[i] * (128 - w) + b[i] * w) / 128^2, rounded, for `n` values.
void mixRows(const Mixed* a, const Mixed* b, std::uint32_t w, std::uint8_t* out, std::size_t n) {
    constexpr std::int32_t one = LinearTaps::kOne;
    const auto keep = static_cast<std::int32_t>(one - static_cast<std::int32_t>(w));
    const auto weight = static_cast<std::int32_t>(w);
    std::size_t i = 0;
#if defined(__SSE2__)
    // Interleaved (a, b) pairs times (keep, weight) pairs: one madd gives four whole sums.
    const __m128i weights = _mm_set1_epi32((weight << 16) | keep);
    const __m128i half = _mm_set1_epi32(one * one / 2);
    const auto scaled = [&](__m128i pairs) {
        return _mm_srai_epi32(_mm_add_epi32(_mm_madd_epi16(pairs, weights), half), 14);
    };
    for (; i + 16 <= n; i += 16) {
        const __m128i a0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i a1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i + 8));
        const __m128i b0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        const __m128i b1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i + 8));
        const __m128i low =
            _mm_packs_epi32(scaled(_mm_unpacklo_epi16(a0, b0)), scaled(_mm_unpackhi_epi16(a0, b0)));
        const __m128i high =
            _mm_packs_epi32(scaled(_mm_unpacklo_epi16(a1, b1)), scaled(_mm_unpackhi_epi16(a1, b1)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < n; ++i) {
        out[i] = static_cast<std::uint8_t>((a[i] * keep + b[i] * weight + one * one / 2) >> 14);
    }
}

} // namespace

void widenCells(const cv::Mat& cells, const LinearTaps& columns, const LinearTaps& rows,
                QImage& out) {
    constexpr std::int32_t one = LinearTaps::kOne;
    const std::size_t width = columns.lower.size();
    const std::size_t lineLength = 4 * width;
    // Each row of cells widened along x once, then the output rows mixed from two of those.
    std::vector<Mixed> wide(static_cast<std::size_t>(rows.cellCount) * lineLength);
    for (int cy = 0; cy < rows.cellCount; ++cy) {
        const std::uint8_t* cell = cells.ptr<std::uint8_t>(cy);
        Mixed* line = wide.data() + static_cast<std::size_t>(cy) * lineLength;
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint8_t* a = cell + 4 * static_cast<std::size_t>(columns.lower[x]);
            const std::uint8_t* b = cell + 4 * static_cast<std::size_t>(columns.upper[x]);
            const std::int32_t w = columns.weight[x];
            for (int c = 0; c < 4; ++c) {
                line[4 * x + c] = static_cast<Mixed>(a[c] * (one - w) + b[c] * w);
            }
        }
    }
    for (std::size_t y = 0; y < rows.lower.size(); ++y) {
        mixRows(wide.data() + static_cast<std::size_t>(rows.lower[y]) * lineLength,
                wide.data() + static_cast<std::size_t>(rows.upper[y]) * lineLength, rows.weight[y],
                out.scanLine(static_cast<int>(y)), lineLength);
    }
}

} // namespace lumadex
