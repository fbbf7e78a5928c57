// The run of a scrolling capture: its set-up once the region is chosen, the manual outcomes and
// the automatic loop.
#include "scrolling/ScrollingCaptureService.h"

#include "capture/ScreenSnapshotProviderProtocol.h"
#include "platform/SyntheticScrollService.h"
#include "scrolling/ScrollStep.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>

namespace lumadex {

using Kind = CaptureSessionState::Kind;
using ErrorKind = ScrollingCaptureError::Kind;
using Disposition = ScrollingStitchDisposition;

namespace {

double uptimeSeconds() {
    return QDeadlineTimer::current().deadlineNSecs() / 1e9;
}

ScrollingCaptureError notAppendedError(const ScrollingStitchOutcome& outcome) {
    return outcome.disposition == Disposition::outputLimitReached ? ErrorKind::memoryError
                                                                  : ErrorKind::stitchingFailed;
}

} // namespace

// The automatic loop's own values, kept for its lifetime.
struct ScrollingCaptureService::AutoLoop {
    Token token;
    std::uint64_t number;
    std::shared_ptr<CaptureSession> session;
    QRectF selected;
    QRectF capture;
    int step;
    std::int64_t stepIndex = 0;
    int retries = 0;
};

void ScrollingCaptureService::beginCapture(const QRectF& selected) {
    if (!session_) {
        return;
    }
    const QRectF capture = captureRect(selected);
    session_->setCaptureRegion(capture);
    session_->beginCapturing();
    reportState();
    displayScaleForOutput_ = services_.snapshotProvider->displayInfo(capture);

    // The frame goes round the whole selection; in this coordinate space it is the selection.
    const QRectF overlayFrame = selected;
    regionOverlay_ = services_.windows->makeRegionOverlay(overlayFrame);
    regionOverlay_->showAnimated();

    const Token token = runToken_;
    QPointer<ScrollingCaptureService> self(this);
    stitchWorker_->beginRun(
        [self, token](const ScrollingSourceFrame& frame, const ScrollingStitchOutcome& outcome) {
            if (self && self->isCurrent(token)) {
                self->handleStitchOutcome(frame, outcome);
            }
        });
    if (captureMode_ == ScrollingCaptureMode::manual) {
        startManualCapture(capture, overlayFrame);
    } else {
        startAutoCapture(selected, capture, overlayFrame);
    }
}

void ScrollingCaptureService::startManualCapture(const QRectF& capture,
                                                 const QRectF& overlayFrame) {
    statusWindow_ = services_.windows->makeStatusWindow(session_);
    statusWindow_->isManual = true;
    statusWindow_->refreshContent();
    statusWindow_->onComplete =
        whileCurrent([](ScrollingCaptureService& s) { s.completeManualCapture(); });
    statusWindow_->onCancel =
        whileCurrent([](ScrollingCaptureService& s) { s.cancelScrollingCapture(); });

    const Token token = runToken_;
    QPointer<ScrollingCaptureService> self(this);
    std::shared_ptr<ScrollingFrameSourceProtocol> source =
        services_.makeFrameSource(streamRate, deliveryRate);
    source->setFrameHandler(
        [worker = stitchWorker_](const ScrollingSourceFrame& frame) { worker->submit(frame); });
    // Errors arrive on the source's thread: they are handled on the GUI thread.
    source->setErrorHandler([self, token](const QString& message) {
        QMetaObject::invokeMethod(
            self,
            [self, token, message] {
                if (self && self->isCurrent(token)) {
                    self->handleStreamError(message);
                }
            },
            Qt::QueuedConnection);
    });
    frameSource_ = source;

    source->start(capture).then(
        this, [this, token, source,
               overlayFrame](const std::expected<void, FrameSourceStartError>& started) {
            if (!isCurrent(token)) {
                return;
            }
            if (!started) {
                if (!started.error().cancelled) {
                    failManualCapture(
                        ScrollingCaptureError::systemError(started.error().description));
                }
                return;
            }
            awaitFirstFrame(token, source, overlayFrame, firstFramePolls);
        });
}

void ScrollingCaptureService::awaitFirstFrame(Token token,
                                              std::shared_ptr<ScrollingFrameSourceProtocol> source,
                                              const QRectF& overlayFrame, int passesLeft) {
    if (!isCurrent(token) || isCancelled_ || frameSource_ != source) {
        return;
    }
    if (passesLeft > 0 && session_ && session_->nextSequenceNumber() == 0) {
        QTimer::singleShot(firstFramePoll, runContext_, [=, this] {
            awaitFirstFrame(token, source, overlayFrame, passesLeft - 1);
        });
        return;
    }
    if (!session_ || session_->nextSequenceNumber() < 1) {
        failManualCapture(
            ScrollingCaptureError::systemError("Screen capture stream produced no initial frame"));
        return;
    }
    if (statusWindow_) {
        statusWindow_->show(overlayFrame);
    }
}

void ScrollingCaptureService::startAutoCapture(const QRectF& selected, const QRectF& capture,
                                               const QRectF& overlayFrame) {
    const std::optional<QImage> image = autoScroller_.still(capture);
    if (!image) {
        failAutoCapture(ScrollingCaptureError::systemError("Failed to capture initial frame"));
        return;
    }
    displayScaleForOutput_ = std::max(1.0, image->width() / std::max(1.0, capture.width()));
    const Token token = runToken_;
    QMetaObject::invokeMethod(
        runContext_,
        [this, token, image = *image, selected, overlayFrame] {
            if (!isCurrent(token) || isCancelled_) {
                return;
            }
            stitchWorker_->process({image, {}})
                .then(this, [this, token, image, selected,
                             overlayFrame](const std::optional<ScrollingStitchOutcome>& outcome) {
                    if (!isCurrent(token) || isCancelled_) {
                        return;
                    }
                    if (!outcome) {
                        failAutoCapture(ErrorKind::stitchingFailed);
                    } else if (!outcome->appended) {
                        failAutoCapture(notAppendedError(*outcome));
                    } else if (session_) {
                        seedAccepted(image, selected, overlayFrame);
                    }
                });
        },
        Qt::QueuedConnection);
}

void ScrollingCaptureService::seedAccepted(const QImage& image, const QRectF& selected,
                                           const QRectF& overlayFrame) {
    session_->addFrame(image, 2);
    statusWindow_ = services_.windows->makeStatusWindow(session_);
    statusWindow_->onStart =
        whileCurrent([selected](ScrollingCaptureService& s) { s.startAutoScrolling(selected); });
    // Complete before Start finds no loop to read the flag: it completes at once.
    statusWindow_->onComplete = whileCurrent([](ScrollingCaptureService& s) {
        s.shouldStopCapture_ = true;
        if (!s.isAutoScrolling()) {
            s.completeAutoCapture();
        }
    });
    statusWindow_->onCancel =
        whileCurrent([](ScrollingCaptureService& s) { s.cancelScrollingCapture(); });
    statusWindow_->show(overlayFrame);
    showFrameFeedback(image);
}

void ScrollingCaptureService::showFrameFeedback(const QImage& image) {
    if (regionOverlay_) {
        regionOverlay_->flash();
    }
    if (statusWindow_) {
        statusWindow_->refreshContent();
        statusWindow_->latestThumbnail = statusWindow_->thumbnail(image);
        statusWindow_->refreshContent();
    }
}

void ScrollingCaptureService::handleStitchOutcome(const ScrollingSourceFrame& frame,
                                                  const ScrollingStitchOutcome& outcome) {
    if (isCancelled_ || isFinishingCapture_ || captureMode_ != ScrollingCaptureMode::manual) {
        return;
    }
    if (!outcome.appended) {
        if (outcome.disposition == Disposition::outputLimitReached) {
            failManualCapture(ErrorKind::memoryError);
        } else if (outcome.consecutiveFailureCount >= manualFailureLimit) {
            failManualCapture(ErrorKind::lowConfidence);
        }
        return;
    }
    if (session_ && session_->captureRegion().width() > 0) {
        displayScaleForOutput_ =
            std::max(frame.image.width() / session_->captureRegion().width(), 1.0);
    }
    if (session_) {
        session_->recordLatestFrame(frame.image, outcome.acceptedFrameCount);
    }
    showFrameFeedback(frame.image);
    if (session_ && session_->nextSequenceNumber() >= session_->config().maxFrameCount) {
        completeManualCapture();
    }
}

void ScrollingCaptureService::startAutoScrolling(const QRectF& selected) {
    if (autoScrollLoop_ != 0) {
        return;
    }
    if (!services_.syntheticScroll->isAvailable()) {
        failAutoCapture(ErrorKind::accessibilityPermissionDenied);
        return;
    }
    if (statusWindow_) {
        statusWindow_->isCaptureStarted = true;
        statusWindow_->refreshContent();
    }
    if (!session_) {
        return;
    }
    autoScrollLoop_ = ++loopCounter_;
    auto loop = std::make_shared<AutoLoop>(
        AutoLoop{runToken_, autoScrollLoop_, session_, selected, captureRect(selected),
                 ScrollStep::first(selected.height(), autoScroller_.config().scrollStepRatio)});
    QMetaObject::invokeMethod(
        runContext_, [this, loop] { runAutoStep(loop); }, Qt::QueuedConnection);
}

AutoScroller::Task ScrollingCaptureService::loopTask(Token token, std::uint64_t loop) {
    QPointer<ScrollingCaptureService> self(this);
    return {runContext_, [self, token, loop] {
                return !self || !self->isCurrent(token) || self->autoScrollLoop_ != loop ||
                       self->isCancelled_;
            }};
}

void ScrollingCaptureService::runAutoStep(std::shared_ptr<AutoLoop> loop) {
    if (!isCurrent(loop->token) || autoScrollLoop_ != loop->number) {
        return; // superseded: a newer run or no loop at all
    }
    if (isCancelled_ || shouldStopCapture_ ||
        loop->session->nextSequenceNumber() >= loop->session->config().maxFrameCount ||
        loop->stepIndex >= config_.autoScroll.maxScrollSteps) {
        leaveAutoLoop(loop);
        return;
    }
    const AutoScroller::Task task = loopTask(loop->token, loop->number);
    autoScroller_.scrollDown(loop->step, loop->selected, chunksPerStep, task, [this, loop, task] {
        if (task.isCancelled()) {
            return;
        }
        autoScroller_.waitForStableContent(
            loop->capture, task, [this, loop, task](std::optional<QImage> image) {
                if (!isCurrent(loop->token) || autoScrollLoop_ != loop->number) {
                    return;
                }
                if (!image) {
                    ++loop->stepIndex;
                    runAutoStep(loop);
                    return;
                }
                if (task.isCancelled()) {
                    leaveAutoLoop(loop);
                    return;
                }
                loop->retries = 0;
                processAutoFrame(loop, std::move(*image));
            });
    });
}

void ScrollingCaptureService::processAutoFrame(std::shared_ptr<AutoLoop> loop, QImage image) {
    ScrollingFrameMetadata metadata;
    metadata.sequenceNumber = loop->session->nextSequenceNumber();
    metadata.presentationTimeSeconds = uptimeSeconds();
    metadata.scaleFactor = displayScaleForOutput_;
    stitchWorker_->process({image, metadata})
        .then(this, [this, loop, image](const std::optional<ScrollingStitchOutcome>& outcome) {
            if (!isCurrent(loop->token) || autoScrollLoop_ != loop->number) {
                return;
            }
            if (!outcome) {
                if (!isCancelled_) {
                    failAutoCapture(ErrorKind::stitchingFailed);
                }
                return;
            }
            actOnAutoOutcome(loop, image, *outcome);
        });
}

void ScrollingCaptureService::actOnAutoOutcome(std::shared_ptr<AutoLoop> loop, const QImage& image,
                                               const ScrollingStitchOutcome& outcome) {
    switch (outcome.disposition) {
    case Disposition::seeded:
    case Disposition::appended: {
        loop->session->addFrame(image, 2);
        showFrameFeedback(image);
        const double moved =
            ScrollStep::movedPoints(outcome.addedHeightPixels, displayScaleForOutput_);
        autoScroller_.scrollService().reportMeasuredShift(moved);
        loop->step = ScrollStep::next(loop->step, loop->selected.height(), moved);
        break;
    }
    case Disposition::duplicate:
    case Disposition::noMotion:
        if (outcome.reachedBottom) {
            shouldStopCapture_ = true;
        }
        break;
    case Disposition::matchFailed:
    case Disposition::discontinuity: {
        if (loop->retries + 1 >= matchAttempts) {
            failAutoCapture(ErrorKind::lowConfidence);
            return;
        }
        ++loop->retries;
        QTimer::singleShot(retryPause, runContext_, [this, loop, image] {
            if (!isCurrent(loop->token) || autoScrollLoop_ != loop->number) {
                return;
            }
            processAutoFrame(loop, autoScroller_.still(loop->capture).value_or(image));
        });
        return;
    }
    case Disposition::horizontalMotion:
        failAutoCapture(ErrorKind::lowConfidence);
        return;
    case Disposition::outputLimitReached:
        failAutoCapture(ErrorKind::memoryError);
        return;
    }
    finishAutoStep(loop);
}

void ScrollingCaptureService::finishAutoStep(std::shared_ptr<AutoLoop> loop) {
    QTimer::singleShot(boundedPause(config_.autoScroll.interStepDelay), runContext_, [this, loop] {
        ++loop->stepIndex;
        runAutoStep(loop);
    });
}

void ScrollingCaptureService::leaveAutoLoop(std::shared_ptr<AutoLoop> loop) {
    cancelAutoScroll();
    if (!isCancelled_ && loop->session->nextSequenceNumber() > 0) {
        completeAutoCapture();
    }
}

} // namespace lumadex
