// The region selection window on the offscreen platform: the still comes first, the window and
// the crosshair cursor after it, and a window closed in between never appears.
#include "capture/overlay/RegionCaptureWindow.h"
#include "FakePlatform.h"
#include "RegionOverlayTestSupport.h"
#include "capture/ScreenSnapshotProvider.h"
#include "capture/overlay/RegionCaptureOverlayView.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace lumadex;

namespace {

// Answers with a patterned still and runs a hook while "taking" it.
class PatternGrabber : public test::FakeGrabber {
public:
    std::function<void()> duringGrab;
    int grabs = 0;
    std::expected<QImage, ScreenGrabError> grabArea(const QRect& pixels) override {
        ++grabs;
        if (duringGrab) {
            duringGrab();
        }
        if (failWith) {
            return std::unexpected(*failWith);
        }
        return test::patternStill(pixels.width(), pixels.height(), 1);
    }
};

class RegionCaptureWindowTest : public ::testing::Test {
protected:
    RegionCaptureWindowTest() {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        layout->list = {test::display(1, screen, 1, true)};
    }
    ~RegionCaptureWindowTest() override {
        window.reset();
        // Nothing may stay pushed after a capture.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        while (QGuiApplication::overrideCursor() != nullptr) {
            QGuiApplication::restoreOverrideCursor();
        }
    }

    void create(RegionCaptureOptions options = {}) {
        window = std::make_unique<RegionCaptureWindow>(
            provider,
            [this] {
                ++windowListCalls;
                return std::vector<WindowInfo>{};
            },
            options,
            [this](const RegionCaptureResult& result) {
                results.push_back(result);
                window->close(); // the owner closes from inside the completion
            });
    }

    std::shared_ptr<PatternGrabber> grabber = std::make_shared<PatternGrabber>();
    std::shared_ptr<test::FakeDisplayLayout> layout = std::make_shared<test::FakeDisplayLayout>();
    std::shared_ptr<ScreenSnapshotProvider> provider =
        std::make_shared<ScreenSnapshotProvider>(grabber, layout);
    std::unique_ptr<RegionCaptureWindow> window;
    std::vector<RegionCaptureResult> results;
    int windowListCalls = 0;
};

} // namespace

TEST_F(RegionCaptureWindowTest, ShowsOnlyAfterTheStillWithTheCrosshairPushedOnce) {
    create();
    bool visibleDuringGrab = true;
    grabber->duringGrab = [&] { visibleDuringGrab = window->isVisible(); };
    window->beginCapture();
    EXPECT_FALSE(window->isVisible());
    QCoreApplication::processEvents();
    EXPECT_EQ(grabber->grabs, 1);
    EXPECT_FALSE(visibleDuringGrab);
    EXPECT_EQ(windowListCalls, 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->geometry(), QGuiApplication::primaryScreen()->geometry());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
    EXPECT_TRUE(window->isCursorPushed());

    window->close();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    window->close(); // a second close pops nothing more
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(RegionCaptureWindowTest, EscapeReportsOneCancellation) {
    create();
    window->beginCapture();
    QCoreApplication::processEvents();
    QTest::keyClick(window->overlayView(), Qt::Key_Escape);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<RegionCaptureCancelled>(results[0]));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    QTest::keyClick(window->overlayView(), Qt::Key_Escape); // closed: reports nothing more
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(RegionCaptureWindowTest, ClosedWhileTheStillIsTakenItNeverAppears) {
    create();
    grabber->duringGrab = [&] { window->close(); };
    window->beginCapture();
    QCoreApplication::processEvents();
    EXPECT_EQ(grabber->grabs, 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->isCursorPushed());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(results.empty());
}

TEST_F(RegionCaptureWindowTest, ClosedBeforeTheStillIsTakenNothingIsGrabbed) {
    create();
    window->beginCapture();
    window->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(grabber->grabs, 0);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(RegionCaptureWindowTest, DestroyedBeforeTheStillIsTakenNothingRuns) {
    create();
    window->beginCapture();
    window.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(grabber->grabs, 0);
}

TEST_F(RegionCaptureWindowTest, ASelectionCarriesTheStillsPixels) {
    create();
    window->beginCapture();
    QCoreApplication::processEvents();
    test::Mouse mouse(window->overlayView());
    mouse.drag({40, 30}, {140, 90});
    ASSERT_EQ(results.size(), 1u);
    const auto* success = std::get_if<RegionCaptureSuccess>(&results[0]);
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(success->rect, QRectF(40, 30, 100, 60));
    ASSERT_TRUE(success->image.has_value());
    EXPECT_EQ(success->image->convertToFormat(QImage::Format_RGB32),
              test::patternStill(800, 600, 1)
                  .copy(40, 30, 100, 60)
                  .convertToFormat(QImage::Format_RGB32));
}

TEST_F(RegionCaptureWindowTest, AFailedStillStillShowsTheWindowAndReportsWithoutImage) {
    grabber->failWith = ScreenGrabError::serverRefused;
    create();
    window->beginCapture();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
    test::Mouse mouse(window->overlayView());
    mouse.drag({40, 30}, {140, 90});
    ASSERT_EQ(results.size(), 1u);
    const auto* success = std::get_if<RegionCaptureSuccess>(&results[0]);
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(success->rect, QRectF(40, 30, 100, 60));
    EXPECT_FALSE(success->image.has_value());
}

TEST_F(RegionCaptureWindowTest, ConfirmationKeepsTheSelectionBesideTheCaptureToolbar) {
    create({.confirmationMode = true});
    window->beginCapture();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->overlayView()->confirmationMode());
    test::Mouse mouse(window->overlayView());
    mouse.drag({40, 30}, {140, 90});
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(window->overlayView()->phase(), RegionCaptureOverlayView::Phase::adjusting);
    auto* toolbar = window->overlayView()->findChild<QWidget*>(QStringLiteral("captureToolbar"));
    ASSERT_NE(toolbar, nullptr);
    EXPECT_TRUE(toolbar->isVisible());
}

TEST_F(RegionCaptureWindowTest, AReopenedWindowStartsAFreshCaptureAndTurnsSeeThroughWithoutAStill) {
    create({.confirmationMode = true});
    window->beginCapture();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->testAttribute(Qt::WA_TranslucentBackground)); // a still: opaque
    test::Mouse(window->overlayView()).drag({40, 30}, {140, 90});
    ASSERT_EQ(window->overlayView()->phase(), RegionCaptureOverlayView::Phase::adjusting);
    window->close();
    EXPECT_FALSE(window->isVisible());

    // The next capture: no confirmation, a new completion, and the grab fails.
    std::vector<RegionCaptureResult> second;
    window->prepareCapture({.confirmationMode = false}, [&](const RegionCaptureResult& result) {
        second.push_back(result);
        window->close();
    });
    grabber->failWith = ScreenGrabError::serverRefused;
    window->beginCapture();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->testAttribute(Qt::WA_TranslucentBackground)); // the live screen shows
    EXPECT_EQ(window->overlayView()->phase(), RegionCaptureOverlayView::Phase::selecting);
    EXPECT_TRUE(window->overlayView()->selectionRect().isEmpty());
    EXPECT_EQ(window->overlayView()->findChild<QWidget*>(QStringLiteral("captureToolbar")),
              nullptr);
    test::Mouse(window->overlayView()).drag({10, 10}, {60, 40});
    ASSERT_EQ(second.size(), 1u);
    EXPECT_TRUE(results.empty());
    const auto* success = std::get_if<RegionCaptureSuccess>(&second[0]);
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(success->rect, QRectF(10, 10, 50, 30));
    EXPECT_FALSE(success->image.has_value());
}
