#include "capture/ScreenSnapshotError.h"

#include <QCoreApplication>

namespace lumadex {

QString ScreenSnapshotError::localizedDescription() const {
    return failure_ == Failure::region
               ? QCoreApplication::translate("ScreenSnapshot", "Failed to capture screen region")
               : QCoreApplication::translate("ScreenSnapshot", "Failed to capture display");
}

CaptureError ScreenSnapshotError::wrapped(Failure failure) {
    return CaptureError::systemError(std::make_shared<ScreenSnapshotError>(failure));
}

} // namespace lumadex
