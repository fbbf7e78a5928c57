#pragma once

#include <QString>
#include <cstdint>

namespace lumadex {

// Every way a scrolling capture fails. Two cases carry a value: the frame index of
// noOverlapFound and the detail text of systemError.
class ScrollingCaptureError {
public:
    enum class Kind {
        noOverlapFound,
        systemError,
        permissionDenied,
        accessibilityPermissionDenied,
        regionTooSmall,
        maxFramesExceeded,
        captureTimeout,
        insufficientFeatures,
        lowConfidence,
        insufficientFrames,
        stitchingFailed,
        memoryError,
        cancelled,
    };

    ScrollingCaptureError(Kind kind) : kind_(kind) {} // NOLINT: a plain case converts implicitly
    static ScrollingCaptureError noOverlapFound(std::int64_t frameIndex);
    static ScrollingCaptureError systemError(QString text);

    Kind kind() const { return kind_; }
    std::int64_t frameIndex() const { return frameIndex_; }
    const QString& text() const { return text_; }

    // The user-facing text, looked up for translation under its English text.
    QString message() const;

    friend bool operator==(const ScrollingCaptureError& a, Kind b) { return a.kind_ == b; }
    // Same case and, for the two cases with a value, the same value.
    friend bool operator==(const ScrollingCaptureError& a, const ScrollingCaptureError& b) {
        return a.kind_ == b.kind_ && a.frameIndex_ == b.frameIndex_ && a.text_ == b.text_;
    }

private:
    Kind kind_;
    std::int64_t frameIndex_ = 0;
    QString text_;
};

} // namespace lumadex
