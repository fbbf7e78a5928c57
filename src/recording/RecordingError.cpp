#include "recording/RecordingError.h"

#include <QCoreApplication>

namespace lumadex {

QString RecordingError::localizedDescription() const {
    const char* text = "";
    switch (code_) {
    case RecordingErrorCode::encoderStartFailed:
        text = QT_TRANSLATE_NOOP("ScreenRecordingService", "Unable to start the video encoder");
        break;
    case RecordingErrorCode::noActiveRecording:
        text = QT_TRANSLATE_NOOP("ScreenRecordingService", "No recording is currently active");
        break;
    case RecordingErrorCode::noVideoFrames:
        text = QT_TRANSLATE_NOOP("ScreenRecordingService",
                                 "The recording did not receive any video frames");
        break;
    case RecordingErrorCode::encoderUnavailable:
        text = QT_TRANSLATE_NOOP("ScreenRecordingService", "The video encoder is unavailable");
        break;
    case RecordingErrorCode::encoderFinishFailed:
        text = QT_TRANSLATE_NOOP("ScreenRecordingService", "The video encoder failed to finish");
        break;
    case RecordingErrorCode::invalidOutputPath:
        text = QT_TRANSLATE_NOOP("ScreenRecordingService", "Recording output path is invalid");
        break;
    case RecordingErrorCode::regionOutsideDisplays:
        text = QT_TRANSLATE_NOOP("ScreenRecordingService",
                                 "The selected recording region is outside the available displays");
        break;
    case RecordingErrorCode::regionSpansDisplays:
        text = QT_TRANSLATE_NOOP("ScreenRecordingService",
                                 "A recording region must fit entirely on one display");
        break;
    case RecordingErrorCode::regionTooSmall:
        text = QT_TRANSLATE_NOOP("ScreenRecordingService",
                                 "The selected recording region is too small");
        break;
    case RecordingErrorCode::dimensionsRejected:
        text = QT_TRANSLATE_NOOP("ScreenRecordingService",
                                 "The video encoder rejected the selected dimensions");
        break;
    case RecordingErrorCode::audioEncoderUnavailable:
        text = QT_TRANSLATE_NOOP("ScreenRecordingService", "The audio encoder is unavailable");
        break;
    }
    return QCoreApplication::translate("ScreenRecordingService", text);
}

std::shared_ptr<const RecordingError> makeRecordingError(RecordingErrorCode code) {
    return std::make_shared<const RecordingError>(code);
}

CaptureError wrappedRecordingError(RecordingErrorCode code) {
    return CaptureError::systemError(makeRecordingError(code));
}

QString permissionNotGrantedMessage() {
    return QCoreApplication::translate("ScreenRecordingService",
                                       "Screen recording permission not granted");
}

QString keptMovieMessage(const QString& reason, const QString& moviePath) {
    return QCoreApplication::translate("ScreenRecordingService",
                                       "%1. What was recorded until then is kept in %2")
        .arg(reason, moviePath);
}

} // namespace lumadex
