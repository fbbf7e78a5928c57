#include "recording/RecordingTarget.h"

#include "platform/DisplayLayoutProtocol.h"
#include "recording/RecordingError.h"

#include <algorithm>
#include <cmath>

namespace lumadex {

namespace {

constexpr double minimumSidePoints = 2;
constexpr double requiredShareOnOneDisplay = 0.999;

double area(const QRectF& rect) {
    return rect.width() * rect.height();
}

// The overlap of two rectangles, or an empty one when they only touch or are apart.
QRectF overlap(const QRectF& a, const QRectF& b) {
    const QRectF result = a.intersected(b);
    return result.width() > 0 && result.height() > 0 ? result : QRectF();
}

// The bottom-left global rectangle in the top-left point space of the displays: y is flipped
// against the main display's bottom edge, where the bottom-left space has its origin.
QRectF toTopLeftSpace(const QRectF& rect, const ScreenDisplay& main) {
    const QRectF normalized = rect.normalized();
    return QRectF(main.bounds.x() + normalized.x(),
                  main.bounds.y() + main.bounds.height() - normalized.y() - normalized.height(),
                  normalized.width(), normalized.height());
}

QRect pixelRectangle(const ScreenDisplay& display, const QRectF& source) {
    const double scale = display.scale > 0 ? display.scale : 1.0;
    const QRect pixels(display.pixelBounds.x() + static_cast<int>(std::lround(source.x() * scale)),
                       display.pixelBounds.y() + static_cast<int>(std::lround(source.y() * scale)),
                       static_cast<int>(std::lround(source.width() * scale)),
                       static_cast<int>(std::lround(source.height() * scale)));
    return pixels.intersected(display.pixelBounds);
}

std::expected<CaptureTarget, CaptureError> makeTarget(const ScreenDisplay& display,
                                                      const QRectF& source) {
    if (source.width() < minimumSidePoints || source.height() < minimumSidePoints) {
        return std::unexpected(wrappedRecordingError(RecordingErrorCode::regionTooSmall));
    }
    return CaptureTarget{display, source, pixelRectangle(display, source)};
}

} // namespace

std::expected<CaptureTarget, CaptureError>
resolveCaptureTarget(const std::vector<ScreenDisplay>& displays,
                     const RecordingConfiguration& configuration) {
    const ScreenDisplay* main = mainDisplay(displays);
    if (!configuration.captureRect) {
        if (main == nullptr) {
            return std::unexpected(CaptureError(CaptureError::Kind::windowNotFound));
        }
        return makeTarget(*main, QRectF(0, 0, main->bounds.width(), main->bounds.height()));
    }
    if (main == nullptr) {
        return std::unexpected(wrappedRecordingError(RecordingErrorCode::regionOutsideDisplays));
    }
    const QRectF requested = toTopLeftSpace(*configuration.captureRect, *main);
    const ScreenDisplay* best = nullptr;
    double bestArea = 0;
    for (const ScreenDisplay& display : displays) {
        const double shared = area(overlap(display.bounds, requested));
        // Only a strictly larger share replaces the best: ties go to the earlier display.
        if (shared > bestArea) {
            best = &display;
            bestArea = shared;
        }
    }
    if (best == nullptr) {
        return std::unexpected(wrappedRecordingError(RecordingErrorCode::regionOutsideDisplays));
    }
    const QRectF inside = overlap(best->bounds, requested);
    const double requestedArea = area(requested);
    if (!(requestedArea > 0) || !(area(inside) / requestedArea > requiredShareOnOneDisplay)) {
        return std::unexpected(wrappedRecordingError(RecordingErrorCode::regionSpansDisplays));
    }
    return makeTarget(*best, inside.translated(-best->bounds.topLeft()));
}

double evenPixelCount(double value) {
    const double floored = std::floor(value);
    long long count = !std::isfinite(floored) || floored < 2 ? 2 : static_cast<long long>(floored);
    count -= count % 2;
    return count < 3 ? 2.0 : static_cast<double>(count);
}

QSize outputDimensions(double width, double height, double scale, RecordingQuality quality) {
    const auto atLeastTwo = [](double value) {
        return std::isnan(value) ? 2.0 : std::max(value, 2.0);
    };
    const bool useScale = std::isfinite(scale) && scale >= 1;
    const double nativeWidth = atLeastTwo(useScale ? width * scale : width);
    const double nativeHeight = atLeastTwo(useScale ? height * scale : height);
    double factor = 1;
    if (quality == RecordingQuality::low) {
        factor = std::min({1.0, 1280 / nativeWidth, 720 / nativeHeight});
    } else if (quality == RecordingQuality::medium) {
        factor = std::min({1.0, 1920 / nativeWidth, 1080 / nativeHeight});
    }
    return QSize(static_cast<int>(evenPixelCount(nativeWidth * factor)),
                 static_cast<int>(evenPixelCount(nativeHeight * factor)));
}

int64_t averageVideoBitRate(QSize outputSize) {
    const double bits = static_cast<double>(outputSize.width()) * outputSize.height() * 5;
    return static_cast<int64_t>(std::clamp(bits, 2'500'000.0, 20'000'000.0));
}

} // namespace lumadex
