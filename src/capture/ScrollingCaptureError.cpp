#include "capture/ScrollingCaptureError.h"

#include <QCoreApplication>

namespace lumadex {

ScrollingCaptureError ScrollingCaptureError::noOverlapFound(std::int64_t frameIndex) {
    ScrollingCaptureError error(Kind::noOverlapFound);
    error.frameIndex_ = frameIndex;
    return error;
}

ScrollingCaptureError ScrollingCaptureError::systemError(QString text) {
    ScrollingCaptureError error(Kind::systemError);
    error.text_ = std::move(text);
    return error;
}

QString ScrollingCaptureError::message() const {
    const char* context = "ScrollingCaptureError";
    switch (kind_) {
    case Kind::noOverlapFound:
        return QCoreApplication::translate(
                   context,
                   "Frame %1 has no overlap with previous frame; content may be discontinuous")
            .arg(frameIndex_);
    case Kind::systemError:
        return QCoreApplication::translate(context, "System error: %1").arg(text_);
    case Kind::permissionDenied:
        return QCoreApplication::translate(
            context, "Screen recording permission denied. Please allow Lumadex in System "
                     "Settings > Privacy & Security > Screen Recording.");
    case Kind::accessibilityPermissionDenied:
        return QCoreApplication::translate(
            context, "Accessibility permission is required for automatic scrolling. Please allow "
                     "Lumadex in System Settings > Privacy & Security > Accessibility, or use "
                     "manual scrolling.");
    case Kind::regionTooSmall:
        return QCoreApplication::translate(
            context, "Selected region is too small. Please select a larger area.");
    case Kind::maxFramesExceeded:
        return QCoreApplication::translate(context, "Maximum frame limit reached");
    case Kind::captureTimeout:
        return QCoreApplication::translate(context, "Capture timed out");
    case Kind::insufficientFeatures:
        return QCoreApplication::translate(context, "Insufficient image features for matching");
    case Kind::lowConfidence:
        return QCoreApplication::translate(context, "Match confidence too low");
    case Kind::insufficientFrames:
        return QCoreApplication::translate(context,
                                           "No captured frame is available for stitching.");
    case Kind::stitchingFailed:
        return QCoreApplication::translate(context, "Image stitching failed");
    case Kind::memoryError:
        return QCoreApplication::translate(
            context, "Out of memory. Please reduce the number of screenshots.");
    case Kind::cancelled:
        return QCoreApplication::translate(context, "Scrolling capture cancelled");
    }
    return {};
}

} // namespace lumadex
