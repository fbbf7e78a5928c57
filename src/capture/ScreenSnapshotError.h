#pragma once

#include "capture/CaptureError.h"

namespace lumadex {

// The snapshot provider's own failures: domain "ScreenSnapshot", code -1. They reach callers
// wrapped in CaptureError::systemError.
class ScreenSnapshotError : public UnderlyingError {
public:
    enum class Failure { region, display };

    explicit ScreenSnapshotError(Failure failure) : failure_(failure) {}

    static constexpr const char* errorDomain = "ScreenSnapshot";
    static constexpr int errorCode = -1;

    Failure failure() const { return failure_; }
    QString localizedDescription() const override;
    QString domain() const override { return QString::fromLatin1(errorDomain); }
    int code() const override { return errorCode; }

    static CaptureError wrapped(Failure failure);

private:
    Failure failure_;
};

} // namespace lumadex
