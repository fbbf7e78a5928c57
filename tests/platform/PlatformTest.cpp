// The platform the program builds at start-up: one X connection for grabs, the window list and
// the display layout, opened at the first capture, a second one for the hot keys only once they
// are used, and a platform that refuses everything when there is no X server.
#include "platform/Platform.h"
#include "X11TestSupport.h"
#include "platform/DisplayLayoutProtocol.h"
#include "platform/GlobalHotkeyService.h"
#include "platform/ScreenGrabberProtocol.h"
#include "platform/WindowListSourceProtocol.h"
#include "platform/X11Platform.h"

#include <QDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace lumadex;

namespace {

constexpr std::uint32_t controlOption = 0x1000 | 0x800;
constexpr HotkeyIdentity identity{HotkeyIdentity::fourCharCode("TEST"), 1};

// The sockets this process holds; each X connection is one.
int openSockets() {
    int sockets = 0;
    const QStringList fds = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::System);
    for (const QString& fd : fds) {
        char target[64] = {};
        const QByteArray path = QByteArray("/proc/self/fd/") + fd.toLatin1();
        if (::readlink(path.constData(), target, sizeof(target) - 1) > 0 &&
            QByteArray(target).startsWith("socket:")) {
            ++sockets;
        }
    }
    return sockets;
}

} // namespace

TEST(X11Platform, GrabsWindowsAndLayoutShareOneConnectionAndHotKeysOpenTheirOwnOnFirstUse) {
    test::TestWindows windows({QStringLiteral("red:100,100,200,100:ff0000")});
    ASSERT_TRUE(windows.ready());
    const int before = openSockets();

    std::unique_ptr<X11Platform> platform = X11Platform::open();
    ASSERT_NE(platform, nullptr);
    const auto grabbed = platform->screenGrabber()->grabArea(QRect(110, 110, 10, 10));
    ASSERT_TRUE(grabbed.has_value());
    EXPECT_EQ(grabbed->pixel(0, 0), qRgb(255, 0, 0));
    const auto listed = platform->windowListSource()->onScreenWindows();
    ASSERT_TRUE(listed.has_value());
    EXPECT_FALSE(listed->empty());
    EXPECT_FALSE(platform->displayLayout()->displays().empty());
    EXPECT_EQ(openSockets(), before + 1);

    GlobalHotkeyService& hotkeys = platform->hotkeyService();
    EXPECT_TRUE(hotkeys.registerHotkey(0, controlOption, identity).has_value());
    EXPECT_EQ(&platform->hotkeyService(), &hotkeys) << "one hot-key service per platform";
    EXPECT_EQ(openSockets(), before + 2);

    platform.reset();
    EXPECT_EQ(openSockets(), before);
}

// The program's platform (the toolkit runs on X11 here) connects at the first capture, not at
// start, where the connection would only delay the tray icon.
TEST(Platform, TheProgramsPlatformConnectsWhenAServiceFirstAsks) {
    test::TestWindows windows({QStringLiteral("red:100,100,200,100:ff0000")});
    ASSERT_TRUE(windows.ready());
    const int before = openSockets();

    const std::unique_ptr<Platform> platform = openPlatform();
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(openSockets(), before);

    const auto grabbed = platform->screenGrabber()->grabArea(QRect(110, 110, 10, 10));
    ASSERT_TRUE(grabbed.has_value());
    EXPECT_EQ(grabbed->pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_FALSE(platform->displayLayout()->displays().empty());
    EXPECT_EQ(openSockets(), before + 1);
}

TEST(Platform, WithoutAnXServerTheProgramGetsOneThatRefusesEverything) {
    const QByteArray display = qgetenv("DISPLAY");
    qputenv("DISPLAY", ":999999");
    const std::unique_ptr<Platform> platform = openPlatform();
    qputenv("DISPLAY", display);

    ASSERT_NE(platform, nullptr);
    EXPECT_FALSE(platform->screenGrabber()->answersGrab());
    EXPECT_FALSE(platform->screenGrabber()->grabArea(QRect(0, 0, 10, 10)).has_value());
    EXPECT_FALSE(platform->windowListSource()->onScreenWindows().has_value());
    EXPECT_TRUE(platform->displayLayout()->displays().empty());
    const auto registration = platform->hotkeyService().registerHotkey(0, controlOption, identity);
    ASSERT_FALSE(registration.has_value());
    EXPECT_EQ(registration.error(), HotkeyRegistrationError::noConnection);
}
