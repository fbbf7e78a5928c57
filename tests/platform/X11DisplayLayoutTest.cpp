#include "platform/X11DisplayLayout.h"
#include "X11TestSupport.h"
#include "platform/X11Connection.h"

#include <gtest/gtest.h>

using namespace lumadex;

TEST(X11DisplayLayout, ReadsMonitorsSetWithXrandr) {
    // "left" takes over the output of Xvfb's one screen, "right" has none. This process keeps its
    // connection open, so the server does not reset and drop the monitors
    // when xrandr disconnects.
    auto connection = X11Connection::open();
    ASSERT_TRUE(connection->hasRandr());
    ASSERT_TRUE(
        test::runProgram("xrandr", {"--setmonitor", "left", "640/169x800/211+0+0", "screen"}));
    ASSERT_TRUE(
        test::runProgram("xrandr", {"--setmonitor", "right", "640/169x800/211+640+0", "none"}));

    X11DisplayLayout layout(connection, [](const QString& name) {
        return std::optional(X11DisplayLayout::ToolkitScreen{name == "right" ? 2.0 : 1.0, {}});
    });
    const std::vector<ScreenDisplay> displays = layout.displays();
    ASSERT_EQ(displays.size(), 2u);
    const ScreenDisplay& left = displays[0].name == "left" ? displays[0] : displays[1];
    const ScreenDisplay& right = displays[0].name == "left" ? displays[1] : displays[0];
    EXPECT_EQ(left.pixelBounds, QRect(0, 0, 640, 800));
    EXPECT_EQ(right.pixelBounds, QRect(640, 0, 640, 800));
    EXPECT_EQ(right.scale, 2.0);
    EXPECT_EQ(right.bounds, QRectF(640, 0, 320, 400));
    EXPECT_NE(left.displayID, right.displayID);
    EXPECT_EQ(connection->atomName(right.displayID), QStringLiteral("right"));
}

TEST(X11DisplayLayout, SingleScreenTakesTheToolkitScale) {
    X11DisplayLayout layout(X11Connection::open());
    const std::vector<ScreenDisplay> displays = layout.displays();
    ASSERT_EQ(displays.size(), 1u);
    EXPECT_EQ(displays[0].pixelBounds, QRect(0, 0, 1280, 800));
    EXPECT_TRUE(mainDisplay(displays) == &displays[0]);
}
