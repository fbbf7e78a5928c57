#include "scrolling/ScrollingCaptureService.h"

#include "model/AppSettingsServiceProtocol.h"
#include "model/Picture.h"
#include "platform/SyntheticScrollService.h"

#include <QCoreApplication>
#include <QDateTime>

namespace lumadex {

using Kind = CaptureSessionState::Kind;
using ErrorKind = ScrollingCaptureError::Kind;

ScrollingCaptureService::ScrollingCaptureService(ScrollingCaptureConfig config,
                                                 ScrollingCaptureServices services, QObject* parent)
    : QObject(parent), config_(config), services_(std::move(services)),
      autoScroller_(config.autoScroll, services_.syntheticScroll, services_.snapshotProvider),
      stitchWorker_(services_.makeStitchWorker(engineConfig(config))) {}

ScrollingCaptureService::~ScrollingCaptureService() {
    cancelCaptureTimeout();
    if (regionWindow_) {
        regionWindow_->close();
    }
    closeRunWindows();
}

ScrollingStitchEngineConfig
ScrollingCaptureService::engineConfig(const ScrollingCaptureConfig& config) {
    return {config.minOverlapRatio, 0.999, 2, 3, 18, 14, 64, true, 1'500'000'000, 64LL << 20};
}

ScrollingCaptureError
ScrollingCaptureService::missingResultError(const ScrollingStitchSnapshot& snapshot) {
    return snapshot.storageExhausted ? ErrorKind::memoryError : ErrorKind::stitchingFailed;
}

QRectF ScrollingCaptureService::captureRect(const QRectF& selected) {
    return {selected.x(), selected.y(),
            std::max(selected.width() - uncapturedRightEdge, minimumRegionSide), selected.height()};
}

void ScrollingCaptureService::reportState() {
    if (session_ && onStateChanged_) {
        onStateChanged_(session_->state());
    }
}

void ScrollingCaptureService::startScrollingCapture(std::optional<ScrollingCaptureMode> mode,
                                                    Completion completion) {
    if (session_ || completion_) {
        completion(std::unexpected(
            ScrollingCaptureError::systemError("A scrolling capture is already active")));
        return;
    }
    if (!services_.screenCapturePermission()) {
        completion(std::unexpected(ErrorKind::permissionDenied));
        return;
    }
    const AppSettings settings = services_.settings->loadSettings();
    captureMode_ = mode.value_or(settings.scrollingCaptureMode);
    isCancelled_ = false;
    shouldStopCapture_ = false;
    stitchWorker_->reset();

    ++runToken_;
    if (runContext_) {
        runContext_->deleteLater();
    }
    runContext_ = new QObject(this);
    session_ = std::make_shared<CaptureSession>(config_);
    session_->setState(Kind::selectingRegion);
    reportState();

    guard_ = std::make_shared<ResumeGuard>();
    completion_ = std::move(completion);
    startCaptureTimeout();
    const Token token = runToken_;
    QPointer<ScrollingCaptureService> self(this);
    const RegionCaptureOptions options{false, settings.snapToWindowInRegionCapture,
                                       settings.showMagnifierInRegionCapture};
    regionWindow_ = services_.overlayFactory->beginRegionSelection(
        options, [self, token](const RegionCaptureResult& result) {
            if (self && self->isCurrent(token)) {
                self->handleRegionSelection(result);
            }
        });
}

void ScrollingCaptureService::handleRegionSelection(const RegionCaptureResult& result) {
    if (auto window = std::move(regionWindow_)) {
        window->close();
    }
    const auto* selection = std::get_if<RegionCaptureSuccess>(&result);
    if (isCancelled_ || selection == nullptr) {
        if (session_) {
            session_->cancel();
            reportState();
        }
        session_.reset();
        resumeContinuation(std::unexpected(ErrorKind::cancelled));
        return;
    }
    const QRectF rect = selection->rect;
    if (!(rect.width() >= minimumRegionSide) || !(rect.height() >= minimumRegionSide)) {
        fail(ErrorKind::regionTooSmall);
        return;
    }
    // The hand-over waits until the selection window has left the screen.
    const Token token = runToken_;
    QTimer::singleShot(handOverDelay, runContext_, [this, token, rect] {
        if (isCurrent(token)) {
            beginCapture(rect);
        }
    });
}

void ScrollingCaptureService::startCaptureTimeout() {
    cancelCaptureTimeout();
    auto* timer = new QTimer(runContext_);
    timer->setSingleShot(true);
    const Token token = runToken_;
    connect(timer, &QTimer::timeout, this, [this, token] {
        if (isCurrent(token)) {
            handleCaptureTimeout();
        }
    });
    timeoutTimer_ = timer;
    timer->start(captureTimeout_);
}

void ScrollingCaptureService::cancelCaptureTimeout() {
    if (timeoutTimer_) {
        timeoutTimer_->stop();
        timeoutTimer_->deleteLater();
    }
    timeoutTimer_.clear();
}

void ScrollingCaptureService::resumeContinuation(Result result) {
    if (!guard_ || !guard_->claim()) {
        return;
    }
    cancelCaptureTimeout();
    // The run is over: whatever of it is still pending finds another token, and its timers go
    // with its context. Cleared before the call, which may start the next capture.
    ++runToken_;
    if (runContext_) {
        runContext_->deleteLater();
    }
    runContext_ = new QObject(this);
    Completion completion = std::move(completion_);
    completion_ = nullptr;
    guard_.reset();
    if (completion) {
        completion(std::move(result));
    }
}

void ScrollingCaptureService::closeRunWindows() {
    if (auto window = std::move(statusWindow_)) {
        window->close();
    }
    if (auto overlay = std::move(regionOverlay_)) {
        overlay->close();
    }
}

void ScrollingCaptureService::cancelAutoScroll() {
    if (autoScrollLoop_ != 0) {
        // The pointer goes back to where the user left it.
        services_.syntheticScroll->endScrolling();
    }
    autoScrollLoop_ = 0;
}

QFuture<void> ScrollingCaptureService::detachFrameSource() {
    std::shared_ptr<ScrollingFrameSourceProtocol> source = std::move(frameSource_);
    frameSource_.reset();
    if (!source) {
        return QtFuture::makeReadyFuture();
    }
    source->setFrameHandler(nullptr);
    source->setErrorHandler(nullptr);
    // The source is kept until its stop has ended.
    // Released on the GUI thread: the source cannot end its own thread from that thread.
    return source->stop().then(QCoreApplication::instance(), [source] {});
}

CapturedImage ScrollingCaptureService::resultImage(const QImage& stitched) const {
    const double scale = displayScaleForOutput_ > 0 ? displayScaleForOutput_ : 1.0;
    QImage pixels = stitched;
    pixels.setDevicePixelRatio(scale);
    return {Picture::fromScaledImage(pixels), session_ ? session_->captureRegion() : QRectF(),
            QDateTime::currentDateTime()};
}

void ScrollingCaptureService::stopScrollingCapture(Completion completion) {
    if (!session_) {
        completion(
            std::unexpected(ScrollingCaptureError::systemError("No active capture session")));
        return;
    }
    cancelCaptureTimeout();
    closeRunWindows();
    shouldStopCapture_ = true;
    cancelAutoScroll();
    const Token token = runToken_;
    auto answer = std::make_shared<Completion>(std::move(completion));
    const auto superseded = [answer] { (*answer)(std::unexpected(ErrorKind::cancelled)); };
    detachFrameSource().then(this, [this, token, answer, superseded] {
        if (!isCurrent(token) || !session_) {
            superseded();
            return;
        }
        if (session_->nextSequenceNumber() < 1) {
            (*answer)(std::unexpected(ErrorKind::insufficientFrames));
            return;
        }
        if (session_->state().kind == Kind::capturing) {
            session_->setState(Kind::stitching);
        }
        reportState();
        stitchWorker_->finish().then(
            this, [this, token, answer, superseded](const ScrollingStitchSnapshot& snapshot) {
                if (!isCurrent(token) || !session_) {
                    superseded();
                    return;
                }
                if (isCancelled_) {
                    session_->setState(CaptureSessionState::failed(ErrorKind::cancelled));
                    reportState();
                    (*answer)(std::unexpected(ErrorKind::cancelled));
                    return;
                }
                if (snapshot.acceptedFrameCount >= 1 && snapshot.image) {
                    CapturedImage image = resultImage(*snapshot.image);
                    if (session_->state().kind == Kind::stitching) {
                        session_->setState(Kind::completed);
                    }
                    reportState();
                    (*answer)(std::move(image));
                    return;
                }
                const ScrollingCaptureError error = missingResultError(snapshot);
                session_->setState(CaptureSessionState::failed(error));
                reportState();
                (*answer)(std::unexpected(error));
            });
    });
}

void ScrollingCaptureService::cancelScrollingCapture() {
    isCancelled_ = true;
    shouldStopCapture_ = true;
    cancelCaptureTimeout();
    isFinishingCapture_ = false;
    cancelAutoScroll();
    stitchWorker_->reset();
    detachFrameSource(); // not awaited: a cancel returns at once
    if (auto window = std::move(regionWindow_)) {
        window->close();
    }
    closeRunWindows();
    // Nothing of the cancelled run may act from here on, also before the caller is answered.
    ++runToken_;
    if (session_) {
        session_->cancel();
        reportState();
    }
    session_.reset();
    resumeContinuation(std::unexpected(ErrorKind::cancelled));
}

void ScrollingCaptureService::handleCaptureTimeout() {
    if (!completion_ || isFinishingCapture_) {
        return;
    }
    isCancelled_ = true;
    shouldStopCapture_ = true;
    cancelAutoScroll();
    stitchWorker_->reset();
    detachFrameSource();
    if (auto window = std::move(regionWindow_)) {
        window->close();
    }
    fail(ErrorKind::captureTimeout);
}

// The common end of a failure: the session fails with the error, the windows close, the caller
// gets the error and the session is dropped.
void ScrollingCaptureService::fail(const ScrollingCaptureError& error) {
    if (session_) {
        session_->setState(CaptureSessionState::failed(error));
        reportState();
    }
    closeRunWindows();
    session_.reset();
    resumeContinuation(std::unexpected(error));
}

} // namespace lumadex
