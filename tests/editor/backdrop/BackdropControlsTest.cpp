// The small controls on their own: swatch selection and checkmark contrast, the tab bar's
// compact form, the tab names.
#include "editor/backdrop/BackdropTab.h"
#include "editor/backdrop/BackdropTabBar.h"
#include "editor/backdrop/BackdropTile.h"
#include "editor/backdrop/ColorSwatchButton.h"
#include "editor/backdrop/SolidColorPicker.h"
#include "editor/backdrop/SwatchRules.h"

#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace lumadex::test {
namespace {

TEST(SwatchRulesTest, SolidSwatchesMatchWithinAHundredthPerChannelIgnoringAlpha) {
    const CodableColor preset{0.3, 0.69, 0.31, 1};
    struct Case {
        CodableColor bound;
        bool selected;
    };
    const Case cases[] = {
        {{0.3, 0.69, 0.31, 1}, true},           {{0.309, 0.69, 0.31, 1}, true},
        {{0.3, 0.681, 0.319, 1}, true},         {{0.311, 0.69, 0.31, 1}, false},
        {{0.3, 0.69, 0.299, 1}, false},         {{0.3, 0.69, 0.31, 0.5}, true},
        {{std::nan(""), 0.69, 0.31, 1}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(solidColorsMatch(preset, c.bound), c.selected)
            << c.bound.red << " " << c.bound.green << " " << c.bound.blue << " " << c.bound.alpha;
    }
}

TEST(SwatchRulesTest, PatternSwatchesMatchWithinFiveHundredthsIncludingAlpha) {
    const CodableColor preset{0, 0, 0, 0.1};
    EXPECT_TRUE(patternColorsMatch(preset, {0.04, 0.04, 0.04, 0.14}));
    EXPECT_FALSE(patternColorsMatch(preset, {0, 0, 0, 0.3}));
    EXPECT_FALSE(patternColorsMatch({0.5, 0, 0, 1}, {0.55, 0, 0, 1}));
}

TEST(SwatchRulesTest, TheCheckmarkIsBlackOnLightColoursAndWhiteOnDarkOnes) {
    struct Case {
        CodableColor color;
        Qt::GlobalColor checkmark;
    };
    const Case cases[] = {
        {{0.5, 0.5, 0.5, 1}, Qt::white}, // 0.5 is not above 0.5
        {{1, 1, 0, 1}, Qt::black},       // yellow: 0.886
        {{1, 1, 1, 1}, Qt::black},
        {{0, 0, 0, 1}, Qt::white},
        {{0, 0, 0, 0.1}, Qt::white}, // alpha plays no part
        {{std::nan(""), 0, 0, 1}, Qt::black},
    };
    for (const Case& c : cases) {
        ColorSwatchButton swatch(c.color, ColorSwatchButton::Style::solid);
        EXPECT_EQ(swatch.checkmarkColor(), QColor(c.checkmark)) << c.color.red;
    }
}

TEST(SwatchRulesTest, NoTwoSolidPresetsSelectTogether) {
    const auto& presets = SolidColorPicker::presetColors();
    for (std::size_t i = 0; i < presets.size(); ++i) {
        for (std::size_t j = 0; j < presets.size(); ++j) {
            EXPECT_EQ(solidColorsMatch(presets[i], presets[j]), i == j) << i << " " << j;
        }
    }
}

TEST(BackdropTabBarTest, BelowTwoHundredFortyPixelsTheBarIsCompact) {
    BackdropTab tab = BackdropTab::overlay;
    BackdropTabBar bar({[&] { return tab; }, [&](const BackdropTab& t) { tab = t; }, [] {}});
    bar.show();
    struct Case {
        int width;
        bool compact;
        int height;
        const char* tooltip;
    };
    const Case cases[] = {{239, true, 40, "Effects"},
                          {240, false, 52, ""},
                          {400, false, 52, ""},
                          {120, true, 40, "Effects"}};
    for (const Case& c : cases) {
        bar.resize(c.width, 60);
        QCoreApplication::processEvents();
        EXPECT_EQ(bar.isCompactMode(), c.compact) << c.width;
        EXPECT_EQ(bar.height(), c.height) << c.width;
        EXPECT_EQ(bar.tile(BackdropTab::effects)->toolTip(), QString::fromUtf8(c.tooltip));
    }
    QTest::mouseClick(bar.tile(BackdropTab::pattern), Qt::LeftButton);
    EXPECT_EQ(tab, BackdropTab::pattern);
    EXPECT_TRUE(bar.tile(BackdropTab::pattern)->isSelected());
    EXPECT_FALSE(bar.tile(BackdropTab::overlay)->isSelected());
    EXPECT_EQ(bar.tile(BackdropTab::overlay)->width(), bar.tile(BackdropTab::pattern)->width());
}

TEST(BackdropTabTest, OnlyTheExactRawValuesNameATab) {
    EXPECT_EQ(backdropTabFromRawValue(QStringLiteral("Pattern")), BackdropTab::pattern);
    EXPECT_EQ(backdropTabFromRawValue(QStringLiteral("overlay")), std::nullopt);
    EXPECT_EQ(backdropTabFromRawValue(QString()), std::nullopt);
}

} // namespace
} // namespace lumadex::test
