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
    // Where the error comes from ("ScreenSnapshot", "URLCaptureService", ...) and its code.
    virtual QString domain() const = 0;
    virtual int code() const = 0;
};

// An error reported elsewhere (a helper process, the web engine, a system call), carried as
// its domain, code and readable description.
struct SystemError final : UnderlyingError {
    QString errorDomain;
    int errorCode = 0;
    QString description;

    SystemError(QString domain, int code, QString text)
        : errorDomain(std::move(domain)), errorCode(code), description(std::move(text)) {}
    QString localizedDescription() const override { return description; }
    QString domain() const override { return errorDomain; }
    int code() const override { return errorCode; }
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
    static CaptureError systemError(SystemError underlying) {
        return systemError(std::make_shared<const SystemError>(std::move(underlying)));
    }

    Kind kind() const { return kind_; }
    const UnderlyingError* underlying() const { return underlying_.get(); }

    // The user-facing text, looked up for translation under its English text.
    QString message() const;

    friend bool operator==(const CaptureError& a, Kind b) { return a.kind_ == b; }
    // Same case and, for system errors, the same domain, code and description.
    friend bool operator==(const CaptureError& a, const CaptureError& b);

private:
    Kind kind_;
    std::shared_ptr<const UnderlyingError> underlying_;
};

} // namespace lumadex
