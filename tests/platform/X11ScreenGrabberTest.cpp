#include "platform/X11ScreenGrabber.h"
#include "X11TestSupport.h"
#include "platform/X11Connection.h"

#include <gtest/gtest.h>

using namespace lumadex;
using lumadex::test::TestWindows;

namespace {

const QStringList kGrabbedWindows{
    QStringLiteral("red:100,100,200,100:ff0000"),
    QStringLiteral("green:250,150,200,100:00ff00"),
};

} // namespace

TEST(X11ScreenGrabber, SharedMemoryAndPlainRequestsReadTheSamePixels) {
    TestWindows windows(kGrabbedWindows);
    ASSERT_TRUE(windows.ready());
    auto connection = X11Connection::open();
    ASSERT_TRUE(connection->hasSharedMemory());
    X11ScreenGrabber shared(connection);
    X11ScreenGrabber plain(connection, /*allowSharedMemory=*/false);

    const QRect area(90, 90, 400, 200);
    auto viaShm = shared.grabArea(area);
    auto viaRequest = plain.grabArea(area);
    ASSERT_TRUE(viaShm.has_value());
    ASSERT_TRUE(viaRequest.has_value());
    EXPECT_EQ(shared.lastTransport(), X11ScreenGrabber::Transport::sharedMemory);
    EXPECT_EQ(plain.lastTransport(), X11ScreenGrabber::Transport::plainRequest);
    EXPECT_EQ(viaShm->size(), area.size());
    EXPECT_EQ(viaShm->format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(*viaShm, *viaRequest);
    EXPECT_EQ(viaShm->pixel(20, 20), qRgb(255, 0, 0));   // red only
    EXPECT_EQ(viaShm->pixel(200, 100), qRgb(0, 255, 0)); // green covers red
    EXPECT_EQ(viaShm->pixel(5, 5), qRgb(0, 0, 0));       // the bare root
}

TEST(X11ScreenGrabber, AreaBeyondTheScreenIsTransparentAndOutsideFails) {
    TestWindows windows({QStringLiteral("corner:0,0,50,50:ff0000")});
    ASSERT_TRUE(windows.ready());
    X11ScreenGrabber grabber(X11Connection::open());
    auto image = grabber.grabArea(QRect(-10, -10, 30, 30));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->size(), QSize(30, 30));
    EXPECT_EQ(qAlpha(image->pixel(2, 2)), 0);
    EXPECT_EQ(image->pixel(15, 15), qRgb(255, 0, 0));

    auto outside = grabber.grabArea(QRect(5000, 5000, 10, 10));
    ASSERT_FALSE(outside.has_value());
    EXPECT_EQ(outside.error(), ScreenGrabError::outsideScreen);
    EXPECT_TRUE(grabber.answersGrab());
}

TEST(X11ScreenGrabber, WindowGrabShowsTheCoveredWindowAlone) {
    TestWindows windows(kGrabbedWindows);
    ASSERT_TRUE(windows.ready());
    X11ScreenGrabber grabber(X11Connection::open());
    auto red = grabber.grabWindow(windows.id("red"));
    ASSERT_TRUE(red.has_value());
    EXPECT_EQ(red->size(), QSize(200, 100));
    // Green covers red's bottom-right corner on screen; the window image is red all over.
    EXPECT_EQ(red->pixel(190, 90), qRgb(255, 0, 0));
    EXPECT_EQ(red->pixel(0, 0), qRgb(255, 0, 0));
}

TEST(X11ScreenGrabber, WindowThatIsGoneIsNotFound) {
    uint32_t id = 0;
    {
        TestWindows windows({QStringLiteral("brief:10,10,100,100:ff0000")});
        ASSERT_TRUE(windows.ready());
        id = windows.id("brief");
    }
    X11ScreenGrabber grabber(X11Connection::open());
    auto image = grabber.grabWindow(id);
    ASSERT_FALSE(image.has_value());
    EXPECT_EQ(image.error(), ScreenGrabError::windowNotFound);
}
