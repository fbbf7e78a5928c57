#include "platform/X11WindowListSource.h"
#include "X11TestSupport.h"
#include "platform/X11Connection.h"

#include <gtest/gtest.h>

using namespace lumadex;
using lumadex::test::TestWindows;

namespace {

const QStringList kWindows{
    QStringLiteral("back:100,100,300,200:ff0000"),
    QStringLiteral("narrow:500,100,50,300:00ff00"),
    QStringLiteral("dock:0,760,1280,40:0000ff:dock"),
    QStringLiteral("popup:700,100,120,120:ffff00:override"),
    QStringLiteral("own:900,100,200,200:00ffff:ownedByParent"),
    QStringLiteral("front:150,150,200,100:ff00ff"),
};

// The entries of the helper's windows, front-most first, keyed by our names.
std::vector<std::pair<QString, WindowListEntry>> ours(const std::vector<WindowListEntry>& entries,
                                                      const TestWindows& windows) {
    std::vector<std::pair<QString, WindowListEntry>> result;
    for (const WindowListEntry& entry : entries) {
        for (const QString& description : kWindows) {
            const QString name = description.section(':', 0, 0);
            if (entry.windowNumber && *entry.windowNumber == windows.id(name)) {
                result.emplace_back(name, entry);
            }
        }
    }
    return result;
}

QStringList names(const std::vector<std::pair<QString, WindowListEntry>>& entries) {
    QStringList result;
    for (const auto& [name, entry] : entries) {
        result << name;
    }
    return result;
}

const WindowListEntry& find(const std::vector<std::pair<QString, WindowListEntry>>& entries,
                            const QString& name) {
    for (const auto& [n, entry] : entries) {
        if (n == name) {
            return entry;
        }
    }
    throw std::runtime_error("no entry " + name.toStdString());
}

} // namespace

TEST(X11WindowListSource, WithoutWindowManagerFollowsTheWindowTree) {
    TestWindows windows(kWindows);
    ASSERT_TRUE(windows.ready());
    X11WindowListSource source(X11Connection::open());
    ASSERT_FALSE(source.hasWindowManagerList());

    const auto entries = source.onScreenWindows();
    ASSERT_TRUE(entries.has_value());
    const auto listed = ours(*entries, windows);
    // Mapped last is on top.
    EXPECT_EQ(names(listed), (QStringList{"front", "own", "popup", "dock", "narrow", "back"}));

    const WindowListEntry& back = find(listed, "back");
    EXPECT_EQ(back.bounds, QRect(100, 100, 300, 200));
    EXPECT_EQ(back.windowName, QStringLiteral("back"));
    EXPECT_EQ(back.ownerName, QStringLiteral("TestWindows"));
    EXPECT_EQ(back.layer, 0);
    EXPECT_EQ(back.isOnScreen, true);
    EXPECT_EQ(find(listed, "narrow").bounds, QRect(500, 100, 50, 300));
    EXPECT_NE(find(listed, "dock").layer, 0);
    EXPECT_NE(find(listed, "popup").layer, 0);
    EXPECT_EQ(find(listed, "own").ownerName, QStringLiteral("Lumadex"));
}

TEST(X11WindowListSource, UnderAWindowManagerFollowsItsStackingListWithFrames) {
    test::TestWindowManager manager;
    ASSERT_TRUE(manager.started()) << "openbox did not start";
    TestWindows windows(kWindows);
    ASSERT_TRUE(windows.ready());
    X11WindowListSource source(X11Connection::open());

    const auto entries = source.onScreenWindows();
    ASSERT_TRUE(entries.has_value());
    const auto listed = ours(*entries, windows);
    // Override-redirect windows are not managed, so the stacking list does not hold them.
    const QStringList order = names(listed);
    EXPECT_FALSE(order.contains("popup"));
    ASSERT_GE(order.size(), 4);
    EXPECT_LT(order.indexOf("front"), order.indexOf("back"));
    EXPECT_LT(order.indexOf("own"), order.indexOf("narrow"));

    // The frame widens the bounds around the client's 300 x 200 pixels.
    const WindowListEntry& back = find(listed, "back");
    ASSERT_TRUE(back.bounds.has_value());
    EXPECT_GT(back.bounds->width(), 300);
    EXPECT_GT(back.bounds->height(), 200);
    EXPECT_EQ(back.windowName, QStringLiteral("back"));
    EXPECT_EQ(back.layer, 0);
    if (order.contains("dock")) {
        EXPECT_NE(find(listed, "dock").layer, 0);
    }
    EXPECT_EQ(find(listed, "own").ownerName, QStringLiteral("Lumadex"));
}
