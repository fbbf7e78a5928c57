#include "QtPrinters.h"

#include "AnnotationTestSupport.h"
#include "TempDir.h"
#include "editor/annotation-editing/AnnotationKeyCodes.h"
#include "editor/annotation-editing/AnnotationKeyboardHandler.h"
#include "editor/annotation-editing/ShortcutHintManager.h"
#include "platform/UserDefaults.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

using test::annotationId;

// The editor as the keyboard sees it: a real annotation layer and real hints over a temporary
// defaults file; batch mode is a switch with a record of the keys offered to it.
class FakeEditor : public AnnotationKeyboardTarget {
public:
    explicit FakeEditor(const QString& defaultsPath)
        : defaults(defaultsPath), hints(defaults), model(test::makeViewModel()) {}

    AnnotationViewModel& annotationVM() const override { return *model; }
    bool isAnnotationMode() const override { return annotationMode; }
    bool isShortcutOverlayVisible() const override { return overlayVisible; }
    void setShortcutOverlayVisible(bool visible) override { overlayVisible = visible; }
    ShortcutHintManager& shortcutHintManager() const override {
        return const_cast<ShortcutHintManager&>(hints);
    }
    bool isBatchMode() const override { return batchMode; }
    bool handleBatchKeyDown(const QKeyEvent& event) override {
        batchKeys.push_back(event.key());
        return batchTakes;
    }

    UserDefaults defaults;
    ShortcutHintManager hints;
    std::unique_ptr<AnnotationViewModel> model;
    bool annotationMode = true;
    bool overlayVisible = false;
    bool batchMode = false;
    bool batchTakes = false;
    std::vector<int> batchKeys;
};

// A key press as the window system delivers it: the key, the text it types and the modifiers.
QKeyEvent press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                const QString& text = {}) {
    return QKeyEvent(QEvent::KeyPress, key, modifiers, text);
}

class AnnotationKeyboardHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        handler.startMonitoring(nullptr, editor);
        editor->model->replaceAllAnnotations({test::rectangle(1), test::rectangle(2)});
    }
    void focus(int n) { editor->model->selectAnnotation(editor->model->annotations()[n]); }

    test::TempDir dir;
    std::shared_ptr<FakeEditor> editor =
        std::make_shared<FakeEditor>(dir.filePath(QStringLiteral("defaults.ini")));
    AnnotationKeyboardHandler handler;
};

struct ToolKeyCase {
    const char* name;
    QKeyEvent event;
    bool handled;
    AnnotationTool toolAfter;
};

TEST_F(AnnotationKeyboardHandlerTest, ToolLettersPickTheirToolWithoutCtrlAltOrMeta) {
    const ToolKeyCase cases[] = {
        {"r", press(Qt::Key_R, Qt::NoModifier, "r"), true, AnnotationTool::rectangle},
        {"Shift-R", press(Qt::Key_R, Qt::ShiftModifier, "R"), true, AnnotationTool::rectangle},
        {"Ctrl-R", press(Qt::Key_R, Qt::ControlModifier, "\x12"), false, AnnotationTool::select},
        {"Alt-R", press(Qt::Key_R, Qt::AltModifier, "r"), false, AnnotationTool::select},
        {"Meta-R", press(Qt::Key_R, Qt::MetaModifier, "r"), false, AnnotationTool::select},
        {"m", press(Qt::Key_M, Qt::NoModifier, "m"), true, AnnotationTool::measurement},
        {"keypad flag ignored", press(Qt::Key_E, Qt::KeypadModifier, "e"), true,
         AnnotationTool::eraser},
        {"i", press(Qt::Key_I, Qt::NoModifier, "i"), false, AnnotationTool::select},
        {"x", press(Qt::Key_X, Qt::NoModifier, "x"), false, AnnotationTool::select},
        {"digit", press(Qt::Key_1, Qt::NoModifier, "1"), false, AnnotationTool::select},
        {"slash", press(Qt::Key_Slash, Qt::NoModifier, "/"), false, AnnotationTool::select},
        {"arrow key", press(Qt::Key_Left), false, AnnotationTool::select},
        {"no text, letter key", press(Qt::Key_B), true, AnnotationTool::brush},
    };
    for (const ToolKeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        editor->model->selectTool(AnnotationTool::select);
        EXPECT_EQ(handler.handleKeyEvent(c.event), c.handled);
        EXPECT_EQ(editor->model->currentTool(), c.toolAfter);
    }
    // Recorded as the upper-case letter, also for the measurement tool that no tip names.
    EXPECT_EQ(editor->hints.usedShortcuts(),
              (QSet<QString>{QStringLiteral("R"), QStringLiteral("M"), QStringLiteral("E"),
                             QStringLiteral("B")}));
}

TEST_F(AnnotationKeyboardHandlerTest, TheCurrentToolsKeyStillSelectsIt) {
    editor->model->selectTool(AnnotationTool::text);
    int changes = 0;
    QObject::connect(editor->model.get(), &AnnotationViewModel::currentToolChanged,
                     [&] { ++changes; });
    EXPECT_TRUE(handler.handleKeyEvent(press(Qt::Key_T, Qt::NoModifier, "t")));
    EXPECT_EQ(changes, 1);
}

TEST_F(AnnotationKeyboardHandlerTest, CtrlChordsSelectAllAndReorder) {
    EXPECT_FALSE(handler.handleKeyEvent(press(Qt::Key_BracketRight, Qt::ControlModifier)))
        << "nothing focused";
    focus(0);
    EXPECT_TRUE(handler.handleKeyEvent(press(Qt::Key_BracketRight, Qt::ControlModifier, "\x1d")));
    EXPECT_EQ(test::layerNumbers(*editor->model), (std::vector{2, 1}));
    EXPECT_TRUE(handler.handleKeyEvent(press(Qt::Key_BracketLeft, Qt::ControlModifier, "\x1b")));
    EXPECT_EQ(test::layerNumbers(*editor->model), (std::vector{1, 2}));

    for (Qt::KeyboardModifiers extra : {Qt::ShiftModifier, Qt::AltModifier, Qt::MetaModifier}) {
        EXPECT_FALSE(handler.handleKeyEvent(press(Qt::Key_A, Qt::ControlModifier | extra)));
    }
    EXPECT_EQ(editor->model->selectedAnnotations().size(), 1);
    EXPECT_TRUE(handler.handleKeyEvent(press(Qt::Key_A, Qt::ControlModifier, "\x01")));
    EXPECT_EQ(editor->model->selectedAnnotations().size(), 2);
    // Copy and undo belong to the application's menu.
    EXPECT_FALSE(handler.handleKeyEvent(press(Qt::Key_C, Qt::ControlModifier)));
    EXPECT_FALSE(handler.handleKeyEvent(press(Qt::Key_Z, Qt::ControlModifier)));
    EXPECT_FALSE(handler.handleKeyEvent(press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier)));

    editor->model->replaceAllAnnotations({});
    EXPECT_TRUE(handler.handleKeyEvent(press(Qt::Key_A, Qt::ControlModifier)))
        << "taken with nothing to select too";
}

TEST_F(AnnotationKeyboardHandlerTest, DeleteAndForwardDeleteRemoveTheFocusedSelection) {
    EXPECT_FALSE(handler.handleKeyEvent(press(Qt::Key_Backspace, Qt::NoModifier, "\b")));
    editor->model->setSelectedAnnotations({annotationId(1)}); // a selection without a focus
    EXPECT_FALSE(handler.handleKeyEvent(press(Qt::Key_Delete)));
    focus(0);
    EXPECT_FALSE(handler.handleKeyEvent(press(Qt::Key_Backspace, Qt::AltModifier)));
    EXPECT_FALSE(handler.handleKeyEvent(press(Qt::Key_Backspace, Qt::MetaModifier)));
    EXPECT_TRUE(handler.handleKeyEvent(press(Qt::Key_Backspace, Qt::ShiftModifier, "\b")));
    EXPECT_EQ(test::layerNumbers(*editor->model), std::vector{2});
    focus(0);
    EXPECT_TRUE(handler.handleKeyEvent(press(Qt::Key_Delete, Qt::NoModifier, "\x7f")));
    EXPECT_TRUE(editor->model->annotations().empty());
}

TEST_F(AnnotationKeyboardHandlerTest, QuestionMarkTogglesTheCheatSheetAndEscapeHidesIt) {
    EXPECT_FALSE(handler.handleKeyEvent(press(Qt::Key_Escape, Qt::NoModifier, "\x1b")));
    EXPECT_TRUE(handler.handleKeyEvent(press(Qt::Key_Question, Qt::ShiftModifier, "?")));
    EXPECT_TRUE(editor->overlayVisible);
    EXPECT_TRUE(handler.handleKeyEvent(press(Qt::Key_Question, Qt::ShiftModifier, "?")));
    EXPECT_FALSE(editor->overlayVisible);
    EXPECT_TRUE(handler.handleKeyEvent(press(Qt::Key_Slash, Qt::ShiftModifier)));
    EXPECT_TRUE(editor->overlayVisible);
    EXPECT_TRUE(handler.handleKeyEvent(press(Qt::Key_Escape, Qt::NoModifier, "\x1b")));
    EXPECT_FALSE(editor->overlayVisible);
}

TEST_F(AnnotationKeyboardHandlerTest, OutsideAnnotationModeOnlyBatchKeysAreTaken) {
    editor->annotationMode = false;
    focus(0);
    EXPECT_FALSE(handler.handleKeyEvent(press(Qt::Key_R, Qt::NoModifier, "r")));
    EXPECT_FALSE(handler.handleKeyEvent(press(Qt::Key_Delete)));
    EXPECT_EQ(editor->model->currentTool(), AnnotationTool::select);
    EXPECT_TRUE(editor->batchKeys.empty());

    editor->batchMode = true;
    editor->batchTakes = true;
    EXPECT_TRUE(handler.handleKeyEvent(press(Qt::Key_Right)));
    editor->batchTakes = false;
    EXPECT_FALSE(handler.handleKeyEvent(press(Qt::Key_R, Qt::NoModifier, "r")));
    EXPECT_EQ(editor->batchKeys, (std::vector<int>{Qt::Key_Right, Qt::Key_R}));

    editor->annotationMode = true; // batch mode with annotation mode: shortcuts as usual
    EXPECT_TRUE(handler.handleKeyEvent(press(Qt::Key_R, Qt::NoModifier, "r")));
    EXPECT_EQ(editor->batchKeys.size(), 2u);
}

TEST_F(AnnotationKeyboardHandlerTest, AGoneEditorOrAStoppedHandlerTakesNothing) {
    AnnotationKeyboardHandler other;
    {
        auto shortLived = std::make_shared<FakeEditor>(dir.filePath(QStringLiteral("b.ini")));
        other.startMonitoring(nullptr, shortLived);
    }
    EXPECT_FALSE(other.handleKeyEvent(press(Qt::Key_R, Qt::NoModifier, "r")));

    // A second start while active keeps the first editor.
    auto second = std::make_shared<FakeEditor>(dir.filePath(QStringLiteral("c.ini")));
    handler.startMonitoring(nullptr, second);
    EXPECT_TRUE(handler.handleKeyEvent(press(Qt::Key_R, Qt::NoModifier, "r")));
    EXPECT_EQ(editor->model->currentTool(), AnnotationTool::rectangle);
    EXPECT_EQ(second->model->currentTool(), AnnotationTool::select);

    handler.stopMonitoring();
    EXPECT_FALSE(handler.isActive());
    EXPECT_FALSE(handler.handleKeyEvent(press(Qt::Key_O, Qt::NoModifier, "o")));
    handler.startMonitoring(nullptr, second);
    EXPECT_TRUE(handler.handleKeyEvent(press(Qt::Key_O, Qt::NoModifier, "o")));
    EXPECT_EQ(second->model->currentTool(), AnnotationTool::circle);
}

TEST(AnnotationKeyCodesTest, KeysMapToTheEditorsKeyCodesByQtKeyOrKeysym) {
    EXPECT_TRUE(annotationKeys::isDeleteKeyCode(51));
    EXPECT_TRUE(annotationKeys::isDeleteKeyCode(117));
    EXPECT_FALSE(annotationKeys::isDeleteKeyCode(53));
    EXPECT_FALSE(annotationKeys::isDeleteKeyCode(0));
    EXPECT_EQ(annotationKeys::keyCode(press(Qt::Key_Backspace)), 51);
    EXPECT_EQ(annotationKeys::keyCode(press(Qt::Key_Delete)), 117);
    EXPECT_EQ(annotationKeys::keyCode(press(Qt::Key_Escape)), 53);
    EXPECT_EQ(annotationKeys::keyCode(press(Qt::Key_R)), std::nullopt);
    const QKeyEvent unknownWithKeysym(QEvent::KeyPress, 0, Qt::NoModifier, 0, 0xffff, 0);
    EXPECT_EQ(annotationKeys::keyCode(unknownWithKeysym), 117);
}

// Real windows on the offscreen platform: key presses enter through the window system, so the
// handler sees them as a filter on the editor's window before the focused control does.
class EditorWindowKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        lineEdit = new QLineEdit(&window);
        button = new QPushButton(QStringLiteral("Export"), &window);
        layout->addWidget(lineEdit);
        layout->addWidget(button);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        other.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
        editor->model->replaceAllAnnotations({test::rectangle(1), test::rectangle(2)});
        editor->model->selectAnnotation(editor->model->annotations()[0]);
        handler.startMonitoring(window.windowHandle(), editor);
        button->setFocus();
    }
    void type(QWindow* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(target, key, modifiers);
    }

    test::TempDir dir;
    std::shared_ptr<FakeEditor> editor =
        std::make_shared<FakeEditor>(dir.filePath(QStringLiteral("defaults.ini")));
    QWidget window;
    QLineEdit* lineEdit = nullptr;
    QPushButton* button = nullptr;
    QLineEdit other; // another window of the program
    AnnotationKeyboardHandler handler;
};

TEST_F(EditorWindowKeysTest, KeysOfTheEditorWindowDriveTheAnnotations) {
    type(window.windowHandle(), Qt::Key_BracketRight, Qt::ControlModifier);
    EXPECT_EQ(test::layerNumbers(*editor->model), (std::vector{2, 1}));
    type(window.windowHandle(), Qt::Key_Delete);
    EXPECT_EQ(test::layerNumbers(*editor->model), std::vector{2});
    type(window.windowHandle(), Qt::Key_R);
    EXPECT_EQ(editor->model->currentTool(), AnnotationTool::rectangle);
}

TEST_F(EditorWindowKeysTest, KeysReachAFocusedLineEditUntouched) {
    lineEdit->setFocus();
    ASSERT_EQ(window.windowHandle()->focusObject(), lineEdit);
    type(window.windowHandle(), Qt::Key_R);
    type(window.windowHandle(), Qt::Key_V);
    type(window.windowHandle(), Qt::Key_BracketRight, Qt::ControlModifier);
    type(window.windowHandle(), Qt::Key_Backspace);
    EXPECT_EQ(lineEdit->text(), QStringLiteral("r"));
    EXPECT_EQ(editor->model->currentTool(), AnnotationTool::select);
    EXPECT_EQ(test::layerNumbers(*editor->model), (std::vector{1, 2}));

    button->setFocus(); // focus leaves the field: the keys are the editor's again
    type(window.windowHandle(), Qt::Key_R);
    EXPECT_EQ(editor->model->currentTool(), AnnotationTool::rectangle);
}

TEST_F(EditorWindowKeysTest, KeysOfAnotherWindowAreNeverTaken) {
    type(other.windowHandle(), Qt::Key_R);
    type(other.windowHandle(), Qt::Key_Delete);
    EXPECT_EQ(other.text(), QStringLiteral("r"));
    EXPECT_EQ(editor->model->currentTool(), AnnotationTool::select);
    EXPECT_EQ(test::layerNumbers(*editor->model), (std::vector{1, 2}));
}

TEST_F(EditorWindowKeysTest, AfterStopKeysReachTheWindowUnchanged) {
    handler.stopMonitoring();
    lineEdit->setFocus();
    type(window.windowHandle(), Qt::Key_Delete);
    type(window.windowHandle(), Qt::Key_O);
    EXPECT_EQ(lineEdit->text(), QStringLiteral("o"));
    EXPECT_EQ(test::layerNumbers(*editor->model), (std::vector{1, 2}));
}

TEST_F(EditorWindowKeysTest, AHandlerThatGoesAwayLeavesTheWindowAlone) {
    auto temporary = std::make_unique<AnnotationKeyboardHandler>();
    temporary->startMonitoring(other.windowHandle(), editor);
    temporary.reset();
    type(other.windowHandle(), Qt::Key_R);
    EXPECT_EQ(other.text(), QStringLiteral("r"));
}

} // namespace
} // namespace lumadex
