// The colours panel's widgets on the offscreen platform: the preset grid's match and checkmark
// rules, the recent colours with "Clear", the compact strip's order, and the panel over a fake
// editor: its selections at start, a preset click and the custom card at the corner.
#include "editor/colors/ColorsPanelView.h"
#include "editor/colors/ColorHistoryService.h"
#include "editor/colors/ColorHistoryView.h"
#include "editor/colors/ColorInputs.h"
#include "editor/colors/ColorsPanelEditor.h"
#include "editor/colors/EnhancedPresetColorsGrid.h"
#include "platform/UserDefaults.h"

#include "TempDir.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace lumadex {
namespace {

using Name = UIColor::Name;
using Target = ColorsPanelController::PickerTarget;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

struct MatchCase {
    const char* name;
    UIColor other;
    bool matches;
};

TEST(EnhancedPresetColorsGridRules, ColoursMatchWithinLessThanOneHundredthPerChannel) {
    const UIColor base = UIColor::srgb(0.5, 0.5, 0.5, 0.5);
    const MatchCase cases[] = {
        {"same", UIColor::srgb(0.5, 0.5, 0.5, 0.5), true},
        {"red 0.009 away", UIColor::srgb(0.509, 0.5, 0.5, 0.5), true},
        {"blue 0.009 below", UIColor::srgb(0.5, 0.5, 0.491, 0.5), true},
        {"red 0.011 away", UIColor::srgb(0.511, 0.5, 0.5, 0.5), false},
        {"green 0.011 below", UIColor::srgb(0.5, 0.489, 0.5, 0.5), false},
        {"alpha 0.011 away", UIColor::srgb(0.5, 0.5, 0.5, 0.511), false},
        {"no device form", UIColor::srgb(nan, 0.5, 0.5, 0.5), false},
    };
    for (const MatchCase& c : cases) {
        EXPECT_EQ(EnhancedPresetColorsGrid::colorsMatch(base, c.other), c.matches) << c.name;
        EXPECT_EQ(EnhancedPresetColorsGrid::colorsMatch(c.other, base), c.matches) << c.name;
    }
    // A named colour matches its components in the look it is drawn in, not in the other.
    const UIColor namedRed = UIColor::named(Name::red);
    const CodableColor lightRed = *namedRed.deviceRGB(ColorScheme::light);
    EXPECT_TRUE(EnhancedPresetColorsGrid::colorsMatch(namedRed, UIColor::srgb(lightRed)));
    EXPECT_FALSE(EnhancedPresetColorsGrid::colorsMatch(namedRed, UIColor::srgb(lightRed),
                                                       ColorScheme::dark));
    EXPECT_FALSE(namedRed == UIColor::srgb(lightRed)) << "a named colour is its own value";
}

TEST(EnhancedPresetColorsGridRules, TheCheckmarkIsBlackOnlyAboveHalfBrightness) {
    const struct {
        const char* name;
        UIColor color;
        bool light;
    } cases[] = {
        {"white", UIColor::named(Name::white), true},
        {"yellow", UIColor::named(Name::yellow), true},
        {"0.95 grey", UIColor::srgb(0.95, 0.95, 0.95), true},
        {"0.5 grey, exactly half", UIColor::srgb(0.5, 0.5, 0.5), false},
        {"black", UIColor::named(Name::black), false},
        {"slate", UIColor::srgb(0.2, 0.2, 0.3), false},
        {"translucent white", UIColor::srgb(1, 1, 1, 0.1), true},
        {"no device form", UIColor::srgb(1, nan, 1), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EnhancedPresetColorButton::isLightColor(c.color), c.light) << c.name;
        EnhancedPresetColorButton button(c.color, true, ColorScheme::light);
        EXPECT_EQ(button.checkmarkColor(), c.light ? QColor(Qt::black) : QColor(Qt::white))
            << c.name;
    }
}

TEST(EnhancedPresetColorsGridView, TwelveColoursInSixColumnsSelectEveryMatchAndReportClicks) {
    std::vector<UIColor> colors(ColorsPanelController::presetColors().begin(),
                                ColorsPanelController::presetColors().end());
    colors[5] = colors[0]; // a colour listed twice
    std::vector<UIColor> clicked;
    EnhancedPresetColorsGrid grid(
        colors, UIColor::srgb(1, 0.23, 0.19), [&](const UIColor& c) { clicked.push_back(c); }, 6);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    const auto& buttons = grid.buttons();
    ASSERT_EQ(buttons.size(), 12u);
    EXPECT_EQ(buttons[0]->y(), buttons[5]->y());
    EXPECT_LT(buttons[0]->y(), buttons[6]->y());
    EXPECT_EQ(buttons[6]->x(), buttons[0]->x());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->isSelected(), i == 0 || i == 5) << i;
    }
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0], UIColor::named(Name::red));

    grid.setSelectedColor(UIColor::srgb(0.2, 0.2, 0.3));
    EXPECT_TRUE(buttons[10]->isSelected());
    EXPECT_FALSE(buttons[0]->isSelected());
}

TEST(CompactColorHistoryViewOrder, ShowsTheLastEntriesOldestFirst) {
    std::vector<PickedColor> history;
    for (int i = 0; i < 8; ++i) {
        history.emplace_back(i / 10.0, 0, 0, 1);
    }
    const auto reds = [](const std::vector<PickedColor>& colors) {
        std::vector<int> result;
        for (const PickedColor& c : colors) {
            result.push_back(static_cast<int>(std::lround(c.red() * 10)));
        }
        return result;
    };
    EXPECT_EQ(reds(CompactColorHistoryView::shownColors(history, 10)),
              (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(reds(CompactColorHistoryView::shownColors(history, 3)), (std::vector<int>{7, 6, 5}));
    EXPECT_TRUE(CompactColorHistoryView::shownColors(history, 0).empty());
}

class ColorsPanelViewTest : public testing::Test {
protected:
    test::TempDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("defaults.ini"))};
};

TEST_F(ColorsPanelViewTest, RecentColoursShowNewestFirstAndClearEmptiesTheStoredList) {
    ColorHistoryService service(defaults);
    service.addUIColor({1, 0, 0, 1});
    service.addUIColor({0, 0, 1, 1});
    std::vector<UIColor> chosen;
    ColorHistoryView view(
        service, [&](const UIColor& c) { chosen.push_back(c); }, 4);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_EQ(view.swatches().size(), 2u);
    EXPECT_EQ(view.swatches()[0]->toolTip(), "#0000FF");
    EXPECT_TRUE(view.clearButton()->isVisible());
    EXPECT_FALSE(view.emptyLabel()->isVisible());
    QTest::mouseClick(view.swatches()[1], Qt::LeftButton);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], UIColor::srgb(1, 0, 0));

    QTest::mouseClick(view.clearButton(), Qt::LeftButton);
    EXPECT_TRUE(view.swatches().empty());
    EXPECT_FALSE(view.clearButton()->isVisible());
    EXPECT_TRUE(view.emptyLabel()->isVisible());
    EXPECT_TRUE(ColorHistoryService(defaults).getRecentColors().empty());
}

// The editor's tool colour is the standard red and its backdrop holds no solid colour.
class PanelEditor final : public ColorsPanelEditor {
public:
    CodableColor tool{1, 0.23, 0.19, 1};
    std::optional<CodableColor> solid;
    int snapshots = 0;

    CodableColor toolColor() const override { return tool; }
    std::optional<CodableColor> backdropSolidColor() const override { return solid; }
    bool isBackdropSolid() const override { return solid.has_value(); }
    void updateToolColor(const CodableColor& color) override { tool = color; }
    void setBackdropSolidColor(const CodableColor& color) override { solid = color; }
    void saveState() override { ++snapshots; }
};

TEST_F(ColorsPanelViewTest, PresetsSelectTheEditorsColoursAndTheCardSitsAtTheBottomLeft) {
    auto owned = std::make_unique<PanelEditor>();
    PanelEditor& editor = *owned;
    CustomColorEditorHooks given;
    ColorsPanelView panel(std::move(owned), defaults,
                          [&](const CustomColorEditorHooks& hooks, QWidget* parent) {
                              given = hooks;
                              auto* stand = new QWidget(parent);
                              stand->setFixedSize(200, 150);
                              return stand;
                          });
    panel.resize(280, 700);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    const auto selected = [&](Target target) {
        std::vector<int> indices;
        const auto& buttons = panel.presetGrid(target)->buttons();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (buttons[i]->isSelected()) {
                indices.push_back(static_cast<int>(i));
            }
        }
        return indices;
    };
    EXPECT_EQ(selected(Target::foreground), std::vector<int>{0});
    EXPECT_EQ(selected(Target::background), std::vector<int>{10});

    QTest::mouseClick(panel.presetGrid(Target::background)->buttons()[7], Qt::LeftButton);
    EXPECT_EQ(editor.solid, (CodableColor{1, 1, 1, 1}));
    EXPECT_EQ(editor.snapshots, 1);
    EXPECT_EQ(selected(Target::background), std::vector<int>{7});
    EXPECT_EQ(panel.history().getRecentColors().size(), 1u);
    EXPECT_EQ(panel.historyView()->swatches().size(), 1u);

    EXPECT_EQ(panel.card(), nullptr);
    QTest::mouseClick(panel.pickerButton(Target::foreground), Qt::LeftButton);
    ASSERT_NE(panel.card(), nullptr);
    EXPECT_TRUE(panel.card()->isVisible());
    EXPECT_LE(panel.card()->x(), 2);
    EXPECT_EQ(panel.card()->geometry().bottom(), panel.height() - 3);
    ASSERT_TRUE(given.color);
    EXPECT_EQ(given.color(), editor.tool);

    given.changed({0, 0, 1, 1});
    EXPECT_EQ(panel.input(Target::foreground)->color(), (CodableColor{0, 0, 1, 1}));
    given.apply({0, 0, 1, 1});
    EXPECT_EQ(editor.tool, (CodableColor{0, 0, 1, 1}));
    EXPECT_FALSE(panel.controller().activePickerTarget());
    QTest::qWait(0);
    EXPECT_EQ(panel.card(), nullptr);
}

} // namespace
} // namespace lumadex
