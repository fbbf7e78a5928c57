#include "render/ImageFilters.h"

#include "render/CellResampling.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace lumadex {

namespace {

// Up to this standard deviation the blur runs at full resolution (kernel of at most 73 taps);
// wider blurs run on a copy reduced by about a sixth of the radius, which keeps nothing the blur
// would not wash out anyway, at a small fraction of the work.
constexpr double kFullResolutionSigma = 12;

cv::Mat wrap(const QImage& image) {
    return cv::Mat(image.height(), image.width(), CV_8UC4, const_cast<uchar*>(image.constBits()),
                   static_cast<size_t>(image.bytesPerLine()));
}

cv::Mat wrap(QImage& image) {
    return cv::Mat(image.height(), image.width(), CV_8UC4, image.bits(),
                   static_cast<size_t>(image.bytesPerLine()));
}

cv::Rect toCv(const QRect& r) {
    return cv::Rect(r.x(), r.y(), r.width(), r.height());
}

QImage premultiplied(const QImage& image) {
    return image.format() == QImage::Format_ARGB32_Premultiplied
               ? image
               : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage toImage(const cv::Mat& mat) {
    QImage out(mat.cols, mat.rows, QImage::Format_ARGB32_Premultiplied);
    if (out.isNull()) {
        return out;
    }
    cv::Mat dst = wrap(out);
    mat.copyTo(dst);
    return out;
}

int borderType(BlurEdge edge) {
    return edge == BlurEdge::clamp ? cv::BORDER_REPLICATE : cv::BORDER_CONSTANT;
}

// The kernel's width for a deviation: three deviations each side of the centre.
int taps(double sigma) {
    return 2 * gaussianBlurMargin(sigma) + 1;
}

} // namespace

int gaussianBlurMargin(double radius) {
    if (!(radius > 0)) {
        return 0;
    }
    return static_cast<int>(std::ceil(3 * std::min(radius, 1e6)));
}

int gaussianBlurDownscale(double radius) {
    if (!(radius > kFullResolutionSigma)) {
        return 1;
    }
    return static_cast<int>(std::ceil(std::min(radius, 1e6) / (kFullResolutionSigma / 2)));
}

QImage gaussianBlurArea(const QImage& input, const QRect& requested, double radius, BlurEdge edge) {
    const QImage image = premultiplied(input);
    const QRect area = requested.intersected(image.rect());
    if (area.isEmpty()) {
        return {};
    }
    if (!(radius > 0) || !std::isfinite(radius)) {
        return image.copy(area);
    }
    QImage out(area.size(), QImage::Format_ARGB32_Premultiplied);
    if (out.isNull()) {
        return out;
    }
    const int d = gaussianBlurDownscale(radius);
    const double sigma = radius / d;
    const int margin = gaussianBlurMargin(radius);
    // What the blur reads: the area and the kernel's reach around it, cut by the image. Beyond
    // it the filter sees what `edge` says (past the margin the kernel's weight is negligible).
    const QRect ext = area.adjusted(-margin, -margin, margin, margin).intersected(image.rect());
    const cv::Mat source = wrap(image)(toCv(ext));
    const cv::Mat kernel = cv::getGaussianKernel(taps(sigma), sigma, CV_32F);
    const QPoint offset = area.topLeft() - ext.topLeft(); // the area inside `ext`
    if (d == 1) {
        // A copy of `ext` alone, so the filter treats its edges as the image's; only the area is
        // filtered, straight into the result.
        const cv::Mat work = source.clone();
        cv::Mat result = wrap(out);
        cv::sepFilter2D(work(cv::Rect(offset.x(), offset.y(), area.width(), area.height())), result,
                        -1, kernel, kernel, cv::Point(-1, -1), 0, borderType(edge));
        if (result.data != out.constBits()) {
            return toImage(result); // the filter chose memory of its own
        }
        return out;
    }
    // Wide blurs run on the means of d x d cells laid from `ext`'s corner and are widened back
    // linearly. A last cell that reaches past the image's edge averages in what the edge mode
    // puts there; one cut by the margin repeats the last pixels (the kernel hardly reaches it).
    const auto overhang = [&](bool imageEdge) {
        return imageEdge && edge == BlurEdge::transparent ? CellOverhang::transparent
                                                          : CellOverhang::repeated;
    };
    const cv::Mat cells =
        averageCells(source, d, overhang(area.right() + margin > image.width() - 1),
                     overhang(area.bottom() + margin > image.height() - 1));
    // Only the cells the area's pixels read are filtered; the filter reads their neighbours
    // among the other cells.
    const LinearTaps columns = linearTaps(offset.x(), area.width(), d, cells.cols);
    const LinearTaps rows = linearTaps(offset.y(), area.height(), d, cells.rows);
    cv::Mat blurred;
    cv::sepFilter2D(
        cells(cv::Rect(columns.firstCell, rows.firstCell, columns.cellCount, rows.cellCount)),
        blurred, -1, kernel, kernel, cv::Point(-1, -1), 0, borderType(edge));
    widenCells(blurred, columns, rows, out);
    return out;
}

QImage gaussianBlur(const QImage& image, double radius, BlurEdge edge) {
    return gaussianBlurArea(image, image.rect(), radius, edge);
}

int reducedBlurFactor(double radius) {
    if (!(radius > 0) || !std::isfinite(radius)) {
        return 1;
    }
    return std::max(1, static_cast<int>(std::min(radius, 1e6) / 3));
}

namespace {

// The standard deviation left for the reduced copy: averaging d x d cells and widening back
// linearly spread the picture by about d^2 / 4 square pixels, so the blur in cells takes that
// much less.
double reducedSigma(double radius, int d) {
    return d <= 1 ? radius : std::sqrt(std::max(0.01, (radius / d) * (radius / d) - 0.25));
}

// Blurs all of `pixels` in place, reduced by `d` (1: at full resolution).
void blurMat(cv::Mat& pixels, double radius, int d, BlurEdge edge) {
    const double sigma = reducedSigma(radius, d);
    const int k = taps(sigma);
    if (d <= 1) {
        cv::GaussianBlur(pixels, pixels, cv::Size(k, k), sigma, sigma, borderType(edge));
        return;
    }
    cv::Mat small;
    cv::resize(pixels, small, cv::Size((pixels.cols + d - 1) / d, (pixels.rows + d - 1) / d), 0, 0,
               cv::INTER_AREA);
    cv::GaussianBlur(small, small, cv::Size(k, k), sigma, sigma, borderType(edge));
    cv::resize(small, pixels, pixels.size(), 0, 0, cv::INTER_LINEAR);
}

// `value` rounded down (or up) to a multiple of `d`.
int floorTo(int value, int d) {
    return value / d * d;
}
int ceilTo(int value, int d) {
    return (value + d - 1) / d * d;
}

} // namespace

std::vector<QRect> rectsAround(const QRect& area, const QRect& hole) {
    const QRect inside = hole.intersected(area);
    if (inside.isEmpty()) {
        return {area};
    }
    std::vector<QRect> parts{
        QRect(area.left(), area.top(), area.width(), inside.top() - area.top()),
        QRect(area.left(), inside.bottom() + 1, area.width(), area.bottom() - inside.bottom()),
        QRect(area.left(), inside.top(), inside.left() - area.left(), inside.height()),
        QRect(inside.right() + 1, inside.top(), area.right() - inside.right(), inside.height())};
    std::erase_if(parts, [](const QRect& part) { return part.isEmpty(); });
    return parts;
}

bool gaussianBlurInPlace(QImage& image, double radius, BlurEdge edge, const QRect& skipped) {
    if (!(radius > 0) || !std::isfinite(radius) || image.isNull()) {
        return true;
    }
    if (image.format() != QImage::Format_ARGB32_Premultiplied) {
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.isNull()) {
            return false;
        }
    }
    const int d = std::min({reducedBlurFactor(radius), image.width(), image.height()});
    const QRect hole = skipped.intersected(image.rect());
    if (hole.isEmpty()) {
        cv::Mat pixels = wrap(image);
        blurMat(pixels, radius, d, edge);
        return pixels.data == image.constBits();
    }
    // Each part around the hole is blurred on a copy that reaches far enough beyond it for every
    // pixel the part's result depends on (the kernel, the cell and the widening), starting on
    // the same grid of cells as the whole image, so the part comes out as the whole image's blur
    // would have made it.
    const int reach = d * (gaussianBlurMargin(reducedSigma(radius, d)) + 2);
    struct Piece {
        QRect part;
        QRect work;
        QImage copy;
    };
    // Every copy is taken before any part is written back, so none reads blurred pixels.
    std::vector<Piece> pieces;
    for (const QRect& part : rectsAround(image.rect(), hole)) {
        const QRect wanted = part.adjusted(-reach, -reach, reach, reach).intersected(image.rect());
        const QPoint first(floorTo(wanted.left(), d), floorTo(wanted.top(), d));
        const QPoint last(ceilTo(wanted.right() + 1, d) - 1, ceilTo(wanted.bottom() + 1, d) - 1);
        const QRect work = QRect(first, last).intersected(image.rect());
        QImage copy = image.copy(work);
        if (copy.isNull()) {
            return false;
        }
        pieces.push_back({part, work, std::move(copy)});
    }
    for (Piece& piece : pieces) {
        cv::Mat pixels = wrap(piece.copy);
        blurMat(pixels, radius, d, edge);
        const QPoint from = piece.part.topLeft() - piece.work.topLeft();
        for (int y = 0; y < piece.part.height(); ++y) {
            std::memcpy(image.scanLine(piece.part.top() + y) + 4 * piece.part.left(),
                        piece.copy.constScanLine(from.y() + y) + 4 * from.x(),
                        4 * static_cast<std::size_t>(piece.part.width()));
        }
    }
    return true;
}

QImage pixellateArea(const QImage& input, const QRect& requested, double cellSize,
                     QPointF gridOrigin) {
    const QImage image = premultiplied(input);
    const QRect area = requested.intersected(image.rect());
    if (area.isEmpty()) {
        return {};
    }
    const double s = (cellSize >= 1 && std::isfinite(cellSize)) ? cellSize : 1;
    // Cell boundaries along one axis: the pixel x belongs to cell floor((x + 0.5 - origin) / s).
    // Returns the spans [begin, end) of the cells that meet [from, to), cut to [0, limit).
    const auto spans = [s](int from, int to, double origin, int limit) {
        std::vector<std::pair<int, int>> out;
        const auto cellOf = [&](int x) {
            return static_cast<long long>(std::floor((x + 0.5 - origin) / s));
        };
        const auto startOf = [&](long long k) {
            return static_cast<int>(std::clamp(std::ceil(origin + static_cast<double>(k) * s - 0.5),
                                               0.0, static_cast<double>(limit)));
        };
        for (long long k = cellOf(from), last = cellOf(to - 1); k <= last; ++k) {
            const int begin = startOf(k);
            const int end = startOf(k + 1);
            if (end > begin) {
                out.emplace_back(begin, end);
            }
        }
        return out;
    };
    const auto columns = spans(area.left(), area.right() + 1, gridOrigin.x(), image.width());
    const auto rows = spans(area.top(), area.bottom() + 1, gridOrigin.y(), image.height());

    const cv::Mat source = wrap(image);
    cv::Mat out(area.height(), area.width(), CV_8UC4);
    for (const auto& [y0, y1] : rows) {
        for (const auto& [x0, x1] : columns) {
            const cv::Scalar mean = cv::mean(source(cv::Rect(x0, y0, x1 - x0, y1 - y0)));
            const cv::Rect target =
                cv::Rect(x0, y0, x1 - x0, y1 - y0) & toCv(area); // part inside the area
            if (target.empty()) {
                continue;
            }
            out(target - cv::Point(area.x(), area.y()))
                .setTo(cv::Scalar(std::round(mean[0]), std::round(mean[1]), std::round(mean[2]),
                                  std::round(mean[3])));
        }
    }
    return toImage(out);
}

} // namespace lumadex
