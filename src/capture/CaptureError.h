#pragma once

#include <QString>
#include <optional>

namespace lumadex {

// An error that some other part of the system reported, carried unchanged inside a
// CaptureError: where it comes from, its code and its readable description.
struct SystemError {
    QString domain;
    int code = 0;
    QString description;

    bool operator==(const SystemError&) const = default;
};

// Every way a capture can fail, each with the message the user sees.
class CaptureError {
public:
    enum class Kind {
        systemError,
        permissionDenied,
        captureTimeout,
        invalidRegion,
        windowNotFound,
        cancelled
    };

    CaptureError(Kind kind) : kind_(kind) {}
    static CaptureError systemError(SystemError underlying) {
        CaptureError error(Kind::systemError);
        error.underlying_ = std::move(underlying);
        return error;
    }

    Kind kind() const { return kind_; }
    // The wrapped error of a systemError; nothing for the other kinds.
    const std::optional<SystemError>& underlying() const { return underlying_; }
    QString message() const;

    bool operator==(const CaptureError&) const = default;

private:
    Kind kind_;
    std::optional<SystemError> underlying_;
};

} // namespace lumadex
