#include "scrolling/stitching/FrameComparison.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace lumadex {

namespace {

constexpr int thumbnailSide = 64;
constexpr int maximumStripColumns = 512;

int grey(QRgb pixel) {
    return (77 * qRed(pixel) + 150 * qGreen(pixel) + 29 * qBlue(pixel)) >> 8;
}

// The frame as 32-bit pixels, without a copy when it already is.
QImage as32Bit(const QImage& frame) {
    switch (frame.format()) {
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_ARGB32:
    case QImage::Format_RGB32:
        return frame;
    default:
        return frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
}

// The grey of every `step`th pixel of a row of 32-bit pixels, read as bytes (B, G, R, A in
// memory): with a fixed step the compiler vectorises this, unlike masks and shifts of pixels.
template <int step> void sampledGreys(const uchar* line, int count, std::uint8_t* greys) {
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "a 32-bit pixel lies in memory as B, G, R, A");
    for (int i = 0; i < count; ++i) {
        const uchar* pixel = line + 4 * step * i;
        greys[i] = static_cast<std::uint8_t>((29 * pixel[0] + 150 * pixel[1] + 77 * pixel[2]) >> 8);
    }
}

const QRgb* row(const QImage& image, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

// Grey rows first ..< first + height of a frame, sampled at `columns` evenly spread columns.
std::vector<std::uint8_t> greyStrip(const QImage& frame, int first, int height, int columns) {
    std::vector<std::uint8_t> strip(static_cast<std::size_t>(columns) * height);
    for (int y = 0; y < height; ++y) {
        const QRgb* line = row(frame, first + y);
        for (int x = 0; x < columns; ++x) {
            strip[static_cast<std::size_t>(y) * columns + x] =
                static_cast<std::uint8_t>(grey(line[x * frame.width() / columns]));
        }
    }
    return strip;
}

} // namespace

std::optional<FrameThumbnail> makeFrameThumbnail(const QImage& frame) {
    if (frame.isNull() || frame.width() < 1 || frame.height() < 1) {
        return std::nullopt;
    }
    const QImage pixels = as32Bit(frame);
    const int width = pixels.width();
    const int height = pixels.height();
    // Every second row and column: a cell still averages dozens of pixels, at a quarter of
    // the reading (the test runs on every frame).
    const int step = width >= 2 * thumbnailSide && height >= 2 * thumbnailSide ? 2 : 1;
    // The sampled columns of each cell: a run of them, since cells follow columns in order.
    const int sampled = (width + step - 1) / step;
    std::array<int, thumbnailSide + 1> cellStarts{};
    for (int i = 0, cell = 0; cell <= thumbnailSide; ++cell) {
        while (i < sampled && (i * step) * thumbnailSide / width < cell) {
            ++i;
        }
        cellStarts[cell] = i;
    }
    std::vector<std::uint8_t> greys(static_cast<std::size_t>(sampled));
    // The rows of one row of cells are summed by column first; the cells' sums follow once.
    std::vector<std::uint32_t> columnSums(static_cast<std::size_t>(sampled));
    std::uint32_t rows = 0;
    std::array<std::uint64_t, thumbnailSide * thumbnailSide> sums{};
    std::array<std::uint32_t, thumbnailSide * thumbnailSide> counts{};
    for (int y = 0; y < height; y += step) {
        if (step == 2) {
            sampledGreys<2>(pixels.constScanLine(y), sampled, greys.data());
        } else {
            sampledGreys<1>(pixels.constScanLine(y), sampled, greys.data());
        }
        for (int i = 0; i < sampled; ++i) {
            columnSums[i] += greys[i];
        }
        ++rows;
        const int cellRow = y * thumbnailSide / height;
        if (y + step < height && (y + step) * thumbnailSide / height == cellRow) {
            continue;
        }
        for (int cell = 0; cell < thumbnailSide; ++cell) {
            const int index = cellRow * thumbnailSide + cell;
            for (int i = cellStarts[cell]; i < cellStarts[cell + 1]; ++i) {
                sums[index] += columnSums[i];
            }
            counts[index] +=
                rows * static_cast<std::uint32_t>(cellStarts[cell + 1] - cellStarts[cell]);
        }
        std::fill(columnSums.begin(), columnSums.end(), 0u);
        rows = 0;
    }
    FrameThumbnail thumbnail{};
    for (int cell = 0; cell < thumbnailSide * thumbnailSide; ++cell) {
        if (counts[cell] == 0) { // a frame narrower or lower than 64: the nearest pixel
            const int x = cell % thumbnailSide * width / thumbnailSide;
            const int y = cell / thumbnailSide * height / thumbnailSide;
            thumbnail[cell] = static_cast<std::uint8_t>(grey(row(pixels, y)[x]));
        } else {
            thumbnail[cell] = static_cast<std::uint8_t>(sums[cell] / counts[cell]);
        }
    }
    return thumbnail;
}

double thumbnailSimilarity(const FrameThumbnail& a, const FrameThumbnail& b) {
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        sum += std::abs(int(a[i]) - int(b[i]));
    }
    return 1.0 - (static_cast<double>(sum) / static_cast<double>(a.size())) / 255.0;
}

int findCutRow(const QImage& previous, const QImage& current, int deltaY, int overlap, int fixedTop,
               int blendHeight, int columnTarget) {
    if (overlap < 5 || previous.width() != current.width()) {
        return std::max(overlap - 2, 0);
    }
    const int byDefault = overlap - 2;
    const int blend = std::max(blendHeight, 2);
    const int start = std::min(std::max({overlap / 5, fixedTop, overlap - blend - 2}), byDefault);
    const int rows = byDefault - start + 1;
    if (deltaY + start < 0 || deltaY + byDefault >= previous.height() ||
        byDefault >= current.height() || current.width() < 1) {
        return byDefault;
    }
    const QImage before = as32Bit(previous);
    const QImage after = as32Bit(current);
    const int columns = std::min(after.width(), maximumStripColumns);
    const std::vector<std::uint8_t> old = greyStrip(before, deltaY + start, rows, columns);
    const std::vector<std::uint8_t> now = greyStrip(after, start, rows, columns);
    const int step = std::max(columns / std::max(columnTarget, 32), 1);
    std::vector<double> differences(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        int sum = 0;
        int sampled = 0;
        for (int x = 0; x < columns; x += step, ++sampled) {
            const std::size_t i = static_cast<std::size_t>(r) * columns + x;
            sum += std::abs(int(old[i]) - int(now[i]));
        }
        differences[r] = sampled == 0 ? std::numeric_limits<double>::infinity()
                                      : static_cast<double>(sum) / sampled;
    }
    const auto best = std::min_element(differences.begin(), differences.end());
    return *best + 0.75 < differences.back() ? start + int(best - differences.begin()) : byDefault;
}

int unchangedEdgeRows(const QImage& previous, const QImage& current, int limit, bool fromBottom) {
    if (previous.size() != current.size()) {
        return 0;
    }
    const QImage before = as32Bit(previous);
    const QImage after = as32Bit(current);
    const int height = after.height();
    const auto bytes = static_cast<std::size_t>(after.width()) * 4;
    int rows = 0;
    while (rows < std::min(limit, height)) {
        const int y = fromBottom ? height - 1 - rows : rows;
        if (std::memcmp(before.constScanLine(y), after.constScanLine(y), bytes) != 0) {
            break;
        }
        ++rows;
    }
    return rows;
}

int refineShift(const QImage& previous, const QImage& current, int deltaY, int fixedTop,
                int fixedBottom) {
    constexpr int sampledRows = 96;
    constexpr int sampledColumns = 256;
    if (previous.size() != current.size() || deltaY < 1) {
        return deltaY;
    }
    const QImage before = as32Bit(previous);
    const QImage after = as32Bit(current);
    // Rows of the current frame whose content the previous frame shows for every candidate.
    const int first = std::max(fixedTop, 0);
    const int end = after.height() - std::max(fixedBottom, 0) - (deltaY + 1);
    if (end - first < 4) {
        return deltaY;
    }
    const int rowStep = std::max((end - first) / sampledRows, 1);
    const int columnStep = std::max(after.width() / sampledColumns, 1);
    const auto difference = [&](int shift) {
        std::int64_t sum = 0;
        std::int64_t count = 0;
        for (int y = first; y < end; y += rowStep) {
            const QRgb* now = row(after, y);
            const QRgb* old = row(before, y + shift);
            for (int x = 0; x < after.width(); x += columnStep, ++count) {
                sum += std::abs(qRed(now[x]) - qRed(old[x])) +
                       std::abs(qGreen(now[x]) - qGreen(old[x])) +
                       std::abs(qBlue(now[x]) - qBlue(old[x]));
            }
        }
        return static_cast<double>(sum) / static_cast<double>(3 * count);
    };
    int best = deltaY;
    double bestDifference = difference(deltaY);
    for (const int shift : {deltaY - 1, deltaY + 1}) {
        // A neighbour wins only clearly: flat content matches every shift alike.
        if (shift >= 1 && difference(shift) + 0.5 < bestDifference) {
            best = shift;
            bestDifference = difference(shift);
        }
    }
    return best;
}

} // namespace lumadex
