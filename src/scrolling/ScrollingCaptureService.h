#pragma once

#include "capture/CaptureOverlayFactory.h"
#include "capture/ResumeGuard.h"
#include "capture/ScrollingCaptureServiceProtocol.h"
#include "scrolling/AutoScroller.h"
#include "scrolling/CaptureSession.h"
#include "scrolling/ScrollingCaptureWindows.h"
#include "scrolling/ScrollingFrameSourceProtocol.h"
#include "scrolling/ScrollingStitchWorkerProtocol.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <memory>

namespace lumadex {

class AppSettingsServiceProtocol;
class ScreenSnapshotProviderProtocol;
class SyntheticScrollService;

// What the scrolling capture works with; the program passes the real ones, tests doubles.
struct ScrollingCaptureServices {
    std::shared_ptr<ScreenSnapshotProviderProtocol> snapshotProvider;
    // The region selection (asked for with confirmation off).
    std::shared_ptr<CaptureOverlayFactory> overlayFactory;
    AppSettingsServiceProtocol* settings = nullptr;
    // Whether the screen may be captured; never prompts.
    std::function<bool()> screenCapturePermission;
    std::shared_ptr<SyntheticScrollService> syntheticScroll;
    // The real ones: makeScrollingStitchWorker and screenFrameSources
    // (scrolling/ScrollingCapturePipeline.h).
    std::function<std::shared_ptr<ScrollingStitchWorkerProtocol>(
        const ScrollingStitchEngineConfig&)>
        makeStitchWorker;
    // A screen stream at `streamRate` frames per second delivering at most `deliveryRate`.
    std::function<std::shared_ptr<ScrollingFrameSourceProtocol>(int streamRate, int deliveryRate)>
        makeFrameSource;
    std::shared_ptr<ScrollingCaptureWindowFactory> windows;
};

// Runs one scrolling capture at a time, from the region choice to the stitched image: the user
// scrolls while a screen stream feeds the stitcher (manual), or the program scrolls step by step
// with synthetic wheel input and stitches one still per step (automatic). Every ending (done,
// cancelled, timed out, failed) answers the start's completion exactly once.
//
// Each run carries a token, advanced by every start, cancel and ending: timers, continuations
// and handlers of a run that is over find a different token and do nothing, so work of an
// earlier capture never acts on the next. The run's timers live on a context object that
// goes away with the run. GUI thread only.
class ScrollingCaptureService : public QObject, public ScrollingCaptureServiceProtocol {
    Q_OBJECT

public:
    static constexpr double minimumRegionSide = 50;
    static constexpr double uncapturedRightEdge = 16;
    static constexpr std::chrono::milliseconds handOverDelay{100};
    static constexpr std::chrono::milliseconds firstFramePoll{50};
    static constexpr int firstFramePolls = 60;
    static constexpr std::chrono::milliseconds retryPause{80};
    static constexpr int matchAttempts = 3;
    static constexpr std::int64_t manualFailureLimit = 5;
    static constexpr int chunksPerStep = 4;
    static constexpr int streamRate = 30;
    static constexpr int deliveryRate = 15;

    ScrollingCaptureService(ScrollingCaptureConfig config, ScrollingCaptureServices services,
                            QObject* parent = nullptr);
    ~ScrollingCaptureService() override;

    // The stitch engine's settings for a capture configuration.
    static ScrollingStitchEngineConfig engineConfig(const ScrollingCaptureConfig& config);
    // The captured part of a selection: its rightmost 16 points are left out, keeping at
    // least 50 points.
    static QRectF captureRect(const QRectF& selected);
    // Why a finished run has no image: memory or disk ran out while rendering, or nothing
    // could be stitched.
    static ScrollingCaptureError missingResultError(const ScrollingStitchSnapshot& snapshot);

    void startScrollingCapture(std::optional<ScrollingCaptureMode> mode,
                               Completion completion) override;
    void stopScrollingCapture(Completion completion) override;
    void cancelScrollingCapture() override;
    void setOnStateChanged(StateObserver observer) override { onStateChanged_ = observer; }

    // 300 s unless changed.
    void setCaptureTimeout(std::chrono::milliseconds timeout) { captureTimeout_ = timeout; }

    // The run's parts, as the region choice, the status window and the loops call them.
    void handleRegionSelection(const RegionCaptureResult& result);
    void beginCapture(const QRectF& selected);
    void startAutoScrolling(const QRectF& selected);
    void completeManualCapture();
    void completeAutoCapture();
    void failManualCapture(const ScrollingCaptureError& error);
    void failAutoCapture(const ScrollingCaptureError& error);
    void handleStreamError(const QString& message);
    void handleCaptureTimeout();
    void handleStitchOutcome(const ScrollingSourceFrame& frame,
                             const ScrollingStitchOutcome& outcome);

    // For the status view and tests.
    std::shared_ptr<CaptureSession> captureSession() const { return session_; }
    ScrollingCaptureMode captureMode() const { return captureMode_; }
    double displayScaleForOutput() const { return displayScaleForOutput_; }
    bool isCancelled() const { return isCancelled_; }
    bool isFinishingCapture() const { return isFinishingCapture_; }
    bool shouldStopCapture() const { return shouldStopCapture_; }
    bool isAutoScrolling() const { return autoScrollLoop_ != 0; }
    bool isSelectingRegion() const { return regionWindow_ != nullptr; }
    ScrollingStatusWindowProtocol* statusWindow() const { return statusWindow_.get(); }
    ScrollingRegionOverlayProtocol* regionOverlay() const { return regionOverlay_.get(); }
    ScrollingFrameSourceProtocol* frameSource() const { return frameSource_.get(); }
    const AutoScroller& autoScroller() const { return autoScroller_; }

private:
    struct AutoLoop;
    using Token = std::uint64_t;

    bool isCurrent(Token token) const { return token == runToken_; }
    // A callback for the run's windows: runs the action while this run is still the current one.
    template <typename Action> std::function<void()> whileCurrent(Action action) {
        QPointer<ScrollingCaptureService> self(this);
        return [self, token = runToken_, action] {
            if (self && self->isCurrent(token)) {
                action(*self);
            }
        };
    }
    bool beginFinishing();
    AutoScroller::Task loopTask(Token token, std::uint64_t loop);
    void reportState();
    void resumeContinuation(Result result);
    void startCaptureTimeout();
    void cancelCaptureTimeout();
    void closeRunWindows();
    void cancelAutoScroll();
    // Clears the source's handlers and drops it; the returned future ends with its stop.
    QFuture<void> detachFrameSource();
    void fail(const ScrollingCaptureError& error);
    CapturedImage resultImage(const QImage& stitched) const;

    void startManualCapture(const QRectF& capture, const QRectF& overlayFrame);
    void awaitFirstFrame(Token token, std::shared_ptr<ScrollingFrameSourceProtocol> source,
                         const QRectF& overlayFrame, int passesLeft);
    void startAutoCapture(const QRectF& selected, const QRectF& capture,
                          const QRectF& overlayFrame);
    void seedAccepted(const QImage& image, const QRectF& selected, const QRectF& overlayFrame);
    void showFrameFeedback(const QImage& image);
    void deliverResult(const ScrollingStitchSnapshot& snapshot);

    void runAutoStep(std::shared_ptr<AutoLoop> loop);
    void processAutoFrame(std::shared_ptr<AutoLoop> loop, QImage image);
    void actOnAutoOutcome(std::shared_ptr<AutoLoop> loop, const QImage& image,
                          const ScrollingStitchOutcome& outcome);
    void finishAutoStep(std::shared_ptr<AutoLoop> loop);
    void leaveAutoLoop(std::shared_ptr<AutoLoop> loop);

    ScrollingCaptureConfig config_;
    ScrollingCaptureServices services_;
    AutoScroller autoScroller_;
    std::shared_ptr<ScrollingStitchWorkerProtocol> stitchWorker_;

    std::shared_ptr<CaptureSession> session_;
    std::unique_ptr<CaptureOverlay> regionWindow_;
    std::unique_ptr<ScrollingStatusWindowProtocol> statusWindow_;
    std::unique_ptr<ScrollingRegionOverlayProtocol> regionOverlay_;
    std::shared_ptr<ScrollingFrameSourceProtocol> frameSource_;
    std::uint64_t autoScrollLoop_ = 0; // the running loop's number; 0 without a loop
    std::uint64_t loopCounter_ = 0;
    bool isFinishingCapture_ = false;
    bool shouldStopCapture_ = false;
    bool isCancelled_ = false;
    ScrollingCaptureMode captureMode_ = ScrollingCaptureMode::automatic;
    double displayScaleForOutput_ = 2.0;
    Completion completion_;
    std::shared_ptr<ResumeGuard> guard_;
    QPointer<QTimer> timeoutTimer_;
    std::chrono::milliseconds captureTimeout_{std::chrono::seconds(300)};
    StateObserver onStateChanged_;
    Token runToken_ = 0;
    // Parent of the run's timers; replaced by every start and ending.
    QPointer<QObject> runContext_;
};

} // namespace lumadex
