// The backdrop panel over a real editor view model: what each control stores, the limits, and
// the undo steps: a drag is one, a click or typed value is one.
#include "EditorFixture.h"
#include "editor/annotation-toolbar/AnnotationCustomColorPicker.h"
#include "editor/backdrop/BackdropPanelView.h"
#include "editor/backdrop/BackdropTile.h"
#include "editor/backdrop/BackdropTypePicker.h"
#include "editor/backdrop/ColorSwatchButton.h"
#include "editor/backdrop/CustomColorPickerPopover.h"
#include "editor/backdrop/DoubleSlider.h"
#include "editor/backdrop/PaddingOpacitySliders.h"
#include "editor/backdrop/SolidColorPicker.h"
#include "editor/core/HistoryManager.h"
#include "editor/window/BackdropSectionContent.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace lumadex::test {
namespace {

class BackdropPanelEditingTest : public EditorFixture {
protected:
    void SetUp() override {
        panel.reset(static_cast<BackdropPanelView*>(makeBackdropSectionContent(*editor)));
        panel->resize(280, 700);
        panel->show();
    }
    std::size_t undoSteps() const { return editor->historyManager().undoStack().size(); }

    std::unique_ptr<EditorViewModel> editor = loadedEditor();
    std::unique_ptr<BackdropPanelView> panel;
};

TEST_F(BackdropPanelEditingTest, ADragWritesLiveAndIsOneUndoStepThatUndoReverts) {
    const double before = editor->backdrop().padding;
    const std::size_t stepsBefore = undoSteps();
    QSignalSpy changes(editor.get(), &EditorViewModel::backdropChanged);
    DoubleSlider* slider = panel->paddingSlider()->slider();
    slider->setSliderDown(true);
    for (int step = 1; step <= 20; ++step) {
        slider->setValue(step * 40); // padding 4, 8, ... 80
    }
    EXPECT_EQ(changes.count(), 20) << "the canvas follows every step";
    EXPECT_EQ(undoSteps(), stepsBefore) << "no snapshot while dragging";
    slider->setSliderDown(false);
    EXPECT_EQ(editor->backdrop().padding, 80);
    EXPECT_EQ(undoSteps(), stepsBefore + 1);
    EXPECT_EQ(panel->paddingSlider()->valueText(), QStringLiteral("80pt"));
    editor->undo();
    EXPECT_EQ(editor->backdrop().padding, before);
}

TEST_F(BackdropPanelEditingTest, WritesAreLimitedAndEachClickIsOneUndoStep) {
    const BackdropBindings& bindings = panel->bindings();
    struct Case {
        void (*write)(const BackdropBindings&);
        double padding;
        double opacity;
    };
    const Case cases[] = {
        {[](const BackdropBindings& b) { b.padding().apply(150); }, 100, 1},
        {[](const BackdropBindings& b) { b.padding().apply(-5); }, 0, 1},
        {[](const BackdropBindings& b) { b.opacity().apply(1.2); }, 0, 1},
        {[](const BackdropBindings& b) { b.opacity().apply(-0.1); }, 0, 0},
        {[](const BackdropBindings& b) { b.opacity().apply(std::nan("")); }, 0, 1},
    };
    for (const Case& c : cases) {
        const std::size_t steps = undoSteps();
        c.write(bindings);
        EXPECT_EQ(editor->backdrop().padding, c.padding);
        EXPECT_EQ(editor->backdrop().opacity, c.opacity);
        EXPECT_EQ(undoSteps(), steps + 1);
    }
}

TEST_F(BackdropPanelEditingTest, TheTypeTilesWriteOnlyTheTypeAndKeepTheOtherTypesValues) {
    BackdropSettings start = editor->backdrop();
    start.type = BackdropType::gradient;
    start.gradientPreset = QStringLiteral("ocean");
    editor->setBackdrop(start);
    for (BackdropType type :
         {BackdropType::solid, BackdropType::solid, BackdropType::none, BackdropType::gradient}) {
        const std::size_t steps = undoSteps();
        QTest::mouseClick(panel->typePicker()->tile(type), Qt::LeftButton);
        BackdropSettings expected = start;
        expected.type = type;
        EXPECT_EQ(editor->backdrop(), expected);
        EXPECT_EQ(undoSteps(), steps + 1) << "also when the type is already selected";
        for (BackdropType other : allBackdropTypes) {
            EXPECT_EQ(panel->typePicker()->tile(other)->isSelected(), other == type);
        }
    }
}

TEST_F(BackdropPanelEditingTest, ASwatchStoresItsColourAsOneStepAndMovesTheSelection) {
    BackdropSettings solid = editor->backdrop();
    solid.type = BackdropType::solid;
    solid.solidColor.reset();
    editor->setBackdrop(solid);
    auto* picker = qobject_cast<SolidColorPicker*>(panel->baseBackground());
    ASSERT_NE(picker, nullptr);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_FALSE(picker->swatch(i)->isSelected()) << "the grey of no colour selects none";
    }
    EXPECT_FALSE(editor->backdrop().solidColor) << "showing grey stores nothing";
    const std::size_t steps = undoSteps();
    QTest::mouseClick(picker->swatch(1), Qt::LeftButton);
    EXPECT_EQ(editor->backdrop().solidColor, (CodableColor{0.95, 0.95, 0.97, 1}))
        << "stored as doubles, not rounded through 16-bit channels";
    EXPECT_EQ(undoSteps(), steps + 1);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(picker->swatch(i)->isSelected(), i == 1) << i;
    }
}

TEST_F(BackdropPanelEditingTest, TheCustomColourPopoverWritesLiveAndIsOneUndoStepWhenItCloses) {
    BackdropSettings solid = editor->backdrop();
    solid.type = BackdropType::solid;
    editor->setBackdrop(solid);
    auto* picker = qobject_cast<SolidColorPicker*>(panel->baseBackground());
    ASSERT_NE(picker, nullptr);
    CustomColorButton* button = picker->customButton();
    const std::size_t steps = undoSteps();
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(button->isPopoverShown());
    auto* hsb = button->popup()->findChild<AnnotationCustomColorPicker*>();
    ASSERT_NE(hsb, nullptr) << "the annotation toolbar's editor, hosted";
    hsb->hexField()->setText(QStringLiteral("#ff8000"));
    hsb->applyHexInput();
    EXPECT_EQ(editor->backdrop().solidColor, (CodableColor{1, 128.0 / 255, 0, 1}));
    hsb->updateHue(0.5 * 152, 152);
    EXPECT_NE(editor->backdrop().solidColor, (CodableColor{1, 128.0 / 255, 0, 1}));
    EXPECT_EQ(undoSteps(), steps) << "live while the popover is open";
    button->closePopover();
    EXPECT_EQ(undoSteps(), steps + 1) << "the visit is one step";

    // "Apply" without an edit closes the popover and stores nothing.
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(button->isPopoverShown());
    button->popup()->findChild<AnnotationCustomColorPicker*>()->applyButton()->click();
    EXPECT_FALSE(button->isPopoverShown());
    EXPECT_EQ(undoSteps(), steps + 1);
}

} // namespace
} // namespace lumadex::test
