#include "QtPrinters.h"

#include "AnnotationTestSupport.h"
#include "TempDir.h"
#include "editor/annotation-editing/AnnotationKeyboardHandler.h"
#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/annotation-editing/ShortcutHintManager.h"
#include "editor/window/EditorView.h"
#include "editor/core/EditorViewModel.h"
#include "platform/UserDefaults.h"

#include <QAction>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

// The editor window as the window coordinator builds it: a window holding the editor's root
// view under a menu bar whose Edit menu has Select All on Ctrl+A. Showing the view starts the
// keyboard shortcuts on that window; hiding stops them.
class EditorViewKeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        viewModel = std::make_shared<EditorViewModel>(EditorServices{.userDefaults = &defaults});
        auto* layout = new QVBoxLayout(&window);
        auto* menuBar = new QMenuBar(&window);
        selectAllCommand =
            menuBar->addMenu(QStringLiteral("Edit"))->addAction(QStringLiteral("Select All"));
        selectAllCommand->setShortcut(QKeySequence::SelectAll);
        layout->setMenuBar(menuBar);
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
    QAction* selectAllCommand = nullptr;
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

TEST_F(EditorViewKeyboardTest, CtrlASelectsTheAnnotationsBeforeTheMenuBarsSelectAll) {
    showWindow();
    QSignalSpy menuSelectAll(selectAllCommand, &QAction::triggered);
    QTest::keyClick(window.windowHandle(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(menuSelectAll.count(), 1) << "outside annotation mode the menu keeps Ctrl+A";

    viewModel->setIsAnnotationMode(true);
    viewModel->annotationVM().addAnnotation(test::rectangle(1));
    viewModel->annotationVM().addAnnotation(test::rectangle(2));
    viewModel->annotationVM().setSelectedAnnotations({});
    QTest::keyClick(window.windowHandle(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(viewModel->annotationVM().selectedAnnotations().size(), 2);
    EXPECT_EQ(menuSelectAll.count(), 1) << "the editor took the chord";
}

TEST_F(EditorViewKeyboardTest, TheHintsOfTheEditorLiveInItsDefaults) {
    viewModel->shortcutHintManager().recordShortcutUsage(QStringLiteral("V"));
    EditorViewModel next(EditorServices{.userDefaults = &defaults});
    EXPECT_EQ(next.shortcutHintManager().usedShortcuts(), QSet<QString>{QStringLiteral("V")});
}

} // namespace
} // namespace lumadex
