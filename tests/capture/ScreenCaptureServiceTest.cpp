// The screen capture service's one-shot wait: whichever of result, time-out and live capture
// comes first ends the capture, exactly once.
#include "capture/ScreenCaptureService.h"
#include "CaptureRoadDoubles.h"

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

using namespace std::chrono_literals;
using test::FakeOverlayFactory;
using test::FakeProvider;
using test::FakeSettings;
using Result = std::expected<RegionCaptureOutcome, CaptureError>;

struct ServiceFixture {
    std::shared_ptr<FakeOverlayFactory> overlays = std::make_shared<FakeOverlayFactory>();
    std::shared_ptr<FakeProvider> provider = std::make_shared<FakeProvider>();
    FakeSettings settings;
    bool permitted = true;
    ScreenCaptureService service{provider, overlays, settings, [this] { return permitted; }};
    std::vector<Result> results;

    ServiceFixture() { provider->factory = overlays.get(); }
    void start() {
        service.startRegionCapture([this](Result result) { results.push_back(std::move(result)); });
    }
    QImage selectionImage() const {
        QImage image(40, 20, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::blue);
        return image;
    }
};

CaptureError::Kind errorOf(const Result& result) {
    return result.error().kind();
}

TEST(ScreenCaptureService, ResultFirstEndsTheCaptureOnceAndALaterTimeOutDoesNothing) {
    ServiceFixture f;
    f.service.setCaptureTimeout(50ms);
    f.start();
    RegionCaptureSuccess selection{
        QRectF(10, 10, 40, 20), f.selectionImage(), {}, CaptureAction::copy, AnnotationTool::arrow};
    f.overlays->regionCompletion(selection);
    ASSERT_EQ(f.results.size(), 1u);
    ASSERT_TRUE(f.results[0].has_value());
    EXPECT_EQ(f.results[0]->action, CaptureAction::copy);
    EXPECT_EQ(f.results[0]->initialTool, AnnotationTool::arrow);
    EXPECT_EQ(f.results[0]->capturedImage.captureRect, QRectF(10, 10, 40, 20));
    EXPECT_TRUE(f.overlays->overlayClosed);
    EXPECT_TRUE(f.provider->overlayClosedAtCapture.empty()) << "no live capture was needed";
    QTest::qWait(150);
    f.overlays->regionCompletion(RegionCaptureCancelled{}); // a late second report
    EXPECT_EQ(f.results.size(), 1u);
    EXPECT_FALSE(f.service.hasRunningCapture());
}

TEST(ScreenCaptureService, TimeOutFirstClosesTheWindowAndALaterResultChangesNothing) {
    ServiceFixture f;
    f.service.setCaptureTimeout(30ms);
    f.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.results.empty(); }, 2000));
    EXPECT_EQ(errorOf(f.results[0]), CaptureError::Kind::captureTimeout);
    EXPECT_TRUE(f.overlays->overlayClosed);
    f.overlays->regionCompletion(
        RegionCaptureSuccess{QRectF(0, 0, 10, 10), f.selectionImage(), {}, {}, {}});
    QTest::qWait(150);
    EXPECT_EQ(f.results.size(), 1u);
}

// A user still choosing (the window on screen, the toolbar beside the selection) keeps the
// capture past the time-out; a window that has gone without a result still ends it.
TEST(ScreenCaptureService, TheWaitLastsWhileTheWindowIsOnScreen) {
    for (const bool windowPick : {false, true}) {
        SCOPED_TRACE(windowPick ? "window pick" : "region selection");
        ServiceFixture f;
        f.service.setCaptureTimeout(30ms);
        f.overlays->overlayOnScreen = true;
        if (windowPick) {
            f.service.startWindowCapture([&f](std::expected<CapturedImage, CaptureError> result) {
                f.results.push_back(result ? Result(RegionCaptureOutcome{*result, {}, {}, {}})
                                           : Result(std::unexpected(result.error())));
            });
        } else {
            f.start();
        }
        QTest::qWait(300); // ten time-outs
        EXPECT_TRUE(f.results.empty());
        EXPECT_FALSE(f.overlays->overlayClosed);
        EXPECT_TRUE(f.service.hasRunningCapture());

        f.overlays->overlayOnScreen = false; // gone without reporting
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f.results.empty(); }, 2000));
        EXPECT_EQ(errorOf(f.results[0]), CaptureError::Kind::captureTimeout);
        EXPECT_TRUE(f.overlays->overlayClosed);
    }
}

TEST(ScreenCaptureService, EveryReArmReusesOneTimer) {
    ServiceFixture f;
    f.service.setCaptureTimeout(30ms);
    f.overlays->overlayOnScreen = true;
    f.start();
    const auto timers = f.service.findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(timers.size(), 1);
    const QPointer<QTimer> timer = timers[0];
    QTest::qWait(300); // ten re-arms
    EXPECT_FALSE(timer.isNull());
    EXPECT_EQ(f.service.findChildren<QTimer*>(Qt::FindDirectChildrenOnly), timers);

    f.overlays->overlayOnScreen = false;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.results.empty(); }, 2000));
    EXPECT_EQ(errorOf(f.results[0]), CaptureError::Kind::captureTimeout);
    EXPECT_FALSE(timer.isNull());
}

TEST(ScreenCaptureService, AResultAfterALongWaitOnScreenIsTaken) {
    ServiceFixture f;
    f.service.setCaptureTimeout(30ms);
    f.overlays->overlayOnScreen = true;
    f.start();
    QTest::qWait(200);
    f.overlays->regionCompletion(RegionCaptureSuccess{
        QRectF(10, 10, 40, 20), f.selectionImage(), {}, CaptureAction::save, {}});
    ASSERT_EQ(f.results.size(), 1u);
    ASSERT_TRUE(f.results[0].has_value());
    EXPECT_EQ(f.results[0]->action, CaptureAction::save);
}

TEST(ScreenCaptureService, AStaleTimeOutNeverEndsANewerCapture) {
    ServiceFixture f;
    f.start();
    const QUuid firstID = *f.service.currentCaptureID();
    f.overlays->regionCompletion(RegionCaptureCancelled{});
    ASSERT_EQ(f.results.size(), 1u);
    f.start();
    ASSERT_TRUE(f.service.currentCaptureID().has_value());
    f.service.handleTimeout(firstID); // the first capture's time-out step, arriving late
    EXPECT_EQ(f.results.size(), 1u);
    EXPECT_TRUE(f.service.hasRunningCapture());
    EXPECT_FALSE(f.overlays->overlayClosed);
    f.service.handleTimeout(*f.service.currentCaptureID());
    ASSERT_EQ(f.results.size(), 2u);
    EXPECT_EQ(errorOf(f.results[1]), CaptureError::Kind::captureTimeout);
}

TEST(ScreenCaptureService, ASelectionWithoutImageIsCapturedLiveAfterTheWindowHasClosed) {
    ServiceFixture f;
    f.start();
    f.overlays->regionCompletion(RegionCaptureSuccess{QRectF(5, 5, 30, 10),
                                                      std::nullopt,
                                                      {AnyAnnotation{}},
                                                      CaptureAction::save,
                                                      AnnotationTool::text});
    EXPECT_TRUE(f.results.empty()) << "the live capture waits for the window to leave";
    QTest::qWait(40);
    EXPECT_TRUE(f.results.empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.results.empty(); }, 2000));
    ASSERT_TRUE(f.results[0].has_value());
    EXPECT_EQ(f.provider->overlayClosedAtCapture, std::vector<bool>{true});
    const RegionCaptureOutcome& outcome = *f.results[0];
    EXPECT_EQ(outcome.action, CaptureAction::save);
    EXPECT_TRUE(outcome.annotations.empty());
    EXPECT_FALSE(outcome.initialTool.has_value());
    EXPECT_EQ(outcome.capturedImage.image.pixels.size(), QSize(60, 20));
    EXPECT_EQ(outcome.capturedImage.pointSize(), QSizeF(30, 10));
}

TEST(ScreenCaptureService, FailuresEndTheCaptureWithTheirError) {
    struct Case {
        const char* name;
        QRectF rect;
        std::optional<CaptureError::Kind> providerFailure;
        CaptureError::Kind expected;
    };
    const Case cases[] = {
        {"zero width", QRectF(10, 10, 0, 40), std::nullopt, CaptureError::Kind::invalidRegion},
        {"zero height", QRectF(10, 10, 40, 0), std::nullopt, CaptureError::Kind::invalidRegion},
        {"provider fails", QRectF(0, 0, 10, 10), CaptureError::Kind::windowNotFound,
         CaptureError::Kind::windowNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServiceFixture f;
        if (c.providerFailure) {
            f.provider->failure = CaptureError(*c.providerFailure);
        }
        f.start();
        f.overlays->regionCompletion(RegionCaptureSuccess{c.rect, std::nullopt, {}, {}, {}});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f.results.empty(); }, 2000));
        QTest::qWait(20);
        ASSERT_EQ(f.results.size(), 1u);
        EXPECT_EQ(errorOf(f.results[0]), c.expected);
    }
}

TEST(ScreenCaptureService, WithoutPermissionBothCapturesFailAtOnceWithoutAWindow) {
    ServiceFixture f;
    f.permitted = false;
    f.start();
    std::optional<CaptureError> windowError;
    f.service.startWindowCapture(
        [&](std::expected<CapturedImage, CaptureError> result) { windowError = result.error(); });
    ASSERT_EQ(f.results.size(), 1u);
    EXPECT_EQ(errorOf(f.results[0]), CaptureError::Kind::permissionDenied);
    ASSERT_TRUE(windowError.has_value());
    EXPECT_EQ(windowError->kind(), CaptureError::Kind::permissionDenied);
    EXPECT_EQ(f.overlays->regionWindows, 0);
    EXPECT_FALSE(f.service.currentCaptureID().has_value());
}

TEST(ScreenCaptureService, EscapeCancelsAndTheSettingsChooseTheSelectionOptions) {
    ServiceFixture f;
    f.settings.settings.confirmBeforeEditing = false;
    f.settings.settings.showMagnifierInRegionCapture = false;
    f.start();
    EXPECT_FALSE(f.overlays->lastOptions.confirmationMode);
    EXPECT_FALSE(f.overlays->lastOptions.magnifierEnabled);
    f.overlays->regionCompletion(RegionCaptureCancelled{});
    ASSERT_EQ(f.results.size(), 1u);
    EXPECT_EQ(errorOf(f.results[0]), CaptureError::Kind::cancelled);
}

TEST(ScreenCaptureService, AClickedWindowIsTakenAfterThePickerHasClosed) {
    ServiceFixture f;
    std::vector<std::expected<CapturedImage, CaptureError>> images;
    f.service.startWindowCapture([&](auto result) { images.push_back(std::move(result)); });
    f.overlays->windowCompletion(WindowInfo{7, "app", "title", QRectF(100, 50, 80, 40), true});
    EXPECT_TRUE(images.empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !images.empty(); }, 2000));
    ASSERT_TRUE(images[0].has_value());
    EXPECT_EQ(images[0]->captureRect, QRectF(100, 50, 80, 40));
    EXPECT_EQ(f.provider->overlayClosedAtCapture, std::vector<bool>{true});

    f.service.startWindowCapture([&](auto result) { images.push_back(std::move(result)); });
    f.overlays->windowCompletion(WindowCaptureNotFound{});
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[1].error().kind(), CaptureError::Kind::windowNotFound);
}

// A desktop whose every display has one scale. A window comes back at the scale it is asked for
// (its points times that scale, carried as the device pixel ratio), as a real display would give
// it at its own scale.
struct UniformScaleScreen final : ScreenSnapshotProviderProtocol {
    double scale = 1.0;
    std::vector<double> askedScales;

    static QImage at(const QRectF& points, double scale) {
        QImage image((points.size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::green);
        image.setDevicePixelRatio(scale);
        return image;
    }
    std::expected<QImage, CaptureError> captureRegion(const QRectF& rect) override {
        return at(rect, scale);
    }
    std::expected<QImage, CaptureError> captureWindow(const WindowInfo& window,
                                                      double askedScale) override {
        askedScales.push_back(askedScale);
        return at(window.bounds, askedScale);
    }
    std::expected<QImage, CaptureError> captureDisplay(const ScreenDisplay&) override {
        return std::unexpected(CaptureError(CaptureError::Kind::invalidRegion));
    }
    double displayInfo(const QRectF&) const override { return scale; }
};

// A capture's size in points and in pixels, read in one place whatever form the capture keeps
// them in.
QSizeF pointSizeOf(const CapturedImage& capture) {
    return capture.pointSize();
}
QSize pixelSizeOf(const CapturedImage& capture) {
    return capture.image.pixels.size();
}

TEST(ScreenCaptureService, AWindowIsTakenAtTheScaleTheProviderReportsForIt) {
    const struct {
        double scale;
        QSize pixels;
    } cases[] = {{2.0, {160, 80}}, {1.0, {80, 40}}, {1.5, {120, 60}}};
    for (const auto& c : cases) {
        auto screen = std::make_shared<UniformScaleScreen>();
        screen->scale = c.scale;
        auto overlays = std::make_shared<FakeOverlayFactory>();
        FakeSettings settings;
        ScreenCaptureService service{screen, overlays, settings, [] { return true; }};
        std::vector<std::expected<CapturedImage, CaptureError>> images;
        service.startWindowCapture([&](auto result) { images.push_back(std::move(result)); });
        overlays->windowCompletion(WindowInfo{7, "app", "title", QRectF(100, 50, 80, 40), true});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !images.empty(); }, 2000)) << c.scale;
        ASSERT_TRUE(images[0].has_value()) << c.scale;
        EXPECT_EQ(screen->askedScales, std::vector<double>{c.scale});
        EXPECT_EQ(pointSizeOf(*images[0]), QSizeF(80, 40)) << c.scale;
        EXPECT_EQ(pixelSizeOf(*images[0]), c.pixels) << c.scale;
    }
}

TEST(PointSizedImage, TheScaleFollowsThePixelWidthOverTheRectangleWidth) {
    QImage pixels(200, 100, QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(pointSizedImage(pixels, QRectF(0, 0, 100, 50)).deviceIndependentSize(),
              QSizeF(100, 50));
    EXPECT_EQ(pointSizedImage(pixels, QRectF(0, 0, 200, 100)).deviceIndependentSize(),
              QSizeF(200, 100));
    // An empty rectangle takes the primary screen's scale (1 on the offscreen platform).
    EXPECT_EQ(pointSizedImage(pixels, QRectF(0, 0, 0, 0)).devicePixelRatio(), 1.0);
}

} // namespace
} // namespace lumadex
