#include "render/ImageFilters.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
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
    const int d = gaussianBlurDownscale(radius);
    const double sigma = radius / d;
    const int margin = gaussianBlurMargin(radius);
    const QRect ext = area.adjusted(-margin, -margin, margin, margin).intersected(image.rect());
    const cv::Mat source = wrap(image)(toCv(ext));

    cv::Mat work;
    const int offsetX = area.x() - ext.x(); // the area inside `ext`, at full resolution
    const int offsetY = area.y() - ext.y();
    if (d > 1) {
        cv::resize(source, work,
                   cv::Size(std::max(1, (ext.width() + d - 1) / d),
                            std::max(1, (ext.height() + d - 1) / d)),
                   0, 0, cv::INTER_AREA);
    } else {
        work = source;
    }
    // Stand in for what lies beyond the image (transparent or repeated edge), as far as the
    // kernel reaches.
    const int reach = gaussianBlurMargin(sigma);
    const int padLeft = area.left() - margin < 0 ? reach : 0;
    const int padTop = area.top() - margin < 0 ? reach : 0;
    const int padRight = area.right() + margin > image.width() - 1 ? reach : 0;
    const int padBottom = area.bottom() + margin > image.height() - 1 ? reach : 0;
    cv::Mat padded;
    cv::copyMakeBorder(work, padded, padTop, padBottom, padLeft, padRight, borderType(edge),
                       cv::Scalar::all(0));
    const int k = 2 * reach + 1;
    cv::Mat blurred;
    cv::GaussianBlur(padded, blurred, cv::Size(k, k), sigma, sigma, borderType(edge));
    blurred = blurred(cv::Rect(padLeft, padTop, work.cols, work.rows));

    if (d > 1) {
        cv::Mat full;
        cv::resize(blurred, full, cv::Size(ext.width(), ext.height()), 0, 0, cv::INTER_LINEAR);
        blurred = full;
    }
    return toImage(blurred(cv::Rect(offsetX, offsetY, area.width(), area.height())));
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

bool gaussianBlurInPlace(QImage& image, double radius, BlurEdge edge) {
    if (!(radius > 0) || !std::isfinite(radius) || image.isNull()) {
        return true;
    }
    if (image.format() != QImage::Format_ARGB32_Premultiplied) {
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.isNull()) {
            return false;
        }
    }
    cv::Mat pixels = wrap(image);
    const int d = std::min({reducedBlurFactor(radius), image.width(), image.height()});
    const auto taps = [](double sigma) { return 2 * gaussianBlurMargin(sigma) + 1; };
    if (d <= 1) {
        const int k = taps(radius);
        cv::GaussianBlur(pixels, pixels, cv::Size(k, k), radius, radius, borderType(edge));
        return true;
    }
    // Averaging d x d cells and widening back linearly spread the picture by about d^2 / 4
    // square pixels; the blur in cells takes that much less.
    const double sigma = std::sqrt(std::max(0.01, (radius / d) * (radius / d) - 0.25));
    cv::Mat small;
    cv::resize(pixels, small, cv::Size((image.width() + d - 1) / d, (image.height() + d - 1) / d),
               0, 0, cv::INTER_AREA);
    const int k = taps(sigma);
    cv::GaussianBlur(small, small, cv::Size(k, k), sigma, sigma, borderType(edge));
    cv::resize(small, pixels, pixels.size(), 0, 0, cv::INTER_LINEAR);
    return pixels.data == image.constBits();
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
