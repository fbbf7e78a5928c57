// What one step of a drag repaints on the real canvas: the moved annotation's old and new place
// and the guide lines, never the canvas beneath them (the guides, the blurred preview and the
// text boxes once each claimed their whole area at every step, so every stroke was drawn again).
#include "QtPrinters.h"

#include "CanvasGestureFixture.h"
#include "editor/annotation-views/BlurredScreenshotPreviewLayer.h"
#include "editor/canvas/AnnotationLayer.h"

#include <QPaintEvent>
#include <QTest>

namespace lumadex {
namespace {

using test::blurAt;
using test::rectangleAt;
using test::textAt;

// The area of every paint event of the viewport, in its pixels.
class PaintedArea : public QObject {
public:
    double area = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region()) {
                area += double(rect.width()) * rect.height();
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

AnyAnnotation strokeAcross(int n) {
    BrushAnnotation stroke;
    stroke.id = test::numberedId(n);
    stroke.color = CodableColor{0, 0, 1, 1};
    stroke.strokeWidth = 6;
    for (int i = 0; i <= 60; ++i) {
        stroke.points.emplace_back(10 + i * 6, 150 + 40 * std::sin(i * 0.3));
    }
    return stroke;
}

class CanvasRepaintTest : public test::CanvasGestureFixture {
protected:
    void SetUp() override {
        CanvasGestureFixture::SetUp();
        showCanvas({800, 600}, {1000, 800});
        view->viewport()->installEventFilter(&painted);
    }
    // The step and its repaint, done at once: the scene's queued handling of changed items
    // marks the dirty region, and the window's update request paints it.
    double paintedBy(const std::function<void()>& step) {
        flush();
        painted.area = 0;
        step();
        flush();
        return painted.area;
    }
    void flush() {
        QCoreApplication::sendPostedEvents();
        QEvent request(QEvent::UpdateRequest);
        QApplication::sendEvent(view->window(), &request);
    }

    PaintedArea painted;
};

TEST_F(CanvasRepaintTest, ADragStepRepaintsTheMovedAnnotationAndTheGuidesOnly) {
    place({rectangleAt(1, {100, 100, 60, 40}), strokeAcross(2), textAt(3, {20, 240, 150, 40}),
           blurAt(4, {300, 20, 60, 40}), rectangleAt(5, {250, 200, 60, 40})});
    enterMode(AnnotationTool::select);
    // The blurred preview's first render repaints its regions once; it lands before the drag.
    const BlurredScreenshotPreviewLayer& blur = view->annotationLayer().blurPreview();
    for (int i = 0; i < 500 && !blur.showsPreview(); ++i) {
        QTest::qWait(10);
    }
    ASSERT_TRUE(blur.showsPreview());
    press({270, 220});
    moveTo({200, 220});
    moveTo({125, 220});
    const QRectF shown = view->screenshotRect();
    const double canvasArea = shown.width() * shown.height();
    ASSERT_GT(canvasArea, 300000);
    for (const QPointF to : {QPointF(123, 220), QPointF(124, 221), QPointF(122, 219)}) {
        SCOPED_TRACE(::testing::PrintToString(to));
        const double area = paintedBy([&] { moveTo(to); });
        EXPECT_FALSE(model().activeAlignmentGuides().empty());
        EXPECT_GT(area, 0);
        EXPECT_LT(area, canvasArea * 0.15);
    }
    const double still = paintedBy([] {});
    EXPECT_EQ(still, 0) << "nothing changed, nothing repaints";
    release({122, 219});
}

} // namespace
} // namespace lumadex
