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
