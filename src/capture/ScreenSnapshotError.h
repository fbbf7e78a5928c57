#pragma once

#include "capture/CaptureError.h"

namespace lumadex {

// The snapshot provider's own failures: domain "ScreenSnapshot", code -1. They reach callers
// wrapped in CaptureError::systemError.
class ScreenSnapshotError : public UnderlyingError {
public:
    enum class Failure { region, display };

    explicit ScreenSnapshotError(Failure failure) : failure_(failure) {}

    static constexpr const char* domain = "ScreenSnapshot";
    static constexpr int code = -1;

    Failure failure() const { return failure_; }
    QString localizedDescription() const override;

    static CaptureError wrapped(Failure failure);

private:
    Failure failure_;
};

} // namespace lumadex
