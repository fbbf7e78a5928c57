// The capture layer on a real X server of its own (1280 x 800), run once at scale 1 and once with
// QT_SCALE_FACTOR=2, where every point is two pixels.
#include "X11TestSupport.h"
#include "capture/ScreenSnapshotProvider.h"
#include "capture/WindowList.h"
#include "platform/X11Connection.h"
#include "platform/X11DisplayLayout.h"
#include "platform/X11ScreenGrabber.h"
#include "platform/X11WindowListSource.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

using namespace lumadex;

namespace {

class X11CaptureTest : public ::testing::Test {
protected:
    std::shared_ptr<X11Connection> connection = X11Connection::open();
    std::shared_ptr<X11DisplayLayout> layout = std::make_shared<X11DisplayLayout>(connection);
    ScreenSnapshotProvider provider{std::make_shared<X11ScreenGrabber>(connection), layout};
    double scale = QGuiApplication::primaryScreen()->devicePixelRatio();
};

} // namespace

TEST_F(X11CaptureTest, ListHasApplicationWindowsFrontFirstInPoints) {
    test::TestWindows windows({
        QStringLiteral("back:100,100,300,200:ff0000"),
        QStringLiteral("narrow:500,100,100,300:00ff00"),
        QStringLiteral("dock:0,700,1280,100:0000ff:dock"),
        QStringLiteral("front:200,150,240,160:ff00ff"),
    });
    ASSERT_TRUE(windows.ready());
    // A window of this program: Qt marks it with our process id.
    QWidget own;
    own.setGeometry(800, 100, 200, 200);
    own.show();
    ASSERT_TRUE(own.windowHandle() != nullptr);
    QCoreApplication::processEvents();
    connection->atom("sync"); // a round trip after our own requests

    X11WindowListSource source(connection);
    std::vector<WindowInfo> list = windowList(source, *layout, excludedWindowOwners(), 50);
    std::vector<int64_t> ids;
    for (const WindowInfo& w : list) {
        ids.push_back(w.windowID);
    }
    // The 100 px wide window is 50 points wide at scale 2 and then falls under the minimum.
    std::vector<int64_t> expected{windows.id("front")};
    if (scale < 2) {
        expected.push_back(windows.id("narrow"));
    }
    expected.push_back(windows.id("back"));
    EXPECT_EQ(ids, expected);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.back().bounds, QRectF(100 / scale, 100 / scale, 300 / scale, 200 / scale));
    EXPECT_EQ(list.back().ownerName, QStringLiteral("TestWindows"));
    EXPECT_EQ(list.back().windowName, QStringLiteral("back"));

    const auto hit = windowAt(QPointF(250 / scale, 200 / scale), list);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->windowID, windows.id("front"));
}

TEST_F(X11CaptureTest, RegionStillHasTheWindowsColours) {
    test::TestWindows windows({
        QStringLiteral("red:100,100,200,100:ff0000"),
        QStringLiteral("green:300,100,200,100:00ff00"),
    });
    ASSERT_TRUE(windows.ready());
    auto image = provider.captureRegion(QRectF(100 / scale, 100 / scale, 400 / scale, 100 / scale));
    ASSERT_TRUE(image.has_value()) << image.error().message().toStdString();
    EXPECT_EQ(image->size(), QSize(400, 100));
    EXPECT_EQ(image->devicePixelRatio(), scale);
    EXPECT_EQ(image->pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image->pixel(199, 99), qRgb(255, 0, 0));
    EXPECT_EQ(image->pixel(200, 0), qRgb(0, 255, 0));
    EXPECT_EQ(image->pixel(399, 99), qRgb(0, 255, 0));
}

TEST_F(X11CaptureTest, FractionalRegionIsWidenedToWholePoints) {
    test::TestWindows windows({QStringLiteral("red:0,0,200,200:ff0000")});
    ASSERT_TRUE(windows.ready());
    auto image = provider.captureRegion(QRectF(10.5, 10, 20, 20));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->deviceIndependentSize(), QSizeF(21, 20));
    EXPECT_EQ(image->size(), QSize(qRound(21 * scale), qRound(20 * scale)));
    // x 10 to 31 points: the red window reaches past it at both scales.
    EXPECT_EQ(image->pixel(image->width() - 1, 0), qRgb(255, 0, 0));
}

TEST_F(X11CaptureTest, InvalidRegionFailsWithItsError) {
    auto image = provider.captureRegion(QRectF(40, 40, 0, 25));
    ASSERT_FALSE(image.has_value());
    EXPECT_EQ(image.error().kind(), CaptureError::Kind::invalidRegion);
    EXPECT_EQ(image.error().message(), QStringLiteral("Invalid region selected"));
}

TEST_F(X11CaptureTest, WindowCaptureAndAWindowThatClosed) {
    uint32_t id = 0;
    {
        test::TestWindows windows({QStringLiteral("blue:50,50,120,80:0000ff")});
        ASSERT_TRUE(windows.ready());
        id = windows.id("blue");
        auto image = provider.captureWindow(WindowInfo{id, "", "", {}, true}, scale);
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(image->size(), QSize(120, 80));
        EXPECT_EQ(image->pixel(60, 40), qRgb(0, 0, 255));
    }
    auto gone = provider.captureWindow(WindowInfo{id, "", "", {}, true}, scale);
    ASSERT_FALSE(gone.has_value());
    EXPECT_EQ(gone.error().message(), QStringLiteral("Target window not found"));
}

TEST_F(X11CaptureTest, DisplayUnderARectangleWithTwoMonitors) {
    // The application's own connection keeps the server from resetting between xrandr runs.
    ASSERT_TRUE(
        test::runProgram("xrandr", {"--setmonitor", "left", "640/169x800/211+0+0", "screen"}));
    ASSERT_TRUE(
        test::runProgram("xrandr", {"--setmonitor", "right", "640/169x800/211+640+0", "none"}));
    // Tell the two apart by scale: the right one as a 2x display.
    auto monitors = std::make_shared<X11DisplayLayout>(connection, [](const QString& name) {
        return std::optional(X11DisplayLayout::ToolkitScreen{name == "right" ? 2.0 : 1.0, {}});
    });
    ScreenSnapshotProvider twoMonitors(std::make_shared<X11ScreenGrabber>(connection), monitors);
    EXPECT_EQ(twoMonitors.displayInfo(QRectF(100, 100, 50, 50)), 1.0);
    EXPECT_EQ(twoMonitors.displayInfo(QRectF(700, 100, 50, 50)), 2.0);
    // Centre on the shared edge: the right display holds its minimum edge.
    EXPECT_EQ(twoMonitors.displayInfo(QRectF(620, 100, 40, 40)), 2.0);

    auto right = twoMonitors.display(connection->atom("right"));
    ASSERT_TRUE(right.has_value());
    auto still = twoMonitors.captureDisplay(*right);
    ASSERT_TRUE(still.has_value());
    EXPECT_EQ(still->size(), QSize(640, 800));
    EXPECT_EQ(still->deviceIndependentSize(), QSizeF(320, 400));
}
