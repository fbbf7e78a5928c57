// The enhancement itself, written with OpenCV: built into the render module, so the tray
// process never maps OpenCV.
#include "render/AIEnhancementService.h"

#include "render/AIEnhancementFilters.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN,
              "the filters read Format_ARGB32_Premultiplied as B, G, R, A bytes");

namespace lumadex {

namespace {

using enhancement::dissolve;

// The automatic adjustments proposed for the source, applied in order, then cross-faded with
// the source by the intensity (0 shows the source only, 1 the full adjustment).
cv::Mat autoEnhance(const cv::Mat& source, double intensity) {
    cv::Mat current = source;
    for (const enhancement::AutoAdjustment& filter : enhancement::autoAdjustmentFilters(source)) {
        if (std::optional<cv::Mat> output = filter(current)) {
            current = std::move(*output);
        }
    }
    if (intensity < 1.0) {
        return dissolve(source, current, intensity);
    }
    return current;
}

cv::Mat applyMode(const cv::Mat& source, AIEnhancementMode mode, double i) {
    switch (mode) {
    case AIEnhancementMode::automatic:
        return autoEnhance(source, i);
    case AIEnhancementMode::sharpen:
        return enhancement::sharpenLuminance(source, 2.0 * i);
    case AIEnhancementMode::denoise:
        return enhancement::reduceNoise(source, 0.05 * i, 2.0 * i);
    case AIEnhancementMode::enhanceColors: {
        const cv::Mat vivid = enhancement::vibrance(source, i);
        return enhancement::colorControls(vivid, 1.0 + 0.1 * i, 0.0, 1.0 + 0.15 * i);
    }
    case AIEnhancementMode::upscale:
        // The intensity plays no part in upscaling.
        return enhancement::lanczosScale(source, 2.0, 1.0);
    }
    return {};
}

QImage toImage(const cv::Mat& mat) {
    if (mat.empty() || mat.type() != CV_8UC4) {
        return {};
    }
    QImage image(mat.cols, mat.rows, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return {};
    }
    cv::Mat target(mat.rows, mat.cols, CV_8UC4, image.bits(),
                   static_cast<std::size_t>(image.bytesPerLine()));
    mat.copyTo(target);
    return image;
}

} // namespace

AIEnhancementResult AIEnhancementService::enhance(const Picture& image, AIEnhancementMode mode,
                                                  double intensity) {
    if (image.pixels.isNull()) {
        return std::unexpected(AIEnhancementError::invalidImage);
    }
    const QImage pixels = image.pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (pixels.isNull()) {
        return std::unexpected(AIEnhancementError::invalidImage);
    }
    // NaN counts as 0, like any other value below the range.
    const double i = std::isnan(intensity) ? 0.0 : std::clamp(intensity, 0.0, 1.0);
    try {
        const cv::Mat source(pixels.height(), pixels.width(), CV_8UC4,
                             const_cast<uchar*>(pixels.constBits()),
                             static_cast<std::size_t>(pixels.bytesPerLine()));
        QImage output = toImage(applyMode(source, mode, i));
        if (output.isNull()) {
            std::fprintf(stderr, "[AIEnhancementService] The %s result could not be rendered\n",
                         rawValue(mode).data());
            return std::unexpected(AIEnhancementError::processingFailed);
        }
        return Picture{std::move(output), image.pointSize};
    } catch (const cv::Exception& error) {
        std::fprintf(stderr, "[AIEnhancementService] %s failed: %s\n", rawValue(mode).data(),
                     error.what());
        return std::unexpected(AIEnhancementError::processingFailed);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "[AIEnhancementService] %s ran out of memory\n",
                     rawValue(mode).data());
        return std::unexpected(AIEnhancementError::processingFailed);
    }
}

} // namespace lumadex
