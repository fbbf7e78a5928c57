#include "QtPrinters.h"

#include "TempDir.h"
#include "editor/annotation-editing/AnnotationKeyboardHandler.h"
#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/annotation-editing/ShortcutHintManager.h"
#include "editor/core/EditorView.h"
#include "editor/core/EditorViewModel.h"
#include "platform/UserDefaults.h"

#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

// The editor window as the window coordinator builds it: a plain window holding the editor's
// root view. Showing the view starts the keyboard shortcuts on that window; hiding stops them.
class EditorViewKeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        viewModel = std::make_shared<EditorViewModel>(nullptr, nullptr, &defaults);
        auto* layout = new QVBoxLayout(&window);
        view = new EditorView(viewModel);
        layout->addWidget(view);
    }
    void showWindow() {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    test::TempDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("defaults.ini"))};
    std::shared_ptr<EditorViewModel> viewModel;
    QWidget window;
    EditorView* view = nullptr;
};

TEST_F(EditorViewKeyboardTest, ShowingTheEditorStartsItsShortcutsAndHidingStopsThem) {
    EXPECT_EQ(view->keyboardHandler(), nullptr);
    showWindow();
    ASSERT_NE(view->keyboardHandler(), nullptr);
    EXPECT_TRUE(view->keyboardHandler()->isActive());
    EXPECT_EQ(view->keyboardHandler()->monitoredWindow(), window.windowHandle());

    QTest::keyClick(window.windowHandle(), Qt::Key_R);
    EXPECT_EQ(viewModel->annotationVM().currentTool(), AnnotationTool::select)
        << "outside annotation mode keys pass";
    viewModel->setIsAnnotationMode(true);
    QTest::keyClick(window.windowHandle(), Qt::Key_R);
    EXPECT_EQ(viewModel->annotationVM().currentTool(), AnnotationTool::rectangle);
    EXPECT_EQ(viewModel->shortcutHintManager().usedShortcuts(), QSet<QString>{QStringLiteral("R")});
    QTest::keyClick(window.windowHandle(), Qt::Key_Question, Qt::ShiftModifier);
    EXPECT_TRUE(viewModel->isShortcutOverlayVisible());
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(viewModel->isShortcutOverlayVisible());

    window.hide();
    EXPECT_FALSE(view->keyboardHandler()->isActive());
    showWindow();
    EXPECT_TRUE(view->keyboardHandler()->isActive());
    QTest::keyClick(window.windowHandle(), Qt::Key_O);
    EXPECT_EQ(viewModel->annotationVM().currentTool(), AnnotationTool::circle);
}

TEST_F(EditorViewKeyboardTest, TheHintsOfTheEditorLiveInItsDefaults) {
    viewModel->shortcutHintManager().recordShortcutUsage(QStringLiteral("V"));
    EditorViewModel next(nullptr, nullptr, &defaults);
    EXPECT_EQ(next.shortcutHintManager().usedShortcuts(), QSet<QString>{QStringLiteral("V")});
}

} // namespace
} // namespace lumadex
