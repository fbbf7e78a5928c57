#include "capture/WindowList.h"
#include "FakePlatform.h"

#include <gtest/gtest.h>

using namespace lumadex;

namespace {

WindowListEntry entry(int64_t id, QRect bounds, QString owner = QStringLiteral("Editor"),
                      int layer = 0) {
    WindowListEntry e;
    e.windowNumber = id;
    e.bounds = bounds;
    e.ownerName = owner;
    e.windowName = QStringLiteral("w%1").arg(id);
    e.isOnScreen = true;
    e.layer = layer;
    return e;
}

std::vector<int64_t> ids(const std::vector<WindowInfo>& list) {
    std::vector<int64_t> result;
    for (const WindowInfo& w : list) {
        result.push_back(w.windowID);
    }
    return result;
}

class WindowListTest : public ::testing::Test {
protected:
    test::FakeWindowSource source;
    test::FakeDisplayLayout layout;
    void SetUp() override { layout.list = {test::display(1, QRect(0, 0, 1920, 1080), 1.0, true)}; }
    std::vector<WindowInfo> list() {
        return windowList(source, layout, excludedWindowOwners(), 50);
    }
};

} // namespace

TEST_F(WindowListTest, KeepsOrderAndLeavesOutSmallLayeredExcludedAndIncompleteEntries) {
    WindowListEntry noNumber = entry(0, QRect(0, 0, 200, 200));
    noNumber.windowNumber.reset();
    WindowListEntry noBounds = entry(9, QRect());
    noBounds.bounds.reset();
    source.entries = std::vector{
        entry(1, QRect(0, 0, 300, 300)),
        entry(2, QRect(0, 0, 50, 400)), // exactly 50 wide
        entry(3, QRect(0, 0, 51, 51)),
        entry(4, QRect(0, 0, 800, 600), QStringLiteral("Editor"), 3), // floating panel
        entry(5, QRect(0, 0, 800, 600), QStringLiteral("Lumadex")),
        entry(6, QRect(0, 0, 800, 600), QStringLiteral("Dock")),
        entry(7, QRect(0, 0, 800, 600), QStringLiteral("Window Server")),
        noNumber,
        noBounds,
        entry(8, QRect(10, 20, 100, 100)),
    };
    EXPECT_EQ(ids(list()), (std::vector<int64_t>{1, 3, 8}));
}

TEST_F(WindowListTest, MissingNamesAndLayerGetDefaults) {
    WindowListEntry bare;
    bare.windowNumber = 11;
    bare.bounds = QRect(5, 6, 100, 80);
    source.entries = std::vector{bare};
    const auto windows = list();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].ownerName, QStringLiteral("Unknown"));
    EXPECT_EQ(windows[0].windowName, QString());
    EXPECT_FALSE(windows[0].isOnScreen);
    EXPECT_EQ(windows[0].bounds, QRectF(5, 6, 100, 80));
}

TEST_F(WindowListTest, BoundsAreInPointsAndSizeFilterUsesPoints) {
    layout.list = {test::display(1, QRect(0, 0, 2560, 1600), 2.0, true)};
    source.entries =
        std::vector{entry(1, QRect(200, 100, 200, 90)), entry(2, QRect(0, 0, 102, 102))};
    const auto windows = list();
    ASSERT_EQ(ids(windows), (std::vector<int64_t>{2}));
    EXPECT_EQ(windows[0].bounds, QRectF(0, 0, 51, 51));
}

TEST_F(WindowListTest, NoListFromTheSystemIsAnEmptyList) {
    source.entries.reset();
    EXPECT_TRUE(list().empty());
}

TEST(WindowAt, FrontWindowWinsAndFarEdgesAreOutside) {
    const std::vector<WindowInfo> windows{
        {1, "A", "", QRectF(100, 100, 100, 100), true},
        {2, "B", "", QRectF(0, 0, 150, 150), true},
    };
    EXPECT_EQ(windowAt(QPointF(120, 120), windows)->windowID, 1);
    EXPECT_EQ(windowAt(QPointF(10, 10), windows)->windowID, 2);
    EXPECT_EQ(windowAt(QPointF(199, 160), windows)->windowID, 1);
    EXPECT_FALSE(windowAt(QPointF(200, 160), windows).has_value());
    EXPECT_FALSE(windowAt(QPointF(160, 200), windows).has_value());
}
