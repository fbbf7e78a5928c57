#include "scrolling/estimation/GrayFrame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace lumadex::motionEstimation {
namespace {

// Luma weights of 8-bit video (0.299, 0.587, 0.114) in 1/256: a weighted grey is at most
// 255 * 256, and the mean of a cell divides by 256 once at the end.
constexpr std::uint32_t redWeight = 77;
constexpr std::uint32_t greenWeight = 150;
constexpr std::uint32_t blueWeight = 29;

// The weighted grey of each pixel of a row. Read as bytes (B, G, R, A in memory) into 16-bit
// results, which the compiler vectorises far better than masks and shifts of 32-bit words.
void weightedGreys(const uchar* line, int count, std::uint16_t* grey) {
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "a 32-bit pixel lies in memory as B, G, R, A");
    static_assert(255 * (redWeight + greenWeight + blueWeight) <= 0xffff);
    for (int x = 0; x < count; ++x) {
        const uchar* pixel = line + 4 * x;
        grey[x] =
            std::uint16_t(pixel[0] * blueWeight + pixel[1] * greenWeight + pixel[2] * redWeight);
    }
}

// Premultiplied colour is colour over black, which is what a grey buffer without alpha shows.
bool readableAsIs(QImage::Format format) {
    return format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32;
}

} // namespace

bool GrayFrameMaker::make(const QImage& image, int maximumAnalysisWidth, GrayFrame& frame) {
    if (image.isNull() || image.width() < 1 || image.height() < 1) {
        return false;
    }
    const QImage* source = &image;
    if (!readableAsIs(image.format())) {
        converted_ = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (converted_.isNull()) {
            return false;
        }
        source = &converted_;
    }
    const int sourceWidth = source->width();
    const int sourceHeight = source->height();
    const int width = std::min(std::max(maximumAnalysisWidth, 1), sourceWidth);
    const double scale = double(width) / sourceWidth;
    const int height = std::max(int(std::lround(sourceHeight * scale)), 1);

    frame.width = width;
    frame.height = height;
    frame.pixels.resize(std::size_t(width) * height);
    frame.sourceScaleX = double(sourceWidth) / width;
    frame.sourceScaleY = double(sourceHeight) / height;

    // Analysis column x covers image columns [x * W / w, (x + 1) * W / w): never empty, as
    // w <= W, and the spans tile the image exactly. Rows likewise (h <= H).
    columnStarts_.resize(std::size_t(width) + 1);
    for (int x = 0; x <= width; ++x) {
        columnStarts_[x] = int(std::int64_t(x) * sourceWidth / width);
    }
    rowSums_.resize(std::size_t(width));
    greyRow_.resize(std::size_t(sourceWidth));
    reciprocals_.resize(std::size_t(width));
    reciprocalRows_ = 0;
    std::uint8_t* out = frame.pixels.data();
    for (int y = 0; y < height; ++y) {
        const int firstRow = int(std::int64_t(y) * sourceHeight / height);
        const int endRow = int(std::int64_t(y + 1) * sourceHeight / height);
        std::fill(rowSums_.begin(), rowSums_.end(), 0u);
        for (int sy = firstRow; sy < endRow; ++sy) {
            // Grey first, in a loop the compiler vectorises, then the sums of the spans.
            weightedGreys(source->constScanLine(sy), sourceWidth, greyRow_.data());
            addSpans(width);
        }
        // The rounded mean: multiplying by the reciprocal spares a division per pixel. A mean
        // that is not whole lies at least 1 / (count x 256) below the next whole number, far
        // more than the product's rounding error, which the small addend covers.
        const int rows = endRow - firstRow;
        if (rows != reciprocalRows_) {
            for (int x = 0; x < width; ++x) {
                reciprocals_[x] = 1.0 / (256.0 * rows * (columnStarts_[x + 1] - columnStarts_[x]));
            }
            reciprocalRows_ = rows;
        }
        for (int x = 0; x < width; ++x) {
            out[x] = std::uint8_t(double(rowSums_[x]) * reciprocals_[x] + (0.5 + 1e-9));
        }
        out += width;
    }
    return true;
}

void GrayFrameMaker::addSpans(int width) {
    const std::uint16_t* grey = greyRow_.data();
    std::uint32_t* sums = rowSums_.data();
    const int span = columnStarts_[1];
    if (columnStarts_[width] == width * span && span <= 2) {
        // Every span equally wide: the common halving of a double-density screen, or none.
        if (span == 1) {
            for (int x = 0; x < width; ++x) {
                sums[x] += grey[x];
            }
        } else {
            for (int x = 0; x < width; ++x) {
                sums[x] += grey[2 * x] + grey[2 * x + 1];
            }
        }
        return;
    }
    for (int x = 0; x < width; ++x) {
        std::uint32_t sum = 0;
        for (int sx = columnStarts_[x]; sx < columnStarts_[x + 1]; ++sx) {
            sum += grey[sx];
        }
        sums[x] += sum;
    }
}

double meanAbsoluteDifference(const GrayFrame& previous, const GrayFrame& current, int offset,
                              int columns) {
    const int overlap = std::min(previous.height, current.height) - offset;
    if (overlap < 1 || offset < 0) {
        return 255;
    }
    const int rowStep = overlap >= 48 ? overlap / 48 : 1;
    const int columnStep = std::max(previous.width / std::max(columns, 1), 1);
    const int sampledWidth = std::min(previous.width, current.width);
    std::uint64_t sum = 0;
    std::uint64_t count = 0;
    for (int r = 0; r < overlap; r += rowStep) {
        const std::uint8_t* before = previous.row(r + offset);
        const std::uint8_t* now = current.row(r);
        for (int c = 0; c < sampledWidth; c += columnStep) {
            sum += std::abs(int(before[c]) - int(now[c]));
            ++count;
        }
    }
    return count == 0 ? 255 : double(sum) / double(count);
}

} // namespace lumadex::motionEstimation
