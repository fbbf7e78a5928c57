// How a scrolling capture run ends: completion of either mode, failures, stream errors.
#include "scrolling/ScrollingCaptureService.h"

namespace lumadex {

using Kind = CaptureSessionState::Kind;
using ErrorKind = ScrollingCaptureError::Kind;

bool ScrollingCaptureService::beginFinishing() {
    if (isFinishingCapture_) {
        return false;
    }
    isFinishingCapture_ = true;
    shouldStopCapture_ = true;
    cancelCaptureTimeout();
    return true;
}

void ScrollingCaptureService::completeManualCapture() {
    if (!beginFinishing()) {
        return;
    }
    // No frame reaches the worker from here on, and a late stream error is not reported.
    const Token token = runToken_;
    detachFrameSource().then(this, [this, token] {
        if (!isCurrent(token) || !session_) {
            return; // a cancellation has answered the caller
        }
        if (session_->state().kind == Kind::capturing) {
            session_->setState(Kind::stitching);
        }
        reportState();
        stitchWorker_->finish().then(this, [this, token](const ScrollingStitchSnapshot& snapshot) {
            if (isCurrent(token)) {
                deliverResult(snapshot);
            }
        });
    });
}

void ScrollingCaptureService::deliverResult(const ScrollingStitchSnapshot& snapshot) {
    closeRunWindows();
    if (!session_) {
        isFinishingCapture_ = false;
        return;
    }
    std::optional<ScrollingCaptureError> error;
    if (snapshot.acceptedFrameCount < 1) {
        error = ErrorKind::insufficientFrames;
    } else if (!snapshot.image) {
        error = missingResultError(snapshot);
    }
    Result result = error ? Result(std::unexpected(*error)) : Result(resultImage(*snapshot.image));
    if (error) {
        session_->setState(CaptureSessionState::failed(*error));
    } else if (session_->state().kind == Kind::stitching) {
        session_->setState(Kind::completed);
    }
    reportState();
    session_.reset();
    isFinishingCapture_ = false;
    resumeContinuation(std::move(result));
}

void ScrollingCaptureService::completeAutoCapture() {
    if (!beginFinishing()) {
        return;
    }
    const Token token = runToken_;
    stopScrollingCapture([this, token](Result result) {
        if (!isCurrent(token)) {
            return; // a cancellation has answered the caller
        }
        session_.reset();
        isFinishingCapture_ = false;
        resumeContinuation(std::move(result));
    });
}

void ScrollingCaptureService::failManualCapture(const ScrollingCaptureError& error) {
    if (isCancelled_ || isFinishingCapture_) {
        return;
    }
    shouldStopCapture_ = true;
    stitchWorker_->reset();
    detachFrameSource();
    fail(error);
}

void ScrollingCaptureService::failAutoCapture(const ScrollingCaptureError& error) {
    shouldStopCapture_ = true;
    cancelAutoScroll();
    stitchWorker_->reset();
    fail(error);
}

void ScrollingCaptureService::handleStreamError(const QString& message) {
    failManualCapture(ScrollingCaptureError::systemError(
        QStringLiteral("Screen capture stream stopped: ") + message));
}

} // namespace lumadex
