#pragma once

#include "capture/CaptureError.h"
#include "model/RecordingConfiguration.h"
#include "model/RecordingState.h"

#include <QFuture>
#include <QObject>
#include <expected>
#include <memory>
#include <variant>

namespace lumadex {

// What a recording operation fails with: a capture error (no permission, no display, or an
// error it wraps), or an error of the recorder or the system passed on as it is.
class RecordingFailure {
public:
    RecordingFailure(CaptureError error) : value_(std::move(error)) {} // NOLINT: implicit
    RecordingFailure(std::shared_ptr<const UnderlyingError> error)     // NOLINT: implicit
        : value_(std::move(error)) {}

    // The capture error, when the failure is one.
    const CaptureError* captureError() const { return std::get_if<CaptureError>(&value_); }
    // The error itself when passed unwrapped, else the one a systemError wraps (or null).
    const UnderlyingError* underlying() const;
    // The text a caller shows: a capture error's message, or the plain error's description.
    QString localizedDescription() const;

private:
    std::variant<CaptureError, std::shared_ptr<const UnderlyingError>> value_;
};

// The screen recorder as the capture coordinator sees it. GUI thread only; every state change
// is published through stateChanged, including an assignment of an equal state.
class ScreenRecordingServiceProtocol : public QObject {
    Q_OBJECT

public:
    using StartResult = std::expected<void, RecordingFailure>;
    using StopResult = std::expected<QString, RecordingFailure>; // the movie's path

    using QObject::QObject;
    ~ScreenRecordingServiceProtocol() override = default;

    virtual RecordingState state() const = 0;
    // A start outside idle, completed and failed finishes at once without an error.
    virtual QFuture<StartResult> startRecording(const RecordingConfiguration& configuration) = 0;
    virtual QFuture<StopResult> stopRecording() = 0;
    virtual void pauseRecording() = 0;
    virtual void resumeRecording() = 0;
    // Never fails; throws the recording and its file away.
    virtual QFuture<void> cancelRecording() = 0;
    // The program is ending: a running recording is stopped and its movie finished before
    // this returns (it stays in the recordings folder).
    virtual void finishBeforeExit() = 0;

signals:
    void stateChanged(const lumadex::RecordingState& state);
};

} // namespace lumadex
