// The colours section's body over a real editor view model: opening it changes nothing in the
// edit, and a background preset makes the backdrop solid as one undo step.
#include "EditorFixture.h"
#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/colors/ColorsPanelView.h"
#include "editor/colors/EnhancedPresetColorsGrid.h"
#include "editor/window/ColorsSectionContent.h"

#include <QTest>

namespace lumadex::test {
namespace {

using Target = ColorsPanelController::PickerTarget;

class ColorsSectionTest : public EditorFixture {
protected:
    // A gradient backdrop that still holds an old solid colour, and a selected blue square
    // while the tool colour is red: what a user may have when opening the panel.
    void SetUp() override {
        BackdropSettings backdrop = editor->backdrop();
        backdrop.type = BackdropType::gradient;
        backdrop.solidColor = CodableColor{0.5, 0.1, 0.1, 1};
        editor->setBackdrop(backdrop);
        AnyAnnotation blueSquare = square(1);
        blueSquare.setColor({0, 0, 1, 1});
        editor->annotationVM().addAnnotation(blueSquare);
        editor->annotationVM().selectAnnotation(editor->annotationVM().annotations().front());
        editor->saveState();
        nextTurn();
    }

    std::unique_ptr<ColorsPanelView> openPanel() {
        std::unique_ptr<ColorsPanelView> panel(
            static_cast<ColorsPanelView*>(makeColorsSectionContent(*editor)));
        panel->resize(280, 700);
        panel->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
        nextTurn();
        return panel;
    }

    CodableColor squareColour() const {
        return editor->annotationVM().annotations().front().as<RectangleAnnotation>()->color;
    }

    std::unique_ptr<EditorViewModel> editor = loadedEditor();
};

TEST_F(ColorsSectionTest, OpeningThePanelLeavesTheEditAsItWas) {
    const BackdropSettings before = editor->backdrop();
    auto panel = openPanel();
    EXPECT_EQ(editor->backdrop().type, BackdropType::gradient);
    EXPECT_EQ(editor->backdrop(), before);
    EXPECT_EQ(squareColour(), (CodableColor{0, 0, 1, 1}));
    // One undo goes back past the gradient: showing the panel took no step of its own.
    editor->undo();
    nextTurn();
    EXPECT_NE(editor->backdrop().solidColor, before.solidColor)
        << "showing the panel took an undo step";
}

TEST_F(ColorsSectionTest, ABackgroundPresetIsOneUndoStepToASolidBackdrop) {
    auto panel = openPanel();
    QTest::mouseClick(panel->presetGrid(Target::background)->buttons()[7], Qt::LeftButton);
    nextTurn();
    EXPECT_EQ(editor->backdrop().type, BackdropType::solid);
    EXPECT_EQ(editor->backdrop().solidColor, (CodableColor{1, 1, 1, 1}));
    EXPECT_EQ(squareColour(), (CodableColor{0, 0, 1, 1})) << "the foreground is not touched";

    editor->undo();
    nextTurn();
    EXPECT_EQ(editor->backdrop().type, BackdropType::gradient);
    EXPECT_EQ(panel->controller().backgroundColor(), UIColor::srgb(0.5, 0.1, 0.1))
        << "the panel follows the undo";
}

TEST_F(ColorsSectionTest, AForegroundPresetRecoloursTheSelectedAnnotation) {
    auto panel = openPanel();
    QTest::mouseClick(panel->presetGrid(Target::foreground)->buttons()[9], Qt::LeftButton);
    nextTurn();
    EXPECT_EQ(editor->annotationVM().toolSettings().color, (CodableColor{0, 0, 0, 1}));
    EXPECT_EQ(squareColour(), (CodableColor{0, 0, 0, 1}));
    EXPECT_EQ(editor->backdrop().type, BackdropType::gradient);
}

} // namespace
} // namespace lumadex::test
