// The scrolling capture service with doubles for the stitch worker, the frame source, the
// windows, the stills and the synthetic scrolling: every ending answers the caller once, and
// work of an ended run never acts on the next one.
#include "ScrollingDoubles.h"

#include <gtest/gtest.h>

namespace lumadex::test {
namespace {

using Kind = CaptureSessionState::Kind;
using ErrorKind = ScrollingCaptureError::Kind;
using Disposition = ScrollingStitchDisposition;

class ScrollingServiceTest : public testing::Test {
protected:
    // Short waits so that the automatic loop runs at test speed.
    ScrollingCaptureConfig config{0.2, 100, {0.52, 0.03, 0.01, 0.98, 100, 0.0}};
    std::shared_ptr<FakeSelection> selection = std::make_shared<FakeSelection>();
    std::shared_ptr<FakeStills> stills = std::make_shared<FakeStills>();
    std::shared_ptr<FakeScroll> scroll = std::make_shared<FakeScroll>();
    std::shared_ptr<FakeWorker> worker = std::make_shared<FakeWorker>();
    std::shared_ptr<FakeWindows> windows = std::make_shared<FakeWindows>();
    std::vector<std::shared_ptr<FakeFrameSource>> sources;
    FakeSettings settings;
    bool permitted = true;
    std::unique_ptr<ScrollingCaptureService> service;
    std::vector<ScrollingCaptureServiceProtocol::Result> results;
    std::vector<Kind> states;

    // Streams that fail to start, when the test says so.
    std::optional<FrameSourceStartError> startFailure;

    void make() {
        ScrollingCaptureServices services{
            stills,
            selection,
            &settings,
            [this] { return permitted; },
            scroll,
            [this](const ScrollingStitchEngineConfig&) { return worker; },
            [this](int, int) {
                sources.push_back(std::make_shared<FakeFrameSource>());
                sources.back()->startFailure = startFailure;
                return sources.back();
            },
            windows};
        service = std::make_unique<ScrollingCaptureService>(config, services);
        service->setOnStateChanged(
            [this](const CaptureSessionState& state) { states.push_back(state.kind); });
    }
    void SetUp() override { make(); }

    void start(std::optional<ScrollingCaptureMode> mode) {
        service->startScrollingCapture(
            mode, [this](ScrollingCaptureServiceProtocol::Result r) { results.push_back(r); });
    }
    bool capturing() {
        return service->captureSession() &&
               service->captureSession()->state().kind == Kind::capturing;
    }
    // Chooses the region and waits until the run has started.
    void run(const QRectF& rect) {
        selection->select(rect);
        ASSERT_TRUE(spinUntil([this] { return capturing(); }));
    }
    // An automatic run whose seed still was accepted, waiting for Start.
    void seeded(const QRectF& rect) {
        start(ScrollingCaptureMode::automatic);
        run(rect);
        ASSERT_TRUE(spinUntil([this] { return service->statusWindow() != nullptr; }));
    }
    // A manual run whose first frame has been recorded and whose window is shown.
    void streaming(const QRectF& rect) {
        start(ScrollingCaptureMode::manual);
        run(rect);
        frame(rect.width() - 16, 1);
        ASSERT_TRUE(spinUntil([this] { return windows->log.statusShown == 1; }));
    }
    void frame(double pointWidth, std::int64_t accepted,
               Disposition disposition = Disposition::appended, std::int64_t failures = 0) {
        QImage image(int(pointWidth * 2), 100, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        ScrollingStitchOutcome o = outcome(disposition, 50, accepted);
        o.consecutiveFailureCount = failures;
        ASSERT_TRUE(worker->handler);
        worker->handler({image, {}}, o);
    }
    ScrollingCaptureError error(std::size_t i = 0) const {
        EXPECT_GT(results.size(), i);
        EXPECT_FALSE(results.at(i).has_value());
        return results.at(i).error();
    }
    void stitched(int width, int height) {
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::blue);
        worker->snapshot = {image, 3};
    }
};

TEST_F(ScrollingServiceTest, ASecondStartIsRefusedAndLeavesTheRunningCaptureAlone) {
    start(std::nullopt);
    const auto session = service->captureSession();
    start(std::nullopt);
    EXPECT_EQ(error(), ScrollingCaptureError::systemError("A scrolling capture is already active"));
    EXPECT_EQ(error().message(), "System error: A scrolling capture is already active");
    EXPECT_EQ(service->captureSession(), session);
    EXPECT_EQ(selection->opened, 1);
    EXPECT_EQ(selection->closes, 0);
    EXPECT_FALSE(selection->options.confirmationMode);
}

TEST_F(ScrollingServiceTest, WithoutPermissionNothingOpens) {
    permitted = false;
    start(std::nullopt);
    EXPECT_EQ(error(), ErrorKind::permissionDenied);
    EXPECT_EQ(selection->opened, 0);
    EXPECT_EQ(service->captureSession(), nullptr);
    EXPECT_TRUE(states.empty());
}

TEST_F(ScrollingServiceTest, TheStoredModeDecidesOnlyWhenNoneIsGiven) {
    settings.settings.scrollingCaptureMode = ScrollingCaptureMode::manual;
    start(std::nullopt);
    EXPECT_EQ(service->captureMode(), ScrollingCaptureMode::manual);
    service->cancelScrollingCapture();
    start(ScrollingCaptureMode::automatic);
    EXPECT_EQ(service->captureMode(), ScrollingCaptureMode::automatic);
}

TEST_F(ScrollingServiceTest, EscapeEndsWithCancelledAndANewStartIsAccepted) {
    start(std::nullopt);
    selection->complete(RegionCaptureCancelled{});
    EXPECT_EQ(error(), ErrorKind::cancelled);
    EXPECT_EQ(states, (std::vector<Kind>{Kind::selectingRegion, Kind::cancelled}));
    EXPECT_EQ(selection->closes, 1);
    EXPECT_EQ(service->captureSession(), nullptr);
    start(std::nullopt);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(selection->opened, 2);
}

TEST_F(ScrollingServiceTest, RegionsBelowFiftyPointsAreTooSmall) {
    struct Case {
        QRectF rect;
        bool accepted;
    };
    for (const Case& c : {Case{{0, 0, 49.9, 400}, false}, Case{{0, 0, 400, 49.9}, false},
                          Case{{0, 0, 50, qQNaN()}, false}, Case{{10, 20, 50, 50}, true}}) {
        results.clear();
        start(ScrollingCaptureMode::automatic);
        selection->select(c.rect);
        if (c.accepted) {
            EXPECT_TRUE(spinUntil([this] { return capturing(); })) << c.rect.width();
            EXPECT_TRUE(results.empty());
            // 50 points wide: the capture keeps all 50 rather than dropping the right edge.
            EXPECT_EQ(service->captureSession()->captureRegion(), QRectF(10, 20, 50, 50));
            service->cancelScrollingCapture();
        } else {
            EXPECT_EQ(error(), ErrorKind::regionTooSmall) << c.rect.width();
            EXPECT_EQ(states.back(), Kind::failed);
            EXPECT_EQ(service->captureSession(), nullptr);
        }
    }
}

TEST_F(ScrollingServiceTest, TheCaptureLeavesOutTheRightEdgeOfTheSelection) {
    EXPECT_EQ(ScrollingCaptureService::captureRect({5, 6, 60, 70}), QRectF(5, 6, 50, 70));
    EXPECT_EQ(ScrollingCaptureService::captureRect({5, 6, 200, 70}), QRectF(5, 6, 184, 70));
}

TEST_F(ScrollingServiceTest, ACancelDuringTheRegionChoiceAnswersOnceAndALateSelectionIsIgnored) {
    start(std::nullopt);
    auto late = selection->complete;
    service->cancelScrollingCapture();
    EXPECT_EQ(selection->closes, 1);
    EXPECT_EQ(error(), ErrorKind::cancelled);
    late(selectionOf(QRectF(0, 0, 300, 300)));
    service->cancelScrollingCapture();
    spinFor(150);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(windows->log.overlays, 0);
}

TEST_F(ScrollingServiceTest, TheTimeOutInTheRegionChoiceClosesTheWindowAndAnswersOnce) {
    service->setCaptureTimeout(std::chrono::milliseconds(20));
    start(std::nullopt);
    ASSERT_TRUE(spinUntil([this] { return !results.empty(); }));
    EXPECT_EQ(error(), ErrorKind::captureTimeout);
    EXPECT_EQ(error().message(), "Capture timed out");
    EXPECT_EQ(selection->closes, 1);
    service->cancelScrollingCapture(); // a second ending right after
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(ScrollingServiceTest, AManualRunCompletesAtTheDisplayScale) {
    streaming({100, 200, 200, 300});
    EXPECT_EQ(sources.at(0)->startedWith, QRectF(100, 200, 184, 300));
    EXPECT_EQ(service->displayScaleForOutput(), 2.0);
    stitched(368, 1000);
    const auto complete = service->statusWindow()->onComplete;
    complete();
    complete(); // the button and the Return key
    ASSERT_TRUE(spinUntil([this] { return !results.empty(); }));
    spinFor(50);
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0].has_value()) << qPrintable(results[0].error().message());
    EXPECT_EQ(results[0]->pointSize(), QSizeF(184, 500));
    EXPECT_EQ(results[0]->captureRect, QRectF(100, 200, 184, 300));
    EXPECT_EQ(states, (std::vector<Kind>{Kind::selectingRegion, Kind::capturing, Kind::stitching,
                                         Kind::completed}));
    EXPECT_EQ(worker->finishes, 1);
    EXPECT_EQ(sources[0]->stops, 1);
    EXPECT_EQ(windows->log.statusClosed, 1);
    EXPECT_EQ(windows->log.overlaysClosed, 1);
    EXPECT_EQ(service->captureSession(), nullptr);
}

TEST_F(ScrollingServiceTest, AManualRunWithoutAnImageSaysWhy) {
    struct Case {
        bool storageExhausted;
        ErrorKind expected;
    };
    for (const Case& c :
         {Case{true, ErrorKind::memoryError}, Case{false, ErrorKind::stitchingFailed}}) {
        results.clear();
        streaming({0, 0, 300, 300});
        worker->snapshot = {std::nullopt, 3};
        worker->snapshot.storageExhausted = c.storageExhausted;
        service->statusWindow()->onComplete();
        ASSERT_TRUE(spinUntil([this] { return !results.empty(); }));
        EXPECT_EQ(error(), c.expected);
    }
}

TEST_F(ScrollingServiceTest, AManualRunFailsOnTheFifthUnmatchedFrameInARow) {
    streaming({0, 0, 300, 300});
    for (int failures = 1; failures <= 4; ++failures) {
        frame(284, 1, Disposition::matchFailed, failures);
    }
    EXPECT_TRUE(results.empty());
    frame(284, 1, Disposition::matchFailed, 5);
    EXPECT_EQ(error(), ErrorKind::lowConfidence);
    EXPECT_EQ(sources[0]->stops, 1);
    EXPECT_EQ(windows->log.statusClosed, 1);
}

TEST_F(ScrollingServiceTest, AManualRunCompletesByItselfAtTheFrameLimit) {
    config.maxFrameCount = 3;
    make();
    stitched(568, 900);
    streaming({0, 0, 300, 300});
    frame(284, 2);
    EXPECT_TRUE(results.empty());
    frame(284, 3);
    ASSERT_TRUE(spinUntil([this] { return !results.empty(); }));
    EXPECT_TRUE(results[0].has_value());
}

TEST_F(ScrollingServiceTest, AStreamErrorDuringTheCompletionIsNotReported) {
    streaming({0, 0, 300, 300});
    const auto reportError = sources[0]->errorHandler; // already on its way
    worker->holdFinish = true;
    stitched(568, 900);
    service->statusWindow()->onComplete();
    reportError("display went away");
    service->handleCaptureTimeout(); // a time-out racing the completion stands back too
    ASSERT_TRUE(spinUntil([this] { return worker->pendingFinish.has_value(); }));
    spinFor(50);
    EXPECT_TRUE(results.empty());
    worker->releaseFinish();
    ASSERT_TRUE(spinUntil([this] { return !results.empty(); }));
    spinFor(50);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].has_value());
}

TEST_F(ScrollingServiceTest, AStreamErrorDuringTheRunFailsIt) {
    streaming({0, 0, 300, 300});
    sources[0]->errorHandler("display went away");
    ASSERT_TRUE(spinUntil([this] { return !results.empty(); }));
    EXPECT_EQ(error().message(), "System error: Screen capture stream stopped: display went away");
}

TEST_F(ScrollingServiceTest, ACancelDuringTheCompletionWinsAndTheCompletionResumesNobody) {
    streaming({0, 0, 300, 300});
    worker->holdFinish = true;
    service->statusWindow()->onComplete();
    ASSERT_TRUE(spinUntil([this] { return worker->pendingFinish.has_value(); }));
    service->cancelScrollingCapture();
    EXPECT_EQ(error(), ErrorKind::cancelled);
    start(ScrollingCaptureMode::manual); // the next capture, choosing its region
    const auto next = service->captureSession();
    worker->releaseFinish();
    spinFor(50);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(service->captureSession(), next);
    EXPECT_EQ(next->state().kind, Kind::selectingRegion);
}

TEST_F(ScrollingServiceTest, TheStoppedSourceIsReleasedOnTheGuiThreadWhereverItsStopEnds) {
    streaming({0, 0, 400, 300});
    auto destroyedOn = std::make_shared<QThread*>(nullptr);
    sources.back()->stopsOnAnotherThread = true;
    sources.back()->destroyedOn = destroyedOn;
    sources.clear(); // the service holds the only reference
    service->cancelScrollingCapture();
    ASSERT_TRUE(spinUntil([&] { return *destroyedOn != nullptr; }));
    EXPECT_EQ(*destroyedOn, QThread::currentThread());
}

TEST_F(ScrollingServiceTest, AStreamThatCannotStartFailsTheRunUnlessItWasCancelled) {
    const auto makeFailing = [this](bool cancelled) {
        startFailure = FrameSourceStartError{cancelled, "no display"};
        make();
    };
    makeFailing(false);
    start(ScrollingCaptureMode::manual);
    selection->select({0, 0, 300, 300});
    ASSERT_TRUE(spinUntil([this] { return !results.empty(); }));
    EXPECT_EQ(error().message(), "System error: no display");

    results.clear();
    makeFailing(true);
    start(ScrollingCaptureMode::manual);
    selection->select({0, 0, 300, 300});
    spinFor(200);
    EXPECT_TRUE(results.empty());
    service->cancelScrollingCapture();
}

TEST_F(ScrollingServiceTest, AutomaticStartWithoutSyntheticInputIsRefused) {
    seeded({0, 0, 300, 600});
    scroll->available = false;
    service->statusWindow()->onStart();
    EXPECT_EQ(error(), ErrorKind::accessibilityPermissionDenied);
    EXPECT_EQ(windows->log.statusClosed, 1);
    EXPECT_EQ(windows->log.overlaysClosed, 1);
    EXPECT_TRUE(scroll->chunks.empty());
}

TEST_F(ScrollingServiceTest, AutomaticCompleteBeforeStartCompletesAtOnceWithTheSeed) {
    stitched(284, 600);
    seeded({0, 0, 300, 600});
    service->statusWindow()->onComplete();
    ASSERT_TRUE(spinUntil([this] { return !results.empty(); }, 1000));
    ASSERT_TRUE(results[0].has_value());
    EXPECT_EQ(results[0]->pointSize(), QSizeF(284, 600));
    EXPECT_TRUE(scroll->chunks.empty());
    EXPECT_EQ(worker->processed.size(), 1u);
}

TEST_F(ScrollingServiceTest, TheAutomaticLoopAdaptsItsStepAndCompletesAtTheBottom) {
    stitched(284, 2000);
    worker->script = {outcome(Disposition::seeded, 600, 1), outcome(Disposition::appended, 200, 2)};
    ScrollingStitchOutcome bottom = outcome(Disposition::duplicate, 0, 2);
    bottom.reachedBottom = true;
    worker->script.push_back(bottom);
    seeded({0, 0, 300, 600});
    service->statusWindow()->onStart();
    service->statusWindow()->onStart(); // pressed twice: one loop
    ASSERT_TRUE(spinUntil([this] { return !results.empty(); }));
    ASSERT_TRUE(results[0].has_value());
    // 312 in four chunks, then 312 x 1.35 after a move of 200.
    EXPECT_EQ(scroll->chunks, (std::vector<int>{78, 78, 78, 78, 106, 105, 105, 105}));
    EXPECT_EQ(scroll->shifts, (std::vector<double>{200}));
    EXPECT_EQ(scroll->ends, 1); // the pointer went back
    EXPECT_EQ(worker->processed.size(), 3u);
    EXPECT_EQ(worker->processed[1].metadata.sequenceNumber, 1);
    EXPECT_EQ(states.back(), Kind::completed);
}

TEST_F(ScrollingServiceTest, AStepIsTriedThreeTimesBeforeAFailedMatchEndsTheRun) {
    worker->script = {outcome(Disposition::seeded, 600, 1), outcome(Disposition::matchFailed),
                      outcome(Disposition::discontinuity),  outcome(Disposition::appended, 300, 2),
                      outcome(Disposition::matchFailed),    outcome(Disposition::matchFailed),
                      outcome(Disposition::matchFailed)};
    seeded({0, 0, 300, 600});
    service->statusWindow()->onStart();
    ASSERT_TRUE(spinUntil([this] { return !results.empty(); }));
    EXPECT_EQ(error(), ErrorKind::lowConfidence);
    EXPECT_EQ(worker->processed.size(), 7u);
    spinFor(100);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(worker->processed.size(), 7u);
}

TEST_F(ScrollingServiceTest, AutomaticOutcomesThatEndTheRun) {
    struct Case {
        std::optional<ScrollingStitchOutcome> stepOutcome;
        ErrorKind expected;
    };
    for (const Case& c : {Case{outcome(Disposition::horizontalMotion), ErrorKind::lowConfidence},
                          Case{outcome(Disposition::outputLimitReached), ErrorKind::memoryError},
                          Case{std::nullopt, ErrorKind::stitchingFailed}}) {
        results.clear();
        worker->script = {outcome(Disposition::seeded, 600, 1), c.stepOutcome};
        seeded({0, 0, 300, 600});
        service->statusWindow()->onStart();
        ASSERT_TRUE(spinUntil([this] { return !results.empty(); }));
        EXPECT_EQ(error(), c.expected);
    }
}

TEST_F(ScrollingServiceTest, TheSeedMustBeAppended) {
    struct Case {
        std::optional<ScrollingStitchOutcome> seed;
        ErrorKind expected;
    };
    for (const Case& c : {Case{outcome(Disposition::outputLimitReached), ErrorKind::memoryError},
                          Case{outcome(Disposition::noMotion), ErrorKind::stitchingFailed},
                          Case{std::nullopt, ErrorKind::stitchingFailed}}) {
        results.clear();
        worker->script = {c.seed};
        start(ScrollingCaptureMode::automatic);
        selection->select({0, 0, 300, 600});
        ASSERT_TRUE(spinUntil([this] { return !results.empty(); }));
        EXPECT_EQ(error(), c.expected);
        EXPECT_EQ(windows->log.statusWindows, 0);
    }
}

TEST_F(ScrollingServiceTest, AStaleLoopOfACancelledRunDoesNotTouchTheNextRun) {
    seeded({0, 0, 300, 600});
    service->statusWindow()->onStart();
    ASSERT_TRUE(spinUntil([this] { return !scroll->chunks.empty(); }));
    service->cancelScrollingCapture(); // the scroller's chunk and settle timers are pending
    const std::size_t chunksAtCancel = scroll->chunks.size();
    EXPECT_EQ(scroll->ends, 1);

    seeded({0, 0, 300, 600});
    const auto next = service->captureSession();
    spinFor(300);
    EXPECT_EQ(scroll->chunks.size(), chunksAtCancel);
    EXPECT_EQ(worker->processed.size(), 2u); // the two seeds, nothing of the old loop
    EXPECT_EQ(next->frames().size(), 1u);
    EXPECT_EQ(next->state().kind, Kind::capturing);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_FALSE(service->isAutoScrolling());
}

TEST_F(ScrollingServiceTest, StopWithoutASessionOrWithoutFramesIsRefused) {
    std::vector<ScrollingCaptureServiceProtocol::Result> stops;
    const auto keep = [&](ScrollingCaptureServiceProtocol::Result r) { stops.push_back(r); };
    service->stopScrollingCapture(keep);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].error().message(), "System error: No active capture session");

    start(ScrollingCaptureMode::manual);
    run({0, 0, 300, 300});
    service->stopScrollingCapture(keep);
    ASSERT_TRUE(spinUntil([&] { return stops.size() == 2; }));
    EXPECT_EQ(stops[1].error(), ErrorKind::insufficientFrames);
    EXPECT_EQ(service->captureSession()->state().kind, Kind::capturing);
    EXPECT_TRUE(results.empty()); // the stop answers only its own caller
}

} // namespace
} // namespace lumadex::test
