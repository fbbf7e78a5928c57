// The gradient picker and the advanced effects (overlay, effects, pattern) over a real editor:
// what is stored, when optional parts get stored, the selection rules and the undo steps.
#include "BackdropPanelFixture.h"
#include "editor/backdrop/AdvancedEffectsSection.h"
#include "editor/backdrop/BackdropTabBar.h"
#include "editor/backdrop/BackdropTile.h"
#include "editor/backdrop/ColorSwatchButton.h"
#include "editor/backdrop/EffectsSettingsView.h"
#include "editor/backdrop/EnhancedGradientPicker.h"
#include "editor/backdrop/EnhancedSlider.h"
#include "editor/backdrop/OverlaySettingsView.h"
#include "editor/backdrop/PatternSettingsView.h"
#include "editor/backdrop/PreviewTileButton.h"
#include "editor/backdrop/SegmentedPicker.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace lumadex::test {
namespace {

class BackdropAdvancedTest : public BackdropPanelFixture {
protected:
    template <typename Page> Page* open(BackdropTab tab) {
        AdvancedEffectsSection* section = panel->advancedEffects();
        if (!section->isExpanded()) {
            QTest::mouseClick(section->header(), Qt::LeftButton);
        }
        QTest::mouseClick(section->tabBar()->tile(tab), Qt::LeftButton);
        return qobject_cast<Page*>(section->page());
    }
};

TEST_F(BackdropAdvancedTest, TheSectionStartsCollapsedOnOverlayAndKeepsItsTab) {
    AdvancedEffectsSection* section = panel->advancedEffects();
    EXPECT_FALSE(section->isExpanded());
    EXPECT_EQ(section->page(), nullptr);
    EXPECT_EQ(section->selectedTab(), BackdropTab::overlay);
    ASSERT_NE(open<EffectsSettingsView>(BackdropTab::effects), nullptr);
    QTest::mouseClick(section->header(), Qt::LeftButton);
    EXPECT_EQ(section->page(), nullptr);
    QTest::mouseClick(section->header(), Qt::LeftButton);
    EXPECT_NE(qobject_cast<EffectsSettingsView*>(section->page()), nullptr) << "the same tab";
}

TEST_F(BackdropAdvancedTest, GroupsShowThreePresetsUntilExpandedAndAChoiceIsOneStep) {
    BackdropSettings backdrop = editor->backdrop();
    backdrop.type = BackdropType::gradient;
    backdrop.gradientPreset = QStringLiteral("arctic");
    backdrop.customGradientColors = std::vector<CodableColor>{{1, 0, 0, 1}, {0, 0, 1, 1}};
    editor->setBackdrop(backdrop);
    auto* picker = base<EnhancedGradientPicker>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->swatch(QStringLiteral("arctic")), nullptr) << "fourth of Cool: hidden";
    EXPECT_NE(picker->swatch(QStringLiteral("cream")), nullptr);
    EXPECT_EQ(picker->swatch(QStringLiteral("slate")), nullptr);
    QTest::mouseClick(picker->toggleButton(QStringLiteral("cool")), Qt::LeftButton);
    ASSERT_NE(picker->swatch(QStringLiteral("arctic")), nullptr);
    EXPECT_TRUE(picker->swatch(QStringLiteral("arctic"))->isSelected());
    EXPECT_EQ(picker->swatch(QStringLiteral("cream"))->isSelected(), false);
    EXPECT_EQ(picker->toggleButton(QStringLiteral("neutral"))->text(), QStringLiteral("Show More"));
    EXPECT_EQ(picker->toggleButton(QStringLiteral("cool"))->text(), QStringLiteral("Show Less"));

    const std::size_t steps = undoSteps();
    QTest::mouseClick(picker->swatch(QStringLiteral("fire")), Qt::LeftButton);
    EXPECT_EQ(editor->backdrop().gradientPreset, QStringLiteral("fire"));
    EXPECT_FALSE(editor->backdrop().customGradientColors) << "custom colours are cleared";
    EXPECT_EQ(undoSteps(), steps + 1);
    EXPECT_TRUE(picker->swatch(QStringLiteral("fire"))->isSelected());
    EXPECT_FALSE(picker->swatch(QStringLiteral("arctic"))->isSelected());

    QTest::mouseClick(picker->shuffleButton(), Qt::LeftButton);
    ASSERT_TRUE(editor->backdrop().gradientPreset);
    EXPECT_NE(*editor->backdrop().gradientPreset, QStringLiteral("fire"));
    EXPECT_EQ(undoSteps(), steps + 2);
}

TEST_F(BackdropAdvancedTest, AnAbsentOverlayShowsItsDefaultsAndIsStoredWithTheFirstChange) {
    auto* overlay = open<OverlaySettingsView>(BackdropTab::overlay);
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(editor->backdrop().overlay) << "opening stores nothing";
    EXPECT_TRUE(overlay->typeButton(OverlayType::none)->isSelected());
    EXPECT_FALSE(overlay->opacitySlider()->isVisibleTo(overlay));
    const std::size_t steps = undoSteps();
    QTest::mouseClick(overlay->typeButton(OverlayType::vignette), Qt::LeftButton);
    EXPECT_EQ(editor->backdrop().overlay,
              (OverlaySettings{OverlayType::vignette, 10, OverlayPosition::overlay}));
    EXPECT_EQ(undoSteps(), steps + 1);
    EXPECT_TRUE(overlay->opacitySlider()->isVisibleTo(overlay));
    EXPECT_EQ(overlay->opacitySlider()->valueText(), QStringLiteral("10%"));
    overlay->positionPicker()->segment(1)->click();
    overlay->opacitySlider()->beginEditing();
    overlay->opacitySlider()->valueField()->setText(QStringLiteral("150"));
    overlay->opacitySlider()->commitEdit();
    EXPECT_EQ(editor->backdrop().overlay,
              (OverlaySettings{OverlayType::vignette, 100, OverlayPosition::underlay}));
    EXPECT_EQ(undoSteps(), steps + 3);
    QTest::mouseClick(overlay->typeButton(OverlayType::none), Qt::LeftButton);
    EXPECT_EQ(editor->backdrop().overlay,
              (OverlaySettings{OverlayType::none, 100, OverlayPosition::underlay}))
        << "none keeps opacity and position";
}

TEST_F(BackdropAdvancedTest, EffectPresetsSelectWithinAHundredthAndApplyAsOneStep) {
    auto* effects = open<EffectsSettingsView>(BackdropTab::effects);
    ASSERT_NE(effects, nullptr);
    const auto selected = [&] {
        std::vector<QString> ids;
        for (std::size_t i = 0; i < 12; ++i) {
            if (effects->presetButton(i)->isSelected()) {
                ids.push_back(EffectsSettingsView::presets()[i].id);
            }
        }
        return ids;
    };
    EXPECT_EQ(selected(), std::vector<QString>{QStringLiteral("none")});
    struct Case {
        BackdropEffects effects;
        std::vector<QString> selected;
    };
    const Case cases[] = {
        {{2, 5, 100}, {QStringLiteral("soft")}},
        {{2.005, 5, 100}, {QStringLiteral("soft")}},
        {{2.02, 5, 100}, {}},
    };
    for (const Case& c : cases) {
        BackdropSettings backdrop = editor->backdrop();
        backdrop.effects = c.effects;
        editor->setBackdrop(backdrop);
        EXPECT_EQ(selected(), c.selected) << c.effects.blur;
    }
    const std::size_t steps = undoSteps();
    QTest::mouseClick(effects->presetButton(9), Qt::LeftButton); // Grainy
    EXPECT_EQ(editor->backdrop().effects, (BackdropEffects{0, 30, 100}));
    EXPECT_EQ(undoSteps(), steps + 1);
    EXPECT_EQ(selected(), std::vector<QString>{QStringLiteral("grainy")});
    effects->slider(2)->beginEditing();
    effects->slider(2)->valueField()->setText(QStringLiteral("250"));
    effects->slider(2)->commitEdit();
    EXPECT_EQ(editor->backdrop().effects.saturation, 200);
}

TEST_F(BackdropAdvancedTest, PatternSlidersShowPercentOfTheStoredFractions) {
    auto* pattern = open<PatternSettingsView>(BackdropTab::pattern);
    ASSERT_NE(pattern, nullptr);
    EXPECT_FALSE(editor->backdrop().pattern);
    EXPECT_TRUE(pattern->typeButton(PatternType::none)->isSelected());
    EXPECT_FALSE(pattern->details()->isVisibleTo(pattern));
    const std::size_t steps = undoSteps();
    QTest::mouseClick(pattern->typeButton(PatternType::dots), Qt::LeftButton);
    EXPECT_EQ(editor->backdrop().pattern,
              (PatternSettings{PatternType::dots, 0.5, 1.0, {0, 0, 0, 0.1}}));
    EXPECT_EQ(undoSteps(), steps + 1);
    EXPECT_EQ(pattern->intensitySlider()->valueText(), QStringLiteral("50%"));
    EXPECT_EQ(pattern->thicknessSlider()->valueText(), QStringLiteral("100%"));
    EXPECT_TRUE(pattern->swatch(0)->isSelected());

    pattern->intensitySlider()->beginEditing();
    pattern->intensitySlider()->valueField()->setText(QStringLiteral("37"));
    pattern->intensitySlider()->commitEdit();
    EXPECT_DOUBLE_EQ(editor->backdrop().pattern->intensity, 0.37);
    EXPECT_EQ(undoSteps(), steps + 2);
    QTest::mouseClick(pattern->swatch(3), Qt::LeftButton); // white at 30 %
    EXPECT_EQ(editor->backdrop().pattern->color, (CodableColor{1, 1, 1, 0.3}));
    EXPECT_EQ(pattern->swatch(3)->checkmarkColor(), QColor(Qt::black));
    EXPECT_EQ(pattern->swatch(0)->checkmarkColor(), QColor(Qt::white));
    EXPECT_FALSE(pattern->swatch(0)->isSelected());
    EXPECT_EQ(undoSteps(), steps + 3);
}

} // namespace
} // namespace lumadex::test
