#include "capture/CaptureError.h"

#include <QCoreApplication>

namespace lumadex {

CaptureError CaptureError::systemError(std::shared_ptr<const UnderlyingError> underlying) {
    CaptureError error(Kind::systemError);
    error.underlying_ = std::move(underlying);
    return error;
}

bool operator==(const CaptureError& a, const CaptureError& b) {
    if (a.kind_ != b.kind_) {
        return false;
    }
    const UnderlyingError* x = a.underlying();
    const UnderlyingError* y = b.underlying();
    if (x == nullptr || y == nullptr) {
        return x == y;
    }
    return x->domain() == y->domain() && x->code() == y->code() &&
           x->localizedDescription() == y->localizedDescription();
}

QString CaptureError::message() const {
    switch (kind_) {
    case Kind::systemError:
        return QCoreApplication::translate("CaptureError", "System error: %1")
            .arg(underlying_ ? underlying_->localizedDescription() : QString());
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
