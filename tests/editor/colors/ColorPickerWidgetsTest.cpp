// The eyedropper overlay and the floating picker panel on the offscreen platform, driven through
// the window as a user's pointer would: picking, committing, clicks elsewhere, the cursor stack.
#include "editor/colors/ColorPickerOverlayView.h"
#include "editor/colors/ColorPickerViewModel.h"
#include "editor/colors/FloatingColorPickerPanel.h"

#include "QtPrinters.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

// A 200 x 100 screenshot: its left half #336699, its right half red.
QImage fixture() {
    QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.fillRect(0, 0, 100, 100, QColor(0x33, 0x66, 0x99));
    painter.fillRect(100, 0, 100, 100, Qt::red);
    return image;
}

class ColorPickerWidgetsTest : public testing::Test {
protected:
    ColorPickerViewModel model;
    // A 400 x 300 canvas showing the screenshot at (100, 100), unzoomed.
    eyedropper::CanvasLayout layout{{1, 0, {0, 0}}, {400, 300}, QRectF(100, 100, 200, 100)};

    std::unique_ptr<ColorPickerOverlayView> overlay() {
        auto made =
            std::make_unique<ColorPickerOverlayView>(model, fixture(), [this] { return layout; });
        made->resize(400, 300);
        made->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(made.get()));
        return made;
    }
    static QWindow* windowOf(QWidget& widget) { return widget.window()->windowHandle(); }
};

TEST_F(ColorPickerWidgetsTest, MovesPickClicksCommitAndADoubleClickFeedsTheBackdrop) {
    auto view = overlay();
    std::vector<QString> backdrops;
    model.onApplyToBackdrop = [&](const PickedColor& c) { backdrops.push_back(c.hexString()); };
    model.startColorPicking();

    QTest::mouseMove(windowOf(*view), QPoint(150, 150));
    ASSERT_TRUE(model.currentColor());
    EXPECT_EQ(model.currentColor()->hexString(), "#336699");
    EXPECT_TRUE(model.showMagnifier());
    EXPECT_EQ(view->mousePosition(), QPointF(150, 150));

    QTest::mouseClick(windowOf(*view), Qt::LeftButton, {}, QPoint(150, 150));
    QCoreApplication::processEvents();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "#336699");
    EXPECT_EQ(model.lastPickedColor()->hexString(), "#336699");

    layout.transform.scale = 2; // the canvas zoomed meanwhile: read afresh on the next move
    QTest::mouseMove(windowOf(*view), QPoint(260, 150));
    EXPECT_EQ(model.currentColor()->hexString(), "#FF0000");
    std::vector<QString> picked;
    model.onColorPicked = [&](const PickedColor& c) { picked.push_back(c.hexString()); };
    QTest::mouseDClick(windowOf(*view), Qt::LeftButton, {}, QPoint(260, 150));
    QCoreApplication::processEvents();
    EXPECT_EQ(picked.size(), 2u) << "a double click commits twice";
    EXPECT_EQ(backdrops, std::vector<QString>{"#FF0000"});

    QTest::mouseMove(windowOf(*view), QPoint(20, 20));
    EXPECT_FALSE(model.currentColor()) << "off the screenshot";
    EXPECT_FALSE(model.cursorPosition());
    EXPECT_FALSE(model.showMagnifier());
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    QTest::mouseClick(windowOf(*view), Qt::LeftButton, {}, QPoint(20, 20));
    QCoreApplication::processEvents();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept") << "nothing under the pointer";
}

TEST_F(ColorPickerWidgetsTest, AClickInAnotherWindowOfTheProgramCommitsNothing) {
    auto view = overlay();
    QWidget other;
    other.resize(400, 300);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    model.startColorPicking();
    QTest::mouseMove(windowOf(*view), QPoint(150, 150));
    ASSERT_TRUE(model.currentColor());
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));

    QTest::mouseClick(windowOf(other), Qt::LeftButton, {}, QPoint(150, 150));
    QCoreApplication::processEvents();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    EXPECT_FALSE(model.lastPickedColor());
}

TEST_F(ColorPickerWidgetsTest, TheCursorIsPushedOnceAndPoppedWithTheOverlay) {
    auto view = overlay();
    QTest::mouseMove(windowOf(*view), QPoint(150, 150));
    QTest::mouseMove(windowOf(*view), QPoint(160, 150));
    if (!view->isCursorPushed()) {
        GTEST_SKIP() << "this platform sent no enter event";
    }
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor); // someone else's, above ours
    view.reset();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "ours went exactly once";
}

TEST_F(ColorPickerWidgetsTest, AltDoublesTheMagnificationWhateverTheEventsModifiersSay) {
    auto view = overlay();
    // X11 reports a modifier key's own event with the state from before it.
    const struct {
        QEvent::Type type;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        double level;
    } steps[] = {
        {QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier, 10},
        {QEvent::KeyPress, Qt::Key_A, Qt::AltModifier, 10},
        {QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier, 5},
        {QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier, 5},
        {QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier, 10},
    };
    for (const auto& step : steps) {
        QKeyEvent event(step.type, step.key, step.modifiers);
        QCoreApplication::sendEvent(windowOf(*view), &event);
        EXPECT_EQ(model.magnificationLevel(), step.level) << step.key;
    }
}

TEST_F(ColorPickerWidgetsTest, ThePanelFollowsThePickerAndItsValueCyclesTheFormat) {
    FloatingColorPickerPanel panel(model);
    panel.show();
    model.startColorPicking();
    EXPECT_TRUE(panel.hint()->isVisible());
    EXPECT_FALSE(panel.valueButton()->isVisible());
    EXPECT_FALSE(panel.lastValue()->isVisible());
    EXPECT_FALSE(panel.copiedNotice()->isVisible());

    model.setCurrentColor(PickedColor(1, 128 / 255.0, 0, 1));
    EXPECT_FALSE(panel.hint()->isVisible());
    EXPECT_EQ(panel.valueButton()->text(), "#FF8000");
    model.handleClick();
    EXPECT_TRUE(panel.lastValue()->isVisible());
    EXPECT_TRUE(panel.copiedNotice()->isVisible());

    QTest::mouseClick(panel.valueButton(), Qt::LeftButton);
    EXPECT_EQ(panel.valueButton()->text(), "rgb(255, 128, 0)");
    EXPECT_EQ(panel.lastValue()->text(), "rgb(255, 128, 0)");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "rgb(255, 128, 0)");

    QTest::mouseClick(panel.closeButton(), Qt::LeftButton);
    EXPECT_FALSE(model.isColorPickingMode());
    EXPECT_EQ(panel.closeButton()->toolTip(), "Exit color picker mode (Esc)");
}

} // namespace
} // namespace lumadex
