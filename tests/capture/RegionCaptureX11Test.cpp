// A region selection on a real X server of its own, driven by xdotool: the frozen still of the
// display, a real drag, a real Escape.
#include "X11TestSupport.h"
#include "capture/ScreenSnapshotProvider.h"
#include "capture/WindowList.h"
#include "capture/overlay/RegionCaptureWindow.h"
#include "platform/X11Connection.h"
#include "platform/X11DisplayLayout.h"
#include "platform/X11ScreenGrabber.h"
#include "platform/X11WindowListSource.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

using namespace lumadex;

namespace {

class RegionCaptureX11Test : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(windows.ready());
        ASSERT_NE(provider, nullptr);
        window = std::make_unique<RegionCaptureWindow>(
            provider, [this] { return windowList(source, *layout, excludedWindowOwners(), 50); },
            RegionCaptureOptions{},
            [this](const RegionCaptureResult& result) {
                results.push_back(result);
                window->close();
            });
        window->beginCapture();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->isVisible(); }, 5000));
        QTest::qWait(200); // mapped and painted before the pointer arrives
    }

    // Runs xdotool while the event loop keeps turning, until a result arrives.
    void xdotool(const QStringList& arguments) {
        QProcess process;
        process.start(QStringLiteral("xdotool"), arguments);
        ASSERT_TRUE(process.waitForStarted(5000));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !results.empty(); }, 3000));
    }

    test::TestWindows windows{{QStringLiteral("red:100,100,200,100:ff0000"),
                               QStringLiteral("green:300,100,200,100:00ff00")}};
    std::shared_ptr<X11Connection> connection = X11Connection::open();
    std::shared_ptr<X11DisplayLayout> layout = std::make_shared<X11DisplayLayout>(connection);
    X11WindowListSource source{connection};
    std::shared_ptr<ScreenSnapshotProvider> provider = std::make_shared<ScreenSnapshotProvider>(
        std::make_shared<X11ScreenGrabber>(connection), layout);
    std::unique_ptr<RegionCaptureWindow> window;
    std::vector<RegionCaptureResult> results;
};

} // namespace

TEST_F(RegionCaptureX11Test, ADragReturnsExactlyThatRectanglesPixels) {
    xdotool({"mousemove", "150", "120",       "sleep", "0.1", "mousedown", "1",
             "sleep",     "0.1", "mousemove", "250",   "140", "sleep",     "0.1",
             "mousemove", "350", "160",       "sleep", "0.1", "mouseup",   "1"});
    ASSERT_EQ(results.size(), 1u);
    const auto* success = std::get_if<RegionCaptureSuccess>(&results[0]);
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(success->rect, QRectF(150, 120, 200, 40));
    ASSERT_TRUE(success->image.has_value());
    const QImage image = success->image->convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), QSize(200, 40));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb expected = x < 150 ? qRgb(255, 0, 0) : qRgb(0, 255, 0);
            ASSERT_EQ(image.pixel(x, y), expected) << x << "," << y;
        }
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(RegionCaptureX11Test, AClickTakesTheWindowUnderThePointer) {
    xdotool({"mousemove", "400", "150", "sleep", "0.2", "click", "1"});
    ASSERT_EQ(results.size(), 1u);
    const auto* success = std::get_if<RegionCaptureSuccess>(&results[0]);
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(success->rect, QRectF(300, 100, 200, 100));
    ASSERT_TRUE(success->image.has_value());
    EXPECT_EQ(success->image->pixel(0, 0), qRgb(0, 255, 0));
}

TEST_F(RegionCaptureX11Test, EscapeCancelsAndLeavesTheCursorAlone) {
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    xdotool({"key", "Escape"});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<RegionCaptureCancelled>(results[0]));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(window->isVisible());
}
