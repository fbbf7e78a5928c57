// Annotation mode through the editor view model: entering and leaving, opening an annotation
// for editing, the deferred panel, the two annotation lists, the two undo histories and the
// modes that push each other out.
#include "EditorFixture.h"

#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/colors/ColorPickerViewModel.h"
#include "editor/core/HistoryManager.h"

namespace lumadex::test {
namespace {

using EditorAnnotationModeTest = EditorFixture;

std::vector<QUuid> idsOf(const auto& annotations) {
    std::vector<QUuid> ids;
    for (const AnyAnnotation& annotation : annotations) {
        ids.push_back(annotation.id());
    }
    return ids;
}

TEST_F(EditorAnnotationModeTest, BeginEditingEntersTheModeWithTheSelectToolOnlyWhenItWasOff) {
    auto editor = loadedEditor();
    const AnyAnnotation placed = square(1);
    editor->setAnnotations({placed});
    editor->annotationVM().selectTool(AnnotationTool::arrow);

    EXPECT_FALSE(editor->beginEditingAnnotation(QUuid::createUuid(), false));
    EXPECT_FALSE(editor->isAnnotationMode()) << "an unknown id changes nothing";

    ASSERT_TRUE(editor->beginEditingAnnotation(placed.id(), true));
    EXPECT_TRUE(editor->isAnnotationMode());
    EXPECT_TRUE(editor->isAnnotationPanelPresentationDeferred());
    EXPECT_EQ(editor->annotationVM().currentTool(), AnnotationTool::select);
    ASSERT_TRUE(editor->annotationVM().selectedAnnotation());
    EXPECT_EQ(editor->annotationVM().selectedAnnotation()->id(), placed.id());

    editor->completeDeferredAnnotationPanelPresentation();
    EXPECT_FALSE(editor->isAnnotationPanelPresentationDeferred());

    editor->annotationVM().selectTool(AnnotationTool::rectangle);
    ASSERT_TRUE(editor->beginEditingAnnotation(placed.id(), false));
    EXPECT_EQ(editor->annotationVM().currentTool(), AnnotationTool::rectangle)
        << "inside the mode the tool stays";
}

TEST_F(EditorAnnotationModeTest, CompletingADeferralOutsideTheModeChangesNothing) {
    auto editor = loadedEditor();
    editor->setIsAnnotationPanelPresentationDeferred(true);
    editor->completeDeferredAnnotationPanelPresentation();
    EXPECT_TRUE(editor->isAnnotationPanelPresentationDeferred());
    editor->enterAnnotationMode(true);
    editor->exitAnnotationMode();
    EXPECT_FALSE(editor->isAnnotationPanelPresentationDeferred()) << "leaving clears it";
}

TEST_F(EditorAnnotationModeTest, EnteringTwiceKeepsTheLiveListAndEachExitTakesASnapshot) {
    auto editor = loadedEditor();
    editor->setAnnotations({square(1)});
    editor->enterAnnotationMode(false);
    const AnyAnnotation drawn = square(2);
    editor->annotationVM().addAnnotation(drawn);
    editor->enterAnnotationMode(false);
    EXPECT_EQ(editor->annotationVM().annotations().size(), 2u);
    EXPECT_EQ(editor->annotations().size(), 1) << "not copied back before leaving";

    const std::size_t before = editor->historyManager().undoStack().size();
    editor->exitAnnotationMode();
    editor->exitAnnotationMode();
    EXPECT_EQ(editor->historyManager().undoStack().size(), before + 2);
    EXPECT_EQ(idsOf(editor->annotations()), idsOf(editor->annotationVM().annotations()));
}

TEST_F(EditorAnnotationModeTest, UndoInTheModeRevertsOneOperationAndLeavesTheSnapshots) {
    auto editor = loadedEditor();
    editor->enterAnnotationMode(false);
    editor->annotationVM().addAnnotation(square(1));
    editor->annotationVM().addAnnotation(square(2));
    const auto snapshot = editor->historyManager().currentState();

    editor->undo();
    EXPECT_EQ(editor->annotationVM().annotations().size(), 1u);
    EXPECT_EQ(editor->annotations().size(), 1) << "the editor's copy follows";
    EXPECT_EQ(editor->historyManager().currentState(), snapshot);

    editor->exitAnnotationMode();
    editor->undo();
    EXPECT_TRUE(editor->annotations().isEmpty())
        << "one undo after leaving reverts what the mode did";
}

TEST_F(EditorAnnotationModeTest, UndoingASnapshotNeverLetsTheLogResurrectAnAnnotation) {
    auto editor = loadedEditor();
    editor->enterAnnotationMode(false);
    editor->annotationVM().addAnnotation(square(1));
    editor->exitAnnotationMode();
    editor->undo(); // the snapshot before the square
    ASSERT_TRUE(editor->annotations().isEmpty());

    editor->enterAnnotationMode(false);
    EXPECT_TRUE(editor->annotationVM().annotations().empty());
    editor->redo();
    editor->undo();
    EXPECT_TRUE(editor->annotationVM().annotations().empty())
        << "the log of the replaced layer is gone";
}

TEST_F(EditorAnnotationModeTest, ReenteringWithAnUnchangedListKeepsTheLog) {
    auto editor = loadedEditor();
    editor->enterAnnotationMode(false);
    editor->annotationVM().addAnnotation(square(1));
    editor->exitAnnotationMode();
    editor->enterAnnotationMode(false);
    editor->undo();
    EXPECT_TRUE(editor->annotationVM().annotations().empty());
}

TEST_F(EditorAnnotationModeTest, TheThreeModesPushEachOtherOut) {
    auto editor = loadedEditor();
    ColorPickerViewModel& picker = editor->colorPickerVM();

    // Colour picking ends annotation mode (with its snapshot) and crop mode.
    editor->enterAnnotationMode(false);
    editor->setIsCropMode(true);
    editor->setCropRect(QRectF(1, 2, 3, 4));
    const std::size_t before = editor->historyManager().undoStack().size();
    editor->toggleColorPicking();
    EXPECT_TRUE(picker.isColorPickingMode());
    EXPECT_FALSE(editor->isAnnotationMode());
    EXPECT_FALSE(editor->isCropMode());
    EXPECT_EQ(editor->cropRect(), QRectF());
    EXPECT_EQ(editor->historyManager().undoStack().size(), before + 1);

    // Entering annotation mode stops the picker; the toggle turns it off too.
    editor->enterAnnotationMode(false);
    EXPECT_FALSE(picker.isColorPickingMode());
    editor->exitAnnotationMode();
    editor->toggleColorPicking();
    editor->toggleColorPicking();
    EXPECT_FALSE(picker.isColorPickingMode());

    // The picker started from its own control does the same through its callback.
    editor->enterAnnotationMode(false);
    editor->setIsCropMode(true);
    picker.startColorPicking();
    EXPECT_FALSE(editor->isAnnotationMode());
    EXPECT_FALSE(editor->isCropMode());
}

TEST_F(EditorAnnotationModeTest,
       PickedColoursReachTheAnnotationsOnlyInTheModeAndTheBackdropInTwoSteps) {
    auto editor = loadedEditor();
    ColorPickerViewModel& picker = editor->colorPickerVM();
    const CodableColor before = editor->annotationVM().toolSettings().color;
    picker.onColorPicked(PickedColor(0, 1, 0, 1));
    EXPECT_EQ(editor->annotationVM().toolSettings().color, before);
    editor->enterAnnotationMode(false);
    picker.onColorPicked(PickedColor(0, 1, 0, 1));
    EXPECT_EQ(editor->annotationVM().toolSettings().color, (CodableColor{0, 1, 0, 1}));
    editor->exitAnnotationMode();

    BackdropSettings gradient = editor->backdrop();
    gradient.type = BackdropType::gradient;
    editor->setBackdrop(gradient);
    editor->saveState();
    picker.onApplyToBackdrop(PickedColor(1, 0, 0, 1));
    EXPECT_EQ(editor->backdrop().type, BackdropType::solid);
    EXPECT_EQ(editor->backdrop().solidColor, (CodableColor{1, 0, 0, 1}));
    editor->undo();
    EXPECT_EQ(editor->backdrop().type, BackdropType::solid) << "first undo: the old colour";
    EXPECT_NE(editor->backdrop().solidColor, (CodableColor{1, 0, 0, 1}));
    editor->undo();
    EXPECT_EQ(editor->backdrop().type, BackdropType::gradient);
}

// The annotation toolbar's eyedropper: picking starts from annotation mode (which ends it), one
// pick recolours the layer's selection and ends picking. The edit keeps that colour, as one undo
// step, also when annotation mode starts again.
TEST_F(EditorAnnotationModeTest, AColourPickedForTheSelectionOutsideTheModeStaysInTheEdit) {
    auto editor = loadedEditor();
    ColorPickerViewModel& picker = editor->colorPickerVM();
    const AnyAnnotation placed = square(1);
    editor->setAnnotations({placed});
    editor->enterAnnotationMode(false);
    editor->annotationVM().selectAnnotation(placed);
    const auto colourOf = [](const auto& annotations) {
        AnyAnnotation first = annotations.front();
        return first.as<RectangleAnnotation>()->color;
    };
    const CodableColor green{0, 1, 0, 1};
    picker.onColorPicked = [&](const PickedColor& color) {
        editor->annotationVM().updateColor(
            CodableColor{color.red(), color.green(), color.blue(), color.alpha()});
        picker.stopColorPicking();
    };
    picker.startColorPicking();
    ASSERT_FALSE(editor->isAnnotationMode());
    const std::size_t steps = editor->historyManager().undoStack().size();
    picker.setCurrentColor(PickedColor(0, 1, 0, 1));
    ASSERT_TRUE(picker.handleClick());
    EXPECT_FALSE(picker.isColorPickingMode());
    EXPECT_EQ(colourOf(editor->annotations()), green) << "the edit took the picked colour";
    EXPECT_EQ(editor->historyManager().undoStack().size(), steps + 1);

    editor->undo();
    EXPECT_EQ(colourOf(editor->annotations()), (CodableColor{1, 0, 0, 1}));
    editor->redo();
    editor->enterAnnotationMode(false);
    EXPECT_EQ(colourOf(editor->annotationVM().annotations()), green) << "kept into the mode";
    editor->exitAnnotationMode();

    // A stretch of picking that recolours nothing takes no snapshot.
    const std::size_t before = editor->historyManager().undoStack().size();
    picker.startColorPicking();
    picker.stopColorPicking();
    EXPECT_EQ(editor->historyManager().undoStack().size(), before);
}

} // namespace
} // namespace lumadex::test
