// The hex, RGB and combined colour fields driven by keys on the offscreen platform: what a
// Return commits, what is refused, and that filling the fields never writes the colour back.
#include "editor/colors/ColorInputs.h"

#include "QtPrinters.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

const CodableColor orange{1, 136 / 255.0, 0, 1};
const CodableColor navy{0.2, 0.4, 0.6, 1};

void retype(QLineEdit& field, const QString& text) {
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_Backspace);
    QTest::keyClicks(&field, text);
}

TEST(ColorInputsTest, HexReturnCommitsAColourTextAndRestoresTheDigitsOtherwise) {
    for (const char* text : {"#f80", " #ff8800 ", "FF8800"}) {
        HexColorInput input(navy);
        QSignalSpy edited(&input, &HexColorInput::colorEdited);
        retype(*input.field(), QString::fromUtf8(text));
        QTest::keyClick(input.field(), Qt::Key_Return);
        EXPECT_EQ(input.color(), orange) << text;
        ASSERT_EQ(edited.size(), 1) << text;
        EXPECT_EQ(input.field()->text(), "FF8800");
    }
    for (const char* text : {"FF880", "FF8800FF", "0x12AB", "FF 8800", "##F80", ""}) {
        HexColorInput input(navy);
        QSignalSpy edited(&input, &HexColorInput::colorEdited);
        retype(*input.field(), QString::fromUtf8(text));
        QTest::keyClick(input.field(), Qt::Key_Return);
        EXPECT_EQ(input.color(), navy) << text;
        EXPECT_EQ(edited.size(), 0) << text;
        EXPECT_EQ(input.field()->text(), "336699") << text;
    }
}

TEST(ColorInputsTest, HexTypingShowsTheVerdictAndEscapeRestores) {
    HexColorInput input(navy);
    input.show();
    retype(*input.field(), QStringLiteral("FF88"));
    EXPECT_TRUE(input.message()->isVisible());
    EXPECT_EQ(input.message()->text(), "Use 3 or 6 hex digits");
    input.setColor(orange);
    EXPECT_EQ(input.field()->text(), "FF88") << "an edit in progress keeps its text";
    QTest::keyClick(input.field(), Qt::Key_Escape);
    EXPECT_EQ(input.field()->text(), "FF8800");
    EXPECT_FALSE(input.message()->isVisible());
    input.setColor(navy);
    EXPECT_EQ(input.field()->text(), "336699") << "outside changes show once the edit ended";
}

TEST(ColorInputsTest, RgbFieldsKeepDigitsAndClampOnReturn) {
    const struct {
        const char* typed;
        const char* shown;
        const char* afterReturn;
        double red;
    } cases[] = {
        {"12a", "12", "12", 12 / 255.0},
        {"256", "256", "255", 1},
        {"½", "½", "0", 0},
    };
    for (const auto& c : cases) {
        RGBColorInput input(CodableColor{0, 0, 0, 1});
        retype(*input.field(0), QString::fromUtf8(c.typed));
        EXPECT_EQ(input.field(0)->text(), QString::fromUtf8(c.shown)) << c.typed;
        QTest::keyClick(input.field(0), Qt::Key_Return);
        EXPECT_EQ(input.field(0)->text(), QString::fromUtf8(c.afterReturn)) << c.typed;
        EXPECT_DOUBLE_EQ(input.color().red, c.red) << c.typed;
    }
}

TEST(ColorInputsTest, ShowingTheRgbFieldsNeverMakesATranslucentColourOpaque) {
    const CodableColor translucentWhite{1, 1, 1, 0.5};
    RGBColorInput input(translucentWhite);
    QSignalSpy edited(&input, &RGBColorInput::colorEdited);
    input.show();
    QCoreApplication::processEvents();
    input.setColor(CodableColor{1, 0, 0, 0.25});
    EXPECT_EQ(input.field(0)->text(), "255");
    EXPECT_EQ(input.field(1)->text(), "0");
    EXPECT_EQ(edited.size(), 0);
    EXPECT_EQ(input.color().alpha, 0.25);

    retype(*input.field(2), QStringLiteral("255"));
    EXPECT_FALSE(edited.isEmpty()) << "a typed valid value rebuilds the colour at once";
    EXPECT_EQ(input.color(), (CodableColor{1, 0, 1, 1}));
}

TEST(ColorInputsTest, TheCombinedInputSwitchesModesOverOneColour) {
    CombinedColorInput input(navy);
    EXPECT_EQ(input.inputMode(), CombinedColorInput::InputMode::hex);
    EXPECT_TRUE(input.modeButton(CombinedColorInput::InputMode::hex)->isChecked());
    auto* hex = qobject_cast<HexColorInput*>(input.input());
    ASSERT_NE(hex, nullptr);
    retype(*hex->field(), QStringLiteral("f80"));

    QTest::mouseClick(input.modeButton(CombinedColorInput::InputMode::rgb), Qt::LeftButton);
    auto* rgb = qobject_cast<RGBColorInput*>(input.input());
    ASSERT_NE(rgb, nullptr);
    EXPECT_EQ(rgb->field(0)->text(), "51") << "the unsubmitted hex text is dropped";
    retype(*rgb->field(0), QStringLiteral("255"));
    QTest::keyClick(rgb->field(0), Qt::Key_Return);

    QTest::mouseClick(input.modeButton(CombinedColorInput::InputMode::hex), Qt::LeftButton);
    hex = qobject_cast<HexColorInput*>(input.input());
    ASSERT_NE(hex, nullptr);
    EXPECT_EQ(hex->field()->text(), "FF6699");
    EXPECT_EQ(input.color(), (CodableColor{1, 0.4, 0.6, 1}));
}

} // namespace
} // namespace lumadex
