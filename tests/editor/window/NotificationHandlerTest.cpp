#include "QtPrinters.h"

#include "AnnotationTestSupport.h"
#include "TempDir.h"
#include "editor/core/EditorViewModel.h"
#include "editor/window/NotificationHandler.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

void post(const char* name) {
    NotificationCenter::defaultCenter().post(QString::fromLatin1(name));
}

// A view model with one annotation operation to undo, and a handler whose copy is counted.
class NotificationHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        viewModel = std::make_shared<EditorViewModel>(EditorServices{.userDefaults = &defaults});
        viewModel->setIsAnnotationMode(true);
        viewModel->annotationVM().addAnnotation(test::rectangle(1));
        ASSERT_TRUE(viewModel->annotationVM().historyService().canUndo());
    }
    void setUp(int& copies, bool& viewActive) {
        handler.setup(
            viewModel, [&viewActive] { return viewActive; }, [&copies] { ++copies; });
    }
    static void deliver() { QCoreApplication::processEvents(); }

    test::TempDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("defaults.ini"))};
    std::shared_ptr<EditorViewModel> viewModel;
    NotificationHandler handler;
};

TEST_F(NotificationHandlerTest, UndoRedoAndCopyReachTheEditorOnlyWhileActive) {
    int copies = 0;
    bool viewActive = true;
    setUp(copies, viewActive);

    const struct {
        const char* step;
        std::function<void()> before;
        const char* notification;
        bool undone; // whether the annotation is gone afterwards
        int copies;
    } cases[] = {
        {"undo while active", [] {}, NotificationCenter::undoNotification, true, 0},
        {"redo while active", [] {}, NotificationCenter::redoNotification, false, 0},
        {"copy while active", [] {}, NotificationCenter::copyNotification, false, 1},
        {"undo while the view is inactive", [&] { viewActive = false; },
         NotificationCenter::undoNotification, false, 1},
        {"copy while the view is inactive", [] {}, NotificationCenter::copyNotification, false, 1},
        {"undo after teardown", [&] { viewActive = true, handler.teardown(); },
         NotificationCenter::undoNotification, false, 1},
    };
    for (const auto& c : cases) {
        c.before();
        post(c.notification);
        deliver();
        EXPECT_EQ(viewModel->annotationVM().annotations().empty(), c.undone) << c.step;
        EXPECT_EQ(copies, c.copies) << c.step;
    }
}

TEST_F(NotificationHandlerTest, ADeliveryQueuedBeforeTeardownDoesNothing) {
    int copies = 0;
    bool viewActive = true;
    setUp(copies, viewActive);
    post(NotificationCenter::undoNotification);
    post(NotificationCenter::copyNotification);
    handler.teardown();
    deliver();
    EXPECT_EQ(viewModel->annotationVM().annotations().size(), 1);
    EXPECT_EQ(copies, 0);
}

TEST_F(NotificationHandlerTest, ASecondSetupKeepsTheFirstClosuresUntilTeardown) {
    int firstCopies = 0, secondCopies = 0;
    bool viewActive = true;
    setUp(firstCopies, viewActive);
    setUp(secondCopies, viewActive);
    post(NotificationCenter::copyNotification);
    deliver();
    EXPECT_EQ(firstCopies, 1) << "one subscription, the first call's";
    EXPECT_EQ(secondCopies, 0);

    handler.teardown();
    setUp(secondCopies, viewActive);
    post(NotificationCenter::copyNotification);
    deliver();
    EXPECT_EQ(firstCopies, 1);
    EXPECT_EQ(secondCopies, 1);
}

TEST_F(NotificationHandlerTest, AGoneViewModelIgnoresUndoButCopyStillRuns) {
    int copies = 0;
    bool viewActive = true;
    setUp(copies, viewActive);
    std::weak_ptr<EditorViewModel> weak = viewModel;
    viewModel.reset();
    ASSERT_TRUE(weak.expired()) << "the handler holds the view model weakly";
    post(NotificationCenter::undoNotification);
    post(NotificationCenter::copyNotification);
    deliver();
    EXPECT_EQ(copies, 1);
}

} // namespace
} // namespace lumadex
