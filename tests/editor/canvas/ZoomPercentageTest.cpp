#include "QtPrinters.h"

#include "TempDir.h"
#include "editor/canvas/ZoomPercentage.h"
#include "editor/canvas/ZoomPercentageControl.h"
#include "editor/core/EditorViewModel.h"
#include "platform/UserDefaults.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <limits>

namespace lumadex {
namespace {

TEST(ZoomPercentageTest, ParsesASignedWholePercentageAndClampsIt) {
    struct Case {
        const char* text;
        std::optional<double> scale;
    } const cases[] = {
        {"150", 1.5},
        {"+250", 2.5},
        {"0", 0.1},
        {"5", 0.1},
        {"-20", 0.1},
        {"750", 5.0},
        {"100000", 5.0},
        {"010", 0.1},
        {"", {}},
        {" 7", {}},
        {"7 ", {}},
        {"7%", {}},
        {"12.5", {}},
        {"1e2", {}},
        {"-", {}},
        {"+", {}},
        {"+-5", {}},
        {"++5", {}},
        {"--5", {}},
        {"٣", {}},                    // a non-ASCII digit
        {"99999999999999999999", {}}, // beyond 64 bits
        {"9223372036854775807", 5.0},
        {"-9223372036854775808", 0.1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zoompercentage::parse(QString::fromUtf8(c.text)), c.scale) << c.text;
    }
}

TEST(ZoomPercentageTest, ShowsTheScaleTruncatedToAWholePercentage) {
    struct Case {
        double scale;
        const char* text;
    } const cases[] = {{1.239, "123%"}, {0.29, "28%"},
                       {1.0, "100%"},   {5.0, "500%"},
                       {-0.015, "-1%"}, {std::numeric_limits<double>::quiet_NaN(), "100%"}};
    for (const Case& c : cases) {
        EXPECT_EQ(zoompercentage::displayText(c.scale), QString::fromLatin1(c.text)) << c.scale;
    }
    EXPECT_EQ(zoompercentage::editText(1.239), QStringLiteral("123"));
}

class ZoomPercentageControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        viewModel = std::make_shared<EditorViewModel>(EditorServices{.userDefaults = &defaults});
        CanvasState canvas = viewModel->canvasState();
        canvas.transform = ImageTransform{{30, 40}, 1.239, 90};
        viewModel->setCanvasState(canvas);
        control = std::make_unique<ZoomPercentageControl>(*viewModel);
        control->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(control.get()));
    }
    QString shown() const { return control->findChild<QLabel*>()->text(); }
    void type(const QString& text) {
        QTest::mouseClick(control.get(), Qt::LeftButton);
        ASSERT_TRUE(control->isEditing());
        EXPECT_EQ(control->textField()->text(), QStringLiteral("123"));
        control->textField()->setText(text);
    }

    test::TempDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("defaults.ini"))};
    std::shared_ptr<EditorViewModel> viewModel;
    std::unique_ptr<ZoomPercentageControl> control;
};

TEST_F(ZoomPercentageControlTest, ReturnWritesOnlyTheScaleWithoutAnUndoStep) {
    EXPECT_EQ(shown(), QStringLiteral("123%"));
    EXPECT_EQ(control->toolTip(), QStringLiteral("Click to edit zoom percentage (10% - 500%)"));
    const bool couldUndo = viewModel->canUndo();
    type(QStringLiteral("+250"));
    QTest::keyClick(control->textField(), Qt::Key_Return);
    EXPECT_FALSE(control->isEditing());
    EXPECT_EQ(viewModel->canvasState().transform, (ImageTransform{{30, 40}, 2.5, 90}));
    EXPECT_EQ(viewModel->canUndo(), couldUndo);
    EXPECT_EQ(shown(), QStringLiteral("250%"));
}

TEST_F(ZoomPercentageControlTest, EscapeAndInvalidTextLeaveTheScaleAndFocusLossCommits) {
    type(QStringLiteral("300"));
    QTest::keyClick(control->textField(), Qt::Key_Escape);
    EXPECT_FALSE(control->isEditing());
    EXPECT_DOUBLE_EQ(viewModel->canvasState().transform.scale, 1.239);

    type(QStringLiteral("12.5"));
    QTest::keyClick(control->textField(), Qt::Key_Return);
    EXPECT_FALSE(control->isEditing());
    EXPECT_DOUBLE_EQ(viewModel->canvasState().transform.scale, 1.239);

    type(QStringLiteral("40"));
    QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(control->textField(), &focusOut);
    EXPECT_FALSE(control->isEditing());
    EXPECT_DOUBLE_EQ(viewModel->canvasState().transform.scale, 0.4);
}

TEST_F(ZoomPercentageControlTest, FollowsTheScaleAndShowsADamagedScaleAsHundred) {
    CanvasState canvas = viewModel->canvasState();
    canvas.transform.scale = 0.29;
    viewModel->setCanvasState(canvas);
    EXPECT_EQ(shown(), QStringLiteral("28%"));
    canvas.transform.rotation = std::numeric_limits<double>::infinity();
    viewModel->setCanvasState(canvas);
    EXPECT_EQ(shown(), QStringLiteral("100%"));
    EXPECT_DOUBLE_EQ(viewModel->canvasState().transform.scale, 0.29) << "never rewritten";
}

} // namespace
} // namespace lumadex
