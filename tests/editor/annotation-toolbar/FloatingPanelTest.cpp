// The floating panel: its width rule, sizing to the row, the scrolling fade that lets clicks
// through, and the exit button.
#include "editor/annotation-toolbar/AnnotationToolButton.h"
#include "editor/annotation-toolbar/FloatingAnnotationPanel.h"
#include "editor/annotation-toolbar/FloatingPanelWidth.h"
#include "editor/annotation-toolbar/ToolbarButton.h"

#include "ToolbarHarness.h"

#include <QScrollArea>
#include <QScrollBar>

namespace lumadex {
namespace {

using test::click;

TEST(FloatingPanelWidthTest, FollowsTheAreaAndTheShownCanvas) {
    struct Case {
        const char* name;
        QSizeF area;
        double panels;
        QSizeF canvas;
        double maxWidth;
    };
    const std::vector<Case> cases = {
        {"a wide area with a small canvas keeps 520", {1400, 900}, 40, {300, 200}, 520},
        {"a large canvas shown at full width", {1400, 900}, 40, {800, 400}, 820},
        {"a canvas scaled down to the room across", {1000, 2000}, 0, {2000, 500}, 940},
        {"a canvas scaled down to the room down", {2000, 580}, 0, {1600, 1000}, 820},
        {"floating panels take room down", {2000, 680}, 100, {1600, 1000}, 820},
        {"a narrow area: the area less 24", {400, 900}, 0, {300, 200}, 376},
        {"an empty canvas counts as nothing shown", {1400, 900}, 0, {0, 0}, 520},
        {"an area narrower than 24 gives 0", {20, 900}, 0, {300, 200}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(floatingAnnotationPanelMaxWidth(c.area, c.panels, c.canvas), c.maxWidth)
            << c.name;
    }
}

class FloatingPanelTest : public test::ToolbarTest {
protected:
    void SetUp() override {
        panel.show();
        QApplication::processEvents();
    }
    void settle() {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
        }
    }

    int exits = 0;
    FloatingAnnotationPanel panel{vm, nullptr, [this] { ++exits; }};
};

TEST_F(FloatingPanelTest, ANarrowRowSizesThePanelAndGrowsWithTheContext) {
    const double natural = panel.measuredContentWidth();
    EXPECT_GT(natural, 0);
    EXPECT_EQ(panel.width(), natural) << "without a maximum the row shows whole";
    EXPECT_FALSE(panel.isFadeShown());

    panel.setMaxWidth(natural + 300);
    EXPECT_EQ(panel.width(), natural);
    EXPECT_FALSE(panel.isFadeShown());

    // Two selected annotations add the alignment buttons: the panel widens with the row.
    place({test::rectangleNumbered(1), test::rectangleNumbered(2)});
    selectFirst(2);
    settle();
    EXPECT_GT(panel.measuredContentWidth(), natural);
    EXPECT_EQ(panel.width(), std::min(panel.measuredContentWidth(), natural + 300));
}

TEST_F(FloatingPanelTest, AWideRowScrollsWithAFadeThatLetsClicksThrough) {
    const double natural = panel.measuredContentWidth();
    panel.setMaxWidth(natural - 200);
    settle();
    EXPECT_EQ(panel.width(), natural - 200);
    EXPECT_TRUE(panel.isFadeShown());
    EXPECT_EQ(panel.fade()->geometry().right(), panel.rect().right());

    // A control under the fade still takes the click.
    QWidget* fade = panel.fade();
    QWidget* under = nullptr;
    for (AnnotationToolButton* button : panel.findChildren<AnnotationToolButton*>()) {
        const QRect onPanel(button->mapTo(&panel, QPoint()), button->size());
        if (fade->geometry().contains(onPanel.center())) {
            under = button;
        }
    }
    ASSERT_NE(under, nullptr) << "some tool lies under the fade";
    const QPoint centreOnPanel = under->mapTo(&panel, under->rect().center());
    QWidget* hit = panel.childAt(centreOnPanel);
    EXPECT_EQ(hit, under);
    click(under);
    EXPECT_EQ(vm.currentTool(), static_cast<AnnotationToolButton*>(under)->tool());

    QScrollBar* scroll = panel.scrollArea()->horizontalScrollBar();
    scroll->setValue(scroll->maximum());
    settle();
    EXPECT_FALSE(panel.isFadeShown()) << "scrolled to the end";
    scroll->setValue(0);
    settle();
    EXPECT_TRUE(panel.isFadeShown()) << "scrolled back";
}

TEST_F(FloatingPanelTest, ExitCallsBackOncePerClickAndChangesNothing) {
    auto* exit = panel.findChild<ToolbarButton*>("annotation.exit");
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->toolTip(), "Exit annotation mode");
    vm.selectTool(AnnotationTool::arrow);
    click(exit);
    click(exit);
    EXPECT_EQ(exits, 2);
    EXPECT_EQ(vm.currentTool(), AnnotationTool::arrow);

    panel.setMaxWidth(0);
    EXPECT_EQ(panel.width(), 0);
}

} // namespace
} // namespace lumadex
