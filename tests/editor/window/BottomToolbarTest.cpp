// The bottom toolbar over a real editor view model: enabled states without a screenshot, the I
// key and a focused text field, the "More tools" entries and their checks, and the modes the
// eyedropper ends.
#include "EditorFixture.h"
#include "editor/window/BottomToolbarButton.h"
#include "editor/window/ResponsiveBottomToolbarView.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>

namespace lumadex::test {
namespace {

class BottomToolbarTest : public EditorFixture {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        textField = new QLineEdit(&window);
        layout->addWidget(textField);
        toolbar = new ResponsiveBottomToolbarView(*editor, &window);
        layout->addWidget(toolbar);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void loadScreenshot() {
        editor->loadCapture(screenshotImage(), QRectF(0, 0, 40, 30), QDateTime::currentDateTime());
        nextTurn();
    }
    BottomToolbarButton* button(const char* name) const {
        return toolbar->findChild<BottomToolbarButton*>(QString::fromLatin1(name));
    }
    QAction* entry(const QString& text, QMenu* menu = nullptr) const {
        menu = menu != nullptr ? menu : &toolbar->moreToolsMenu();
        for (QAction* action : menu->actions()) {
            if (action->text() == text) {
                return action;
            }
        }
        ADD_FAILURE() << "no entry " << text.toStdString();
        return nullptr;
    }
    QMenu* aspectRatios() const { return entry(QStringLiteral("Aspect Ratio"))->menu(); }
    void pressI(QWidget* target) {
        QTest::keyClick(target, Qt::Key_I);
        nextTurn();
    }
    bool isPicking() const { return editor->colorPickerVM().isColorPickingMode(); }

    std::unique_ptr<EditorViewModel> editor = makeEditor();
    QWidget window;
    QLineEdit* textField = nullptr;
    ResponsiveBottomToolbarView* toolbar = nullptr;
};

TEST_F(BottomToolbarTest, WithoutAScreenshotOnlyTheEyedropperAndCropAreOff) {
    EXPECT_FALSE(button("editor.colorPicker")->isEnabled());
    EXPECT_FALSE(entry(QStringLiteral("Crop"))->isEnabled());
    EXPECT_TRUE(button("editor.annotate")->isEnabled());
    for (const char* name : {"Reset", "Rotate Left", "Rotate Right", "Aspect Ratio"}) {
        EXPECT_TRUE(entry(QString::fromLatin1(name))->isEnabled()) << name;
    }
    for (QAction* ratio : aspectRatios()->actions()) {
        EXPECT_TRUE(ratio->isEnabled()) << ratio->text().toStdString();
    }
    pressI(toolbar);
    EXPECT_FALSE(isPicking());
    QTest::mouseClick(button("editor.colorPicker"), Qt::LeftButton);
    EXPECT_FALSE(isPicking());
}

TEST_F(BottomToolbarTest, TheIKeyTogglesPickingUnlessATextFieldHasFocus) {
    loadScreenshot();
    EXPECT_TRUE(button("editor.colorPicker")->isEnabled());
    pressI(toolbar);
    EXPECT_TRUE(isPicking());
    EXPECT_TRUE(button("editor.colorPicker")->isActive());
    pressI(toolbar);
    EXPECT_FALSE(isPicking());

    textField->setFocus();
    pressI(textField);
    EXPECT_FALSE(isPicking());
    EXPECT_EQ(textField->text(), QStringLiteral("i"));
}

TEST_F(BottomToolbarTest, CropIsCheckedOnlyWhileCroppingAndChosenAgainCancels) {
    loadScreenshot();
    const CanvasState before = editor->canvasState();
    QAction* crop = entry(QStringLiteral("Crop"));
    EXPECT_FALSE(crop->isChecked());
    crop->trigger();
    nextTurn();
    EXPECT_TRUE(editor->isCropMode());
    EXPECT_TRUE(crop->isChecked());
    crop->trigger();
    nextTurn();
    EXPECT_FALSE(editor->isCropMode());
    EXPECT_FALSE(crop->isChecked());
    EXPECT_EQ(editor->screenshot().size(), QSize(40, 30)) << "the crop was not applied";
    EXPECT_EQ(editor->canvasState().canvasSize, before.canvasSize);
}

TEST_F(BottomToolbarTest, TheAspectRatioCheckFollowsTheNameOnly) {
    loadScreenshot();
    QStringList names;
    for (QAction* ratio : aspectRatios()->actions()) {
        names << ratio->text();
    }
    EXPECT_EQ(names, QStringList({"Auto", "1:1", "4:3", "1.618:1", "16:9", "3:2", "5:4"}));

    entry(QStringLiteral("16:9"), aspectRatios())->trigger();
    nextTurn();
    for (QAction* ratio : aspectRatios()->actions()) {
        EXPECT_EQ(ratio->isChecked(), ratio->text() == QStringLiteral("16:9"))
            << ratio->text().toStdString();
    }

    CanvasState canvas = editor->canvasState();
    canvas.aspectRatio = AspectRatio{QStringLiteral("7:3"), 7.0 / 3};
    editor->setCanvasState(canvas);
    nextTurn();
    for (QAction* ratio : aspectRatios()->actions()) {
        EXPECT_FALSE(ratio->isChecked()) << ratio->text().toStdString();
    }
}

TEST_F(BottomToolbarTest, RotationsWrapAroundAndResetEmptiesUndo) {
    loadScreenshot();
    for (int turn = 0; turn < 4; ++turn) {
        entry(QStringLiteral("Rotate Right"))->trigger();
    }
    EXPECT_EQ(editor->canvasState().transform.rotation, 0);
    entry(QStringLiteral("Rotate Left"))->trigger();
    EXPECT_EQ(editor->canvasState().transform.rotation, 270);
    nextTurn();
    EXPECT_TRUE(editor->canUndo());

    entry(QStringLiteral("Reset"))->trigger();
    nextTurn();
    EXPECT_EQ(editor->canvasState().transform.rotation, 0);
    EXPECT_FALSE(editor->canUndo());
}

TEST_F(BottomToolbarTest, TheEyedropperEndsAnnotatingAndCropping) {
    loadScreenshot();
    QTest::mouseClick(button("editor.annotate"), Qt::LeftButton);
    nextTurn();
    EXPECT_TRUE(editor->isAnnotationMode());
    EXPECT_TRUE(button("editor.annotate")->isActive());

    QTest::mouseClick(button("editor.colorPicker"), Qt::LeftButton);
    nextTurn();
    EXPECT_FALSE(editor->isAnnotationMode());
    EXPECT_FALSE(button("editor.annotate")->isActive());
    EXPECT_TRUE(button("editor.colorPicker")->isActive());

    QTest::mouseClick(button("editor.colorPicker"), Qt::LeftButton);
    entry(QStringLiteral("Crop"))->trigger();
    nextTurn();
    ASSERT_TRUE(editor->isCropMode());
    pressI(toolbar);
    EXPECT_FALSE(editor->isCropMode());
    EXPECT_TRUE(isPicking());
}

} // namespace
} // namespace lumadex::test
