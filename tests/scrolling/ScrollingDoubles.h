#pragma once

#include "capture/CaptureOverlayFactory.h"
#include "capture/ScreenSnapshotProviderProtocol.h"
#include "model/AppSettingsServiceProtocol.h"
#include "platform/SyntheticScrollService.h"
#include "scrolling/ScrollingCaptureService.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPromise>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>
#include <deque>
#include <vector>

namespace lumadex::test {

// A region choice with just its rectangle, as the scrolling service needs it.
inline RegionCaptureSuccess selectionOf(const QRectF& rect) {
    RegionCaptureSuccess success;
    success.rect = rect;
    return success;
}

// Turns the event loop until the condition holds or two seconds pass.
inline bool spinUntil(const std::function<bool()>& condition, int milliseconds = 2000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Turns the event loop for a while, for things that must not happen.
inline void spinFor(int milliseconds) {
    spinUntil([] { return false; }, milliseconds);
}

inline ScrollingStitchOutcome outcome(ScrollingStitchDisposition disposition,
                                      std::int64_t added = 0, std::int64_t accepted = 0) {
    ScrollingStitchOutcome o;
    o.disposition = disposition;
    o.appended = disposition == ScrollingStitchDisposition::seeded ||
                 disposition == ScrollingStitchDisposition::appended;
    o.addedHeightPixels = added;
    o.acceptedFrameCount = accepted;
    return o;
}

// Answers process() from a script (appended outcomes once it runs out) and finish() with a
// snapshot, at once or when the test releases it.
struct FakeWorker final : ScrollingStitchWorkerProtocol {
    OutcomeHandler handler;
    std::deque<std::optional<ScrollingStitchOutcome>> script;
    std::vector<ScrollingSourceFrame> processed;
    int runs = 0;
    int resets = 0;
    int finishes = 0;
    bool holdFinish = false;
    std::optional<QPromise<ScrollingStitchSnapshot>> pendingFinish;
    ScrollingStitchSnapshot snapshot;

    void beginRun(OutcomeHandler h) override {
        ++runs;
        handler = std::move(h);
    }
    void submit(const ScrollingSourceFrame&) override {}
    QFuture<std::optional<ScrollingStitchOutcome>>
    process(const ScrollingSourceFrame& frame) override {
        processed.push_back(frame);
        std::optional<ScrollingStitchOutcome> answer;
        if (script.empty()) {
            answer = outcome(ScrollingStitchDisposition::appended, 100, processed.size());
        } else {
            answer = script.front();
            script.pop_front();
        }
        return QtFuture::makeReadyFuture(answer);
    }
    void reset() override {
        ++resets;
        handler = nullptr;
    }
    QFuture<ScrollingStitchSnapshot> finish() override {
        ++finishes;
        if (!holdFinish) {
            return QtFuture::makeReadyFuture(snapshot);
        }
        pendingFinish.emplace();
        pendingFinish->start();
        return pendingFinish->future();
    }
    void releaseFinish() {
        pendingFinish->addResult(snapshot);
        pendingFinish->finish();
    }
};

struct FakeFrameSource final : ScrollingFrameSourceProtocol {
    FrameHandler frameHandler;
    ErrorHandler errorHandler;
    std::optional<QRectF> startedWith;
    std::optional<FrameSourceStartError> startFailure;
    int stops = 0;
    // When set, stop ends on a pool thread, as the real source's ends on its stream thread.
    bool stopsOnAnotherThread = false;
    // Where the source was destroyed, when the test asks.
    std::shared_ptr<QThread*> destroyedOn;

    ~FakeFrameSource() override {
        if (destroyedOn) {
            *destroyedOn = QThread::currentThread();
        }
    }

    void setFrameHandler(FrameHandler h) override { frameHandler = std::move(h); }
    void setErrorHandler(ErrorHandler h) override { errorHandler = std::move(h); }
    QFuture<std::expected<void, FrameSourceStartError>> start(const QRectF& region) override {
        startedWith = region;
        std::expected<void, FrameSourceStartError> answer;
        if (startFailure) {
            answer = std::unexpected(*startFailure);
        }
        return QtFuture::makeReadyFuture(answer);
    }
    QFuture<void> stop() override {
        ++stops;
        if (stopsOnAnotherThread) {
            return QtConcurrent::run([] { QThread::msleep(20); });
        }
        return QtFuture::makeReadyFuture();
    }
};

// What the run's windows went through; they outlive the windows themselves.
struct WindowLog {
    int statusWindows = 0;
    int statusShown = 0;
    int statusClosed = 0;
    int overlays = 0;
    int overlaysClosed = 0;
    int flashes = 0;
};

struct FakeStatusWindow final : ScrollingStatusWindowProtocol {
    WindowLog* log;
    explicit FakeStatusWindow(WindowLog* l) : log(l) {}
    void refreshContent() override {}
    void show(const QRectF&) override { ++log->statusShown; }
    void close() override { ++log->statusClosed; }
    QImage thumbnail(const QImage& image) const override { return image; }
};

struct FakeRegionOverlay final : ScrollingRegionOverlayProtocol {
    WindowLog* log;
    explicit FakeRegionOverlay(WindowLog* l) : log(l) {}
    void showAnimated() override {}
    void flash() override { ++log->flashes; }
    void close() override { ++log->overlaysClosed; }
};

struct FakeWindows final : ScrollingCaptureWindowFactory {
    WindowLog log;
    std::unique_ptr<ScrollingStatusWindowProtocol>
    makeStatusWindow(std::shared_ptr<CaptureSession>) override {
        ++log.statusWindows;
        return std::make_unique<FakeStatusWindow>(&log);
    }
    std::unique_ptr<ScrollingRegionOverlayProtocol> makeRegionOverlay(const QRectF&) override {
        ++log.overlays;
        return std::make_unique<FakeRegionOverlay>(&log);
    }
};

struct SelectionWindow final : CaptureOverlay {
    int* closes;
    explicit SelectionWindow(int* c) : closes(c) {}
    void close() override { ++*closes; }
};

// Records each region selection and lets the test answer it.
struct FakeSelection final : CaptureOverlayFactory {
    std::function<void(const RegionCaptureResult&)> complete;
    RegionCaptureOptions options;
    int opened = 0;
    int closes = 0;

    std::unique_ptr<CaptureOverlay>
    beginRegionSelection(const RegionCaptureOptions& o,
                         std::function<void(const RegionCaptureResult&)> completion) override {
        ++opened;
        options = o;
        complete = std::move(completion);
        return std::make_unique<SelectionWindow>(&closes);
    }
    std::unique_ptr<CaptureOverlay>
    beginWindowPick(std::function<void(const WindowCaptureResult&)>) override {
        return nullptr;
    }
    void select(const QRectF& rect) { complete(selectionOf(rect)); }
};

// Stills of `scale` pixels per point, all alike unless the test says otherwise.
struct FakeStills final : ScreenSnapshotProviderProtocol {
    double scale = 1;
    bool fail = false;
    int taken = 0;
    std::expected<QImage, CaptureError> captureRegion(const QRectF& rect) override {
        ++taken;
        if (fail) {
            return std::unexpected(CaptureError(CaptureError::Kind::invalidRegion));
        }
        QImage image((rect.size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::gray);
        image.setDevicePixelRatio(scale);
        return image;
    }
    std::expected<QImage, CaptureError> captureWindow(const WindowInfo&, double) override {
        return std::unexpected(CaptureError(CaptureError::Kind::windowNotFound));
    }
    std::expected<QImage, CaptureError> captureDisplay(const ScreenDisplay&) override {
        return std::unexpected(CaptureError(CaptureError::Kind::invalidRegion));
    }
    double displayInfo(const QRectF&) const override { return scale; }
};

// Remembers the pixels asked for, one entry per chunk.
struct FakeScroll final : SyntheticScrollService {
    bool available = true;
    std::vector<int> chunks;
    std::vector<double> shifts;
    int ends = 0;
    bool isAvailable() override { return available; }
    void scrollDown(const QPointF&, int pixels) override { chunks.push_back(pixels); }
    void beginStep() override {}
    void reportMeasuredShift(double pixels) override { shifts.push_back(pixels); }
    void endScrolling() override { ++ends; }
};

struct FakeSettings final : AppSettingsServiceProtocol {
    AppSettings settings;
    AppSettings loadSettings() override { return settings; }
    void saveSettings(const AppSettings& value) override { settings = value; }
};

} // namespace lumadex::test
