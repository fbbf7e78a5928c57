#include "QtPrinters.h"

#include "CanvasGestureFixture.h"
#include "editor/canvas/CanvasGestureOverlays.h"
#include "editor/canvas/CanvasPointerRules.h"
#include "editor/colors/ColorPickerViewModel.h"

namespace lumadex {
namespace {

using test::numberedId;
using test::rectangleAt;

TEST(CanvasPointerRules, TheCursorFollowsModeMoveHoverAndTool) {
    using Inputs = canvaspointer::CursorInputs;
    struct Case {
        Inputs inputs;
        Qt::CursorShape expected;
    };
    for (const Case& c : {
             Case{{false, false, false, false, AnnotationTool::rectangle}, Qt::ArrowCursor},
             Case{{false, true, false, false, AnnotationTool::select}, Qt::OpenHandCursor},
             Case{{true, true, false, false, AnnotationTool::select}, Qt::ArrowCursor},
             Case{{true, false, true, true, AnnotationTool::text}, Qt::ClosedHandCursor},
             Case{{true, false, false, true, AnnotationTool::text}, Qt::OpenHandCursor},
             Case{{true, false, false, false, AnnotationTool::text}, Qt::IBeamCursor},
             Case{{true, false, false, false, AnnotationTool::brush}, Qt::CrossCursor},
             Case{{true, false, false, false, AnnotationTool::select}, Qt::ArrowCursor},
         }) {
        EXPECT_EQ(canvaspointer::canvasCursor(c.inputs), c.expected);
    }
}

class CanvasPointerTest : public test::CanvasGestureFixture {
protected:
    void SetUp() override {
        CanvasGestureFixture::SetUp();
        showCanvas();
        place({rectangleAt(1, {100, 100, 60, 40})});
    }
    Qt::CursorShape shownCursor() const { return view->viewport()->cursor().shape(); }
};

TEST_F(CanvasPointerTest, InAnnotationModeMovesTrackThePointerAndLeavingClearsIt) {
    enterMode(AnnotationTool::rectangle);
    hoverTo({300, 250});
    EXPECT_EQ(model().cursorPosition(), QPointF(300, 250));
    EXPECT_FALSE(model().hoveredAnnotation());
    EXPECT_EQ(shownCursor(), Qt::CrossCursor);
    EXPECT_NE(view->gestureOverlays().toolCursorItem(), nullptr);

    hoverTo({120, 120});
    ASSERT_TRUE(model().hoveredAnnotation());
    EXPECT_EQ(model().hoveredAnnotation()->id(), numberedId(1));
    EXPECT_EQ(shownCursor(), Qt::OpenHandCursor);
    EXPECT_EQ(view->gestureOverlays().toolCursorItem(), nullptr) << "hidden over an annotation";

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view.get(), &leave);
    EXPECT_FALSE(model().cursorPosition());
    EXPECT_FALSE(model().hoveredAnnotation());
    EXPECT_EQ(view->gestureOverlays().toolCursorItem(), nullptr);
}

// At half size the pointer's point is twice its displayed distance in canvas units, and the
// tool's picture is drawn under the pointer at half its canvas size.
TEST_F(CanvasPointerTest, TheToolPictureFollowsThePointerOnAScaledCanvas) {
    view.reset();
    showCanvas({800, 600}, {480, 380});
    ASSERT_DOUBLE_EQ(view->canvasUnitsPerPoint(), 2);
    enterMode(AnnotationTool::circle);
    hoverTo({600, 450});
    EXPECT_EQ(model().cursorPosition(), QPointF(600, 450));
    QGraphicsItem* picture = view->gestureOverlays().toolCursorItem();
    ASSERT_NE(picture, nullptr);
    const QPointF shownCentre =
        view->viewportTransform().map(picture->sceneBoundingRect().center());
    EXPECT_NEAR(shownCentre.x(), viewportAt({600, 450}).x(), 1);
    EXPECT_NEAR(shownCentre.y(), viewportAt({600, 450}).y(), 1);
    EXPECT_NEAR(picture->sceneBoundingRect().width(), picture->boundingRect().width() / 2, 1e-6);
}

// In the editor the canvas lies inside the window, below its toolbars: the faded pictures
// (the tool's picture, the drawing previews) are drawn through a layer of device pixels, which
// must land under the pointer, not off by the canvas's place in the window.
TEST_F(CanvasPointerTest, TheToolPictureIsPaintedUnderThePointerInsideAWindow) {
    QWidget window;
    window.resize(700, 680);
    view->setParent(&window);
    view->move(30, 120);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    enterMode(AnnotationTool::circle);
    hoverTo({300, 200});
    QTest::qWait(50);
    const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
    const QPointF centre = (viewportAt({300, 200}) + view->pos()) * ratio();
    const QRectF rectangle =
        QRectF(viewportAt({95, 95}), viewportAt({165, 145})).translated(view->pos());
    view->setParent(nullptr); // the fixture owns it
    auto isRed = [&](QPoint p) {
        const QColor c = shot.pixelColor(p);
        return c.red() > 150 && c.green() < 150 && c.blue() < 150;
    };
    int near = 0;
    int elsewhere = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (!isRed({x, y})) {
                continue;
            }
            const bool close =
                std::abs(x - centre.x()) < 30 * ratio() && std::abs(y - centre.y()) < 30 * ratio();
            const bool onRectangle = rectangle.contains(QPointF(x, y) / ratio());
            near += close;
            elsewhere += !close && !onRectangle;
        }
    }
    EXPECT_GT(near, 20);
    EXPECT_EQ(elsewhere, 0);
}

TEST_F(CanvasPointerTest, WhileMovingTheHoveredAnnotationStaysAndTheHandCloses) {
    enterMode(AnnotationTool::select);
    hoverTo({120, 120});
    press({120, 120});
    moveTo({300, 250});
    EXPECT_EQ(model().cursorPosition(), QPointF(300, 250));
    ASSERT_TRUE(model().hoveredAnnotation());
    EXPECT_EQ(model().hoveredAnnotation()->id(), numberedId(1));
    EXPECT_EQ(shownCursor(), Qt::ClosedHandCursor);
    release({300, 250});
    EXPECT_EQ(shownCursor(), Qt::OpenHandCursor) << "the moved annotation is under the pointer";
}

TEST_F(CanvasPointerTest, OutsideAnnotationModeTheOpenHandShowsOnlyWhereAPressWouldOpen) {
    hoverTo({120, 120});
    EXPECT_TRUE(view->isHoveringInactiveAnnotation());
    EXPECT_EQ(shownCursor(), Qt::OpenHandCursor);
    EXPECT_FALSE(model().cursorPosition()) << "annotation mode only";

    viewModel->colorPickerVM().startColorPicking();
    hoverTo({121, 120});
    EXPECT_FALSE(view->isHoveringInactiveAnnotation());
    EXPECT_EQ(shownCursor(), Qt::ArrowCursor);
    press({121, 120});
    EXPECT_FALSE(viewModel->isAnnotationMode()) << "colour picking keeps the press";
    release({121, 120});
}

} // namespace
} // namespace lumadex
