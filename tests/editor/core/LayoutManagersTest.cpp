// The editor's layout managers: the shared window manager, the right-hand panel's size classes
// and what each class shows; and the declared canvas view model's start values.
#include "editor/core/LayoutManagers.h"
#include "editor/core/CanvasViewModel.h"

#include <QSignalSpy>
#include <cmath>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

TEST(WindowLayoutManagerTest, TheSharedManagerIsOneLargeWindowWithPanelsOpen) {
    WindowLayoutManager& shared = WindowLayoutManager::shared();
    EXPECT_EQ(&shared, &WindowLayoutManager::shared());
    EXPECT_EQ(shared.currentMode(), WindowLayoutMode::large);
    EXPECT_EQ(shared.windowWidth(), 1200);
    EXPECT_EQ(shared.windowHeight(), 800);
    EXPECT_FALSE(shared.shouldAutoCollapseRightPanel());
    EXPECT_FALSE(shared.shouldAutoCollapseThemePanel());
    EXPECT_FALSE(shared.useFloatingPanels());
}

TEST(ResponsiveLayoutManagerTest, TheWidthChoosesTheMode) {
    ResponsiveLayoutManager manager;
    EXPECT_EQ(manager.currentMode(), LayoutMode::full);
    EXPECT_EQ(manager.availableWidth(), 280);
    EXPECT_EQ(manager.availableHeight(), 600);

    struct Case {
        double width;
        LayoutMode mode;
    };
    for (const Case c : {Case{280, LayoutMode::full}, Case{1000, LayoutMode::full},
                         Case{279.5, LayoutMode::compact}, Case{200, LayoutMode::compact},
                         Case{199.9, LayoutMode::minimal}, Case{0, LayoutMode::minimal},
                         Case{-1, LayoutMode::minimal}, Case{NAN, LayoutMode::minimal}}) {
        manager.updateLayout(c.width, 480);
        EXPECT_EQ(manager.currentMode(), c.mode) << c.width;
        EXPECT_EQ(manager.availableHeight(), 480);
    }
}

TEST(ResponsiveLayoutManagerTest, AnUnchangedSizeStillNotifiesThreeTimes) {
    ResponsiveLayoutManager manager;
    QSignalSpy width(&manager, &ResponsiveLayoutManager::availableWidthChanged);
    QSignalSpy height(&manager, &ResponsiveLayoutManager::availableHeightChanged);
    QSignalSpy mode(&manager, &ResponsiveLayoutManager::currentModeChanged);
    manager.updateLayout(280, 600);
    EXPECT_EQ(width.count() + height.count() + mode.count(), 3);
}

TEST(LayoutModeTest, EachModeShowsItsElements) {
    using enum LayoutElement;
    EXPECT_EQ(visibleElements(LayoutMode::full).size(), 7u);
    EXPECT_EQ(visibleElements(LayoutMode::compact),
              (std::vector<LayoutElement>{panelLabels, sliderValues, dividers}));
    EXPECT_EQ(visibleElements(LayoutMode::minimal), std::vector<LayoutElement>{sliderValues});
}

TEST(CanvasViewModelTest, StartsWithTheIdentityTransformAndTheZoomControlsRange) {
    CanvasViewModel canvas;
    EXPECT_EQ(canvas.imageTransform, ImageTransform{});
    EXPECT_EQ(canvas.aspectRatio.name, "Auto");
    EXPECT_FALSE(canvas.cropRect);
    EXPECT_EQ(CanvasViewModel::minScale, 0.1);
    EXPECT_EQ(CanvasViewModel::maxScale, 5.0);
    EXPECT_EQ(ToolbarItem({"pen", "a", "A", {}}), ToolbarItem({"pen", "b", "B", "P"}));
}

} // namespace
} // namespace lumadex
