#include "capture/CaptureError.h"

#include <QCoreApplication>

namespace lumadex {

QString CaptureError::message() const {
    switch (kind_) {
    case Kind::systemError:
        return QCoreApplication::translate("CaptureError", "System error: %1")
            .arg(underlying_ ? underlying_->description : QString());
    case Kind::permissionDenied:
        return QCoreApplication::translate(
            "CaptureError", "Screen recording permission denied. Please allow Lumadex in System "
                            "Settings > Privacy & Security > Screen Recording.");
    case Kind::captureTimeout:
        return QCoreApplication::translate("CaptureError", "Capture timed out. Please try again.");
    case Kind::invalidRegion:
        return QCoreApplication::translate("CaptureError", "Invalid region selected");
    case Kind::windowNotFound:
        return QCoreApplication::translate("CaptureError", "Target window not found");
    case Kind::cancelled:
        return QCoreApplication::translate("CaptureError", "Capture cancelled");
    }
    return {};
}

} // namespace lumadex
