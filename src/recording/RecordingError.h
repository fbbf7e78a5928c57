#pragma once

#include "capture/CaptureError.h"

#include <memory>

namespace lumadex {

// The recorder's own failures, of the domain "ScreenRecordingService".
enum class RecordingErrorCode {
    encoderStartFailed = -2,
    noActiveRecording = -3,
    noVideoFrames = -4,
    encoderUnavailable = -5,
    encoderFinishFailed = -6,
    invalidOutputPath = -7,
    regionOutsideDisplays = -8,
    regionSpansDisplays = -9,
    regionTooSmall = -10,
    dimensionsRejected = -11,
    audioEncoderUnavailable = -12,
};

class RecordingError final : public UnderlyingError {
public:
    explicit RecordingError(RecordingErrorCode code) : code_(code) {}

    static constexpr const char* errorDomain = "ScreenRecordingService";

    RecordingErrorCode errorCode() const { return code_; }
    QString localizedDescription() const override;
    QString domain() const override { return QString::fromLatin1(errorDomain); }
    int code() const override { return static_cast<int>(code_); }

private:
    RecordingErrorCode code_;
};

std::shared_ptr<const RecordingError> makeRecordingError(RecordingErrorCode code);
// The same error as callers receive it when it is wrapped: "System error: " + its message.
CaptureError wrappedRecordingError(RecordingErrorCode code);

// The one text only ever published, never thrown: a start without screen access.
QString permissionNotGrantedMessage();

// The failure's reason, followed by where the part recorded before it was kept.
QString keptMovieMessage(const QString& reason, const QString& moviePath);

} // namespace lumadex
