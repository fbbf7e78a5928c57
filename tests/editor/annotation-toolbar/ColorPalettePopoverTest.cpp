// The colour palette popover with its custom picker, clicked and dragged as a user would: what
// it reports, what it writes into the host's custom colour, and what stays open.
#include "editor/annotation-toolbar/ColorPalettePopover.h"
#include "editor/annotation-toolbar/CustomColorFields.h"

#include "ToolbarHarness.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <vector>

namespace lumadex {
namespace {

using test::click;

class ColorPalettePopoverTest : public test::ToolbarTest {
protected:
    std::unique_ptr<ColorPalettePopover> openPalette(std::vector<CodableColor> quickColors) {
        auto palette = std::make_unique<ColorPalettePopover>(
            std::move(quickColors),
            ColorPalettePopover::CustomColor{[this] { return custom; },
                                             [this](const CodableColor& c) { custom = c; }},
            [this](const CodableColor& c) { selected.push_back(c); });
        palette->show();
        QApplication::processEvents();
        return palette;
    }

    CodableColor custom{0.999, 0.5, 0, 0.4};
    std::vector<CodableColor> selected;
};

TEST_F(ColorPalettePopoverTest, QuickColoursReportTheirOwnColourAndListedTwiceShowTwice) {
    const CodableColor teal{0, 0.5, 0.5, 1};
    auto palette = openPalette({teal, teal});
    ASSERT_EQ(palette->quickColorButtons().size(), 2u);
    click(palette->quickColorButtons()[1]);
    EXPECT_EQ(selected, std::vector<CodableColor>{teal});
    EXPECT_TRUE(palette->isVisible()) << "the palette never closes itself";
    EXPECT_EQ(custom, (CodableColor{0.999, 0.5, 0, 0.4})) << "a swatch leaves the custom colour";

    auto empty = openPalette({});
    EXPECT_TRUE(empty->quickColorButtons().empty());
    EXPECT_NE(empty->customColorButton(), nullptr);
}

TEST_F(ColorPalettePopoverTest, TheCustomPickerEditsInPlaceClampsDragsAndReportsOnlyOnApply) {
    auto palette = openPalette({{1, 0, 0, 1}});
    click(palette->customColorButton());
    ASSERT_TRUE(palette->isCustomPickerShown());
    PaletteCustomColorPicker* picker = palette->customPicker();
    EXPECT_EQ(picker->hexInput(), "FE7F00") << "each channel truncated";

    QWidget* square = picker->saturationBrightnessField();
    QTest::mousePress(square, Qt::LeftButton, {}, QPoint(-30, square->height() + 30));
    EXPECT_EQ(picker->hsb().saturation, 0);
    EXPECT_EQ(picker->hsb().brightness, 0);
    EXPECT_EQ(custom, (CodableColor{0, 0, 0, 1})) << "past the bottom-left: black, opaque";
    QTest::mouseMove(square, QPoint(square->width() + 30, -30));
    QTest::mouseRelease(square, Qt::LeftButton, {}, QPoint(square->width() + 30, -30));
    EXPECT_EQ(picker->hsb().saturation, 1);
    EXPECT_EQ(picker->hsb().brightness, 1);
    EXPECT_EQ(custom.alpha, 1);
    EXPECT_TRUE(selected.empty()) << "drags report nothing";

    const QPointer<PaletteCustomColorPicker> nested(picker);
    click(picker->applyButton());
    EXPECT_EQ(selected, std::vector<CodableColor>{custom});
    EXPECT_FALSE(palette->isCustomPickerShown());
    EXPECT_TRUE(palette->isVisible());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The preview toggles the picker open and closed again.
    click(palette->customColorButton());
    EXPECT_TRUE(palette->isCustomPickerShown());
    click(palette->customColorButton());
    EXPECT_FALSE(palette->isCustomPickerShown());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
} // namespace lumadex
