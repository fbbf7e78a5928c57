#include "capture/ScreenRecordingServiceProtocol.h"

namespace lumadex {

const UnderlyingError* RecordingFailure::underlying() const {
    if (const CaptureError* error = captureError()) {
        return error->underlying();
    }
    return std::get<std::shared_ptr<const UnderlyingError>>(value_).get();
}

QString RecordingFailure::localizedDescription() const {
    if (const CaptureError* error = captureError()) {
        return error->message();
    }
    const UnderlyingError* error = underlying();
    return error ? error->localizedDescription() : QString();
}

} // namespace lumadex
