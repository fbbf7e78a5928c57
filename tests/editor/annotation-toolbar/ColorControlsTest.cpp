// The colour button, its popover and the custom picker over the real view models: quick
// colours, live and final custom colours, hexadecimal entry and the eyedropper.
#include "editor/annotation-editing/NamedColors.h"
#include "editor/annotation-toolbar/AnnotationColorPicker.h"
#include "editor/annotation-toolbar/AnnotationColorPopover.h"
#include "editor/annotation-toolbar/AnnotationCustomColorPicker.h"
#include "editor/annotation-toolbar/CustomColorFields.h"
#include "editor/annotation-toolbar/CustomColorMath.h"
#include "editor/colors/ColorHistoryView.h"
#include "editor/colors/ColorPickerViewModel.h"

#include "ToolbarHarness.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <cmath>
#include <vector>

namespace lumadex {
namespace {

using test::click;

struct Report {
    CodableColor color;
    bool dismiss;
};

class ColorControlsTest : public test::ToolbarTest {
protected:
    // A picker opened on `color` whose reports are collected.
    std::unique_ptr<AnnotationCustomColorPicker> openPicker(CodableColor color) {
        auto picker = std::make_unique<AnnotationCustomColorPicker>(
            color, CustomColorPickerBindings{
                       .setSelectedColor = [this](const CodableColor& c) { bound = c; },
                       .setPresented = [this](bool p) { presented.push_back(p); },
                       .onColorChanged = [this](const CodableColor& c) { changed.push_back(c); },
                       .onApply = [this](const CodableColor& c) { applied.push_back(c); }});
        picker->show();
        QApplication::processEvents();
        return picker;
    }

    std::optional<CodableColor> bound;
    std::vector<bool> presented;
    std::vector<CodableColor> changed;
    std::vector<CodableColor> applied;
};

TEST_F(ColorControlsTest, AQuickColourAppliesClosesAndTheSwatchFollows) {
    AnnotationColorPicker button(vm, nullptr);
    button.show();
    EXPECT_EQ(button.toolTip(), "Annotation color");
    click(&button);
    ASSERT_TRUE(button.isPopoverShown());
    AnnotationColorPopover* popover = button.popover();
    ASSERT_EQ(popover->quickColorButtons().size(), 10u);
    EXPECT_EQ(popover->eyedropperButton()->toolTip(), "Pick a color from the screenshot");

    place({test::rectangleNumbered(1)});
    vm.selectAnnotation(vm.annotations().front());
    click(popover->quickColorButtons()[8]); // gray
    QApplication::processEvents();
    EXPECT_EQ(vm.toolSettings().color, namedColors::gray);
    EXPECT_EQ(vm.annotations().front().as<RectangleAnnotation>()->color, namedColors::gray);
    EXPECT_FALSE(button.isPopoverShown());
    EXPECT_EQ(button.grab().toImage().pixel(button.rect().center() + QPoint(-6, -6)),
              namedColors::gray.color().rgb());
}

TEST_F(ColorControlsTest, CustomDragsReportLiveAndApplyReportsOnceAndClosesBoth) {
    AnnotationColorPicker button(vm, nullptr);
    button.show();
    click(&button);
    AnnotationColorPopover* popover = button.popover();
    click(popover->customColorButton());
    ASSERT_TRUE(popover->isCustomPickerShown());
    EXPECT_EQ(vm.toolSettings().color, namedColors::red) << "opening reports nothing";
    AnnotationCustomColorPicker* picker = popover->customPicker();

    std::vector<CodableColor> reported;
    QObject::connect(&vm, &AnnotationViewModel::toolSettingsChanged,
                     [&] { reported.push_back(vm.toolSettings().color); });
    QWidget* square = picker->saturationBrightnessField();
    QTest::mousePress(square, Qt::LeftButton, {}, QPoint(-5, -5)); // past the top-left corner
    QTest::mouseMove(square, QPoint(square->width() / 2, square->height() / 2));
    QTest::mouseMove(square, QPoint(square->width() + 50, -20)); // beyond the top-right corner
    QTest::mouseRelease(square, Qt::LeftButton, {}, QPoint(square->width() + 50, -20));
    ASSERT_EQ(reported.size(), 3u) << "one report per press and move";
    EXPECT_EQ(reported[0], (CodableColor{1, 1, 1, 1})) << "top-left is white";
    // Red's own hue, read back when the picker opened, at full saturation and brightness.
    const CodableColor pureHue = colorFromHsb({picker->hsb().hue, 1, 1});
    EXPECT_EQ(reported[2], pureHue) << "clamped to the top-right corner";
    EXPECT_TRUE(button.isPopoverShown());
    EXPECT_EQ(popover->customColor(), pureHue);
    const QImage swatch = popover->customColorButton()->grab().toImage();
    EXPECT_EQ(swatch.pixel(swatch.rect().center()), pureHue.color().rgb());

    const QPointer<AnnotationCustomColorPicker> nested(picker);
    click(picker->applyButton());
    EXPECT_EQ(reported.size(), 4u);
    EXPECT_FALSE(button.isPopoverShown());
    EXPECT_TRUE(!nested || !nested->isVisible()) << "the custom picker closes too";
    EXPECT_EQ(reported.back(), pureHue);
    EXPECT_EQ(button.customColor(), pureHue) << "kept for the next opening";
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ColorControlsTest, HexEntryAcceptsExactlySixDigits) {
    struct Case {
        const char* typed;
        std::optional<CodableColor> color; // none: ignored
        const char* fieldAfter;
    };
    const std::vector<Case> cases = {
        {"#00ff7f", CodableColor{0, 1, 127 / 255.0, 1}, "00FF7F"},
        {"  ff8800 ", CodableColor{1, 136 / 255.0, 0, 1}, "FF8800"},
        {"0x12AB", std::nullopt, "0x12AB"},
        {"+12345", std::nullopt, "+12345"},
        {"abc", std::nullopt, "abc"},
        {"1234567", std::nullopt, "1234567"},
        {"12 345", std::nullopt, "12 345"},
        {"12345G", std::nullopt, "12345G"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        changed.clear();
        auto picker = openPicker(CodableColor{0.2, 0.4, 0.6, 1});
        picker->hexField()->setText(QString::fromLatin1(c.typed));
        QTest::keyClick(picker->hexField(), Qt::Key_Return);
        EXPECT_EQ(picker->hexInput(), c.fieldAfter);
        if (c.color) {
            ASSERT_EQ(changed.size(), 1u);
            EXPECT_EQ(changed[0], *c.color);
            EXPECT_EQ(picker->selectedColor(), *c.color);
        } else {
            EXPECT_TRUE(changed.empty());
            EXPECT_EQ(picker->selectedColor(), (CodableColor{0.2, 0.4, 0.6, 1}));
        }
    }
}

TEST_F(ColorControlsTest, HexTextTruncatesEachChannel) {
    struct Case {
        CodableColor color;
        const char* text;
    };
    for (const Case& c : {Case{{0.5, 0.999, 1, 1}, "7FFEFF"}, Case{{0, 0, 0, 1}, "000000"},
                          Case{{1.5, -0.5, 0.25, 1}, "FF003F"}}) {
        EXPECT_EQ(hexText(c.color), QString::fromLatin1(c.text));
    }
    EXPECT_EQ(hexText({std::nan(""), 0, 0, 1}), std::nullopt);
}

TEST_F(ColorControlsTest, OpeningReadsTheColourBackGreysWithHueZero) {
    struct Case {
        CodableColor color;
        HsbColor hsb;
        const char* hex;
    };
    for (const Case& c :
         {Case{{1, 1, 1, 1}, {0, 0, 1}, "FFFFFF"}, Case{{0, 0, 0, 1}, {0, 0, 0}, "000000"},
          Case{{0, 0, 1, 0.5}, {2 / 3.0, 1, 1}, "0000FF"}}) {
        auto picker = openPicker(c.color);
        EXPECT_NEAR(picker->hsb().hue, c.hsb.hue, 1e-12);
        EXPECT_EQ(picker->hsb().saturation, c.hsb.saturation);
        EXPECT_EQ(picker->hsb().brightness, c.hsb.brightness);
        EXPECT_EQ(picker->hexInput(), c.hex);
        const QWidget* square = picker->saturationBrightnessField();
        EXPECT_EQ(
            picker->saturationBrightnessField()->knobCentre(),
            QPointF(c.hsb.saturation * square->width(), (1 - c.hsb.brightness) * square->height()));
    }
    // "Apply" without an edit hands back the colour given, translucency and all.
    auto picker = openPicker({0.1, 0.2, 0.3, 0.4});
    click(picker->applyButton());
    EXPECT_EQ(applied, (std::vector<CodableColor>{{0.1, 0.2, 0.3, 0.4}}));
    EXPECT_EQ(presented, std::vector<bool>{false});
    EXPECT_TRUE(changed.empty());
}

TEST_F(ColorControlsTest, TheHueBarKeepsItsKnobInsideAndReportsEachMove) {
    auto picker = openPicker({1, 0, 0, 1});
    HueBar* bar = picker->hueBar();
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 8));
    QTest::mouseMove(bar, QPoint(bar->width() + 30, 8));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->width() + 30, 8));
    EXPECT_EQ(changed.size(), 2u);
    EXPECT_EQ(picker->hsb().hue, 1);
    EXPECT_EQ(bar->knobLeft(), bar->width() - HueBar::knobSide);
    EXPECT_EQ(changed.back(), (CodableColor{1, 0, 0, 1})) << "hue 1 is red again";
    EXPECT_EQ(bound, changed.back());
}

TEST_F(ColorControlsTest, TheEyedropperAppliesOnePickAndHandsTheCallbackBack) {
    ColorPickerViewModel picker;
    std::vector<double> editorReds;
    picker.onColorPicked = [&](const PickedColor& c) { editorReds.push_back(c.red()); };
    auto button = std::make_unique<AnnotationColorPicker>(vm, &picker);
    button->show();
    click(button.get());
    click(button->popover()->eyedropperButton());
    EXPECT_FALSE(button->isPopoverShown());
    EXPECT_TRUE(picker.isColorPickingMode());

    picker.onColorPicked(PickedColor(0, 0.5, 1, 0.25));
    EXPECT_EQ(vm.toolSettings().color, (CodableColor{0, 0.5, 1, 0.25}));
    EXPECT_FALSE(picker.isColorPickingMode());
    EXPECT_TRUE(editorReds.empty());

    // The panel closes; a later pick reaches only the editor's own callback.
    button.reset();
    picker.onColorPicked(PickedColor(0.75, 0, 0, 1));
    EXPECT_EQ(vm.toolSettings().color, (CodableColor{0, 0.5, 1, 0.25}));
    EXPECT_EQ(editorReds, std::vector<double>{0.75});
}

TEST_F(ColorControlsTest, TheRecentStripShowsTheEyedroppersColoursOldestFirstAndApplies) {
    ColorPickerViewModel picker;
    auto button = std::make_unique<AnnotationColorPicker>(vm, &picker);
    button->show();
    click(button.get());
    auto* strip = button->popover()->findChild<CompactColorHistoryView*>();
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(strip->isVisible()) << "no recent colours, no strip";
    button->closePopover();

    picker.setColorHistory({PickedColor(0, 0, 1, 1), PickedColor(0, 1, 0, 1)});
    click(button.get());
    strip = button->popover()->findChild<CompactColorHistoryView*>();
    ASSERT_TRUE(strip->isVisible());
    ASSERT_EQ(strip->swatches().size(), 2u);
    EXPECT_EQ(strip->swatches()[0]->toolTip(), "#00FF00");
    click(strip->swatches()[0]);
    EXPECT_EQ(vm.toolSettings().color, (CodableColor{0, 1, 0, 1}));
    EXPECT_FALSE(button->isPopoverShown());
}

TEST_F(ColorControlsTest, APickAfterTheEditorRemovedThePanelStillApplies) {
    ColorPickerViewModel picker;
    QPointer<AnnotationColorPicker> button = new AnnotationColorPicker(vm, &picker);
    // As the editor does: picking leaves annotation mode, which removes the panel.
    picker.onModeChanged = [&](bool picking) {
        if (picking && button) {
            button->deleteLater();
        }
    };
    button->show();
    click(button);
    click(button->popover()->eyedropperButton());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(button.isNull());
    picker.onColorPicked(PickedColor(0, 1, 0, 1));
    EXPECT_EQ(vm.toolSettings().color, (CodableColor{0, 1, 0, 1}));
    EXPECT_FALSE(picker.isColorPickingMode());
}

TEST_F(ColorControlsTest, TheEyedropperWithoutAPickerOnlyCloses) {
    AnnotationColorPicker button(vm, nullptr);
    button.show();
    click(&button);
    click(button.popover()->eyedropperButton());
    EXPECT_FALSE(button.isPopoverShown());
    EXPECT_EQ(vm.toolSettings().color, namedColors::red);
}

} // namespace
} // namespace lumadex
