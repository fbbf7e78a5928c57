#pragma once

#include <QString>
#include <memory>

namespace lumadex {

// Any error from below the capture layer that a capture passes on: its description is asked
// for when the message is shown, so it follows the error's own (translated) text.
class UnderlyingError {
public:
    virtual ~UnderlyingError() = default;
    virtual QString localizedDescription() const = 0;
};

// Every way a capture fails. systemError wraps another error value.
class CaptureError {
public:
    enum class Kind {
        systemError,
        permissionDenied,
        captureTimeout,
        invalidRegion,
        windowNotFound,
        cancelled,
    };

    CaptureError(Kind kind) : kind_(kind) {} // NOLINT: a plain case converts implicitly
    static CaptureError systemError(std::shared_ptr<const UnderlyingError> underlying);

    Kind kind() const { return kind_; }
    const UnderlyingError* underlying() const { return underlying_.get(); }

    // The user-facing text, looked up for translation under its English text.
    QString message() const;

    friend bool operator==(const CaptureError& a, Kind b) { return a.kind_ == b; }

private:
    Kind kind_;
    std::shared_ptr<const UnderlyingError> underlying_;
};

} // namespace lumadex
