// The eyedropper's view model: picking on and off reported once per change, commits that
// record, copy and announce a colour, the format cycle and its stored preference, and the
// "Copied!" feedback that clears itself.
#include "editor/colors/ColorPickerViewModel.h"

#include "platform/UserDefaults.h"

#include "QtPrinters.h"
#include "TempDir.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

const QString formatKey = QString::fromLatin1(ColorPickerViewModel::preferredFormatKey);

class ColorPickerViewModelTest : public testing::Test {
protected:
    test::TempDir dir;
    UserDefaults defaults{dir.filePath("defaults.ini")};

    std::unique_ptr<ColorPickerViewModel> picker() {
        return std::make_unique<ColorPickerViewModel>(
            std::make_shared<ColorHistoryService>(defaults));
    }
    static QString clipboard() { return QGuiApplication::clipboard()->text(); }
};

TEST_F(ColorPickerViewModelTest, StartAndStopReportOnlyRealChanges) {
    ColorPickerViewModel picker;
    std::vector<bool> reported;
    EXPECT_TRUE(picker.showMagnifier()) << "on from the start, although picking is off";
    picker.stopColorPicking(); // no callback yet, nothing to stop
    picker.onModeChanged = [&](bool on) { reported.push_back(on); };
    picker.stopColorPicking();
    picker.startColorPicking();
    picker.setCursorPosition(QPointF(3, 4));
    picker.setCurrentColor(PickedColor(1, 0, 0, 1));
    picker.startColorPicking();
    EXPECT_TRUE(picker.isColorPickingMode());
    EXPECT_TRUE(picker.cursorPosition()) << "a repeated start forgets nothing";
    picker.stopColorPicking();
    EXPECT_FALSE(picker.isColorPickingMode());
    EXPECT_FALSE(picker.showMagnifier());
    EXPECT_FALSE(picker.cursorPosition());
    EXPECT_FALSE(picker.currentColor());
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
}

TEST_F(ColorPickerViewModelTest, ThePreferredFormatIsReadExactly) {
    const struct {
        const char* stored;
        ColorFormat format;
    } cases[] = {{nullptr, ColorFormat::hex},
                 {"HSL", ColorFormat::hsl},
                 {"RGB", ColorFormat::rgb},
                 {"hsl", ColorFormat::hex},
                 {"Lab", ColorFormat::hex}};
    for (const auto& c : cases) {
        if (c.stored) {
            ASSERT_TRUE(defaults.setString(formatKey, QString::fromLatin1(c.stored)));
        } else {
            ASSERT_TRUE(defaults.remove(formatKey));
        }
        EXPECT_EQ(picker()->currentFormat(), c.format) << (c.stored ? c.stored : "none");
    }
}

TEST_F(ColorPickerViewModelTest, AClickCommitsRecordsCopiesAndAnnouncesTheColour) {
    auto vm = picker();
    std::vector<QString> announced;
    vm->onColorPicked = [&](const PickedColor& c) { announced.push_back(c.hexString()); };
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));

    EXPECT_FALSE(vm->handleClick()) << "nothing under the pointer";
    EXPECT_EQ(clipboard(), "before");
    EXPECT_TRUE(announced.empty());
    EXPECT_FALSE(vm->showCopiedFeedback());

    const PickedColor under(0.2, 0.4, 0.6, 1);
    vm->setCurrentColor(under);
    const std::optional<PickedColor> committed = vm->handleClick();
    ASSERT_TRUE(committed);
    EXPECT_NE(committed->id(), under.id()) << "a commit is a colour of its own";
    EXPECT_EQ(vm->lastPickedColor(), committed);
    EXPECT_EQ(clipboard(), "#336699");
    EXPECT_EQ(announced, std::vector<QString>{"#336699"});
    ASSERT_EQ(vm->colorHistory().size(), 1u);
    EXPECT_EQ(vm->colorHistory()[0], *committed);
    EXPECT_TRUE(vm->showCopiedFeedback());
    EXPECT_EQ(vm->toastMessage(), QStringLiteral("Copied!"));
    EXPECT_TRUE(vm->currentColor()) << "a commit leaves picking as it was";

    QSignalSpy cleared(vm.get(), &ColorPickerViewModel::showCopiedFeedbackChanged);
    ASSERT_TRUE(cleared.wait(3000));
    EXPECT_FALSE(vm->showCopiedFeedback());
    EXPECT_FALSE(vm->toastMessage());
}

TEST_F(ColorPickerViewModelTest, CyclingStoresEachFormatAndRecopiesTheLastColour) {
    auto vm = picker();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    vm->cycleFormat();
    EXPECT_EQ(vm->currentFormat(), ColorFormat::rgb);
    EXPECT_EQ(defaults.stringValue(formatKey), "RGB");
    EXPECT_EQ(clipboard(), "before") << "nothing committed yet: nothing copied";

    vm->setCurrentColor(PickedColor(0.2, 0.4, 0.6, 1));
    vm->handleClick();
    EXPECT_EQ(clipboard(), "rgb(51, 102, 153)");
    const std::pair<const char*, const char*> steps[] = {
        {"HSL", "hsl(210, 50%, 40%)"}, {"HEX", "#336699"}, {"RGB", "rgb(51, 102, 153)"}};
    for (const auto& [stored, copied] : steps) {
        vm->cycleFormat();
        EXPECT_EQ(defaults.stringValue(formatKey), QString::fromLatin1(stored));
        EXPECT_EQ(clipboard(), QString::fromLatin1(copied));
    }
    EXPECT_EQ(picker()->currentFormat(), ColorFormat::rgb) << "the preference survives";

    vm->setCurrentFormat(ColorFormat::hsl);
    EXPECT_EQ(defaults.stringValue(formatKey), "RGB") << "setting the format stores nothing";
}

TEST_F(ColorPickerViewModelTest, TheFeedbackEndsWithTheEarliestPendingCopy) {
    auto vm = picker();
    vm->setCurrentColor(PickedColor(0.2, 0.4, 0.6, 1));
    vm->handleClick();
    QTest::qWait(1000);
    vm->copyColorToClipboard();
    EXPECT_TRUE(vm->showCopiedFeedback());
    QSignalSpy cleared(vm.get(), &ColorPickerViewModel::showCopiedFeedbackChanged);
    ASSERT_TRUE(cleared.wait(1200)) << "the first copy's reset clears the second's feedback";
    EXPECT_FALSE(vm->showCopiedFeedback());
}

TEST_F(ColorPickerViewModelTest, APendingResetNeverReachesADestroyedViewModel) {
    auto vm = picker();
    vm->setCurrentColor(PickedColor(0.2, 0.4, 0.6, 1));
    vm->handleClick();
    vm.reset();
    // Under the sanitizers a reset delivered to the freed object would fail here.
    QTest::qWait(1700);
}

} // namespace
} // namespace lumadex
