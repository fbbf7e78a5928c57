#pragma once

#include "CanvasViewFixture.h"
#include "editor/annotation-editing/AnnotationViewModel.h"

#include <QApplication>
#include <QMouseEvent>

namespace lumadex::test {

inline QUuid numberedId(int n) {
    return QUuid::fromString(
        QStringLiteral("5C1A7E22-0B4D-4C8A-9E61-%1").arg(n, 12, 10, QLatin1Char('0')));
}

inline AnyAnnotation rectangleAt(int n, QRectF bounds, double rotation = 0) {
    RectangleAnnotation r;
    r.id = numberedId(n);
    r.bounds = bounds;
    r.color = CodableColor{1, 0, 0, 1};
    r.strokeWidth = 4;
    r.rotation = rotation;
    return r;
}

inline AnyAnnotation textAt(int n, QRectF bounds) {
    TextAnnotation t;
    t.id = numberedId(n);
    t.bounds = bounds;
    t.text = QStringLiteral("note");
    t.color = CodableColor{1, 0, 0, 1};
    return t;
}

inline AnyAnnotation blurAt(int n, QRectF imageBounds) {
    BlurAnnotation b;
    b.id = numberedId(n);
    b.bounds = imageBounds;
    return b;
}

// The canvas view with real view models, driven by mouse events sent to its viewport with the
// modifiers given (QTest's own mouse moves drop them). Points are canvas units.
class CanvasGestureFixture : public CanvasViewFixture {
protected:
    // A white screenshot of `pixels` shown in a canvas area of `area`.
    CanvasView& showCanvas(QSize pixels = {400, 300}, QSizeF area = {600, 500}) {
        viewModel->setScreenshot(solidImage(pixels, Qt::white));
        return makeView(area);
    }
    AnnotationViewModel& model() const { return viewModel->annotationVM(); }
    void enterMode(AnnotationTool tool) {
        viewModel->enterAnnotationMode(false);
        model().selectTool(tool);
    }
    void place(std::vector<AnyAnnotation> annotations) {
        model().replaceAllAnnotations(std::move(annotations));
        viewModel->syncAnnotationsFromAnnotationVM();
    }

    QPointF viewportAt(QPointF canvasPoint) const {
        const QPointF content = canvasPoint / view->canvasUnitsPerPoint();
        return view->viewportTransform().map(view->contentItem()->mapToScene(content));
    }
    void send(QEvent::Type type, QPointF canvasPoint, Qt::MouseButton button,
              Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
        const QPointF local = viewportAt(canvasPoint);
        QMouseEvent event(type, local, view->viewport()->mapToGlobal(local), button, buttons,
                          modifiers);
        QApplication::sendEvent(view->viewport(), &event);
    }
    void press(QPointF p, Qt::KeyboardModifiers modifiers = {}) {
        send(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, modifiers);
    }
    void moveTo(QPointF p, Qt::KeyboardModifiers modifiers = {}) {
        send(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton, modifiers);
    }
    void hoverTo(QPointF p, Qt::KeyboardModifiers modifiers = {}) {
        send(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton, modifiers);
    }
    void release(QPointF p, Qt::KeyboardModifiers modifiers = {}) {
        send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, modifiers);
    }
    void click(QPointF p, Qt::KeyboardModifiers modifiers = {}) {
        press(p, modifiers);
        release(p, modifiers);
    }
    // A press, `steps` moves along the line and the release at `to`.
    void drag(QPointF from, QPointF to, Qt::KeyboardModifiers modifiers = {}, int steps = 4) {
        press(from, modifiers);
        for (int i = 1; i <= steps; ++i) {
            moveTo(from + (to - from) * i / steps, modifiers);
        }
        release(to, modifiers);
    }

    std::size_t undoSteps() const { return model().historyService().undoStack().size(); }
    void undo() {
        if (const std::optional<AnnotationOperation> op = model().historyService().undo()) {
            model().applyUndo(*op);
        }
    }
    QRectF boundsOf(int n) const {
        for (const AnyAnnotation& a : model().annotations()) {
            if (a.id() == numberedId(n)) {
                return a.bounds();
            }
        }
        return {};
    }
};

} // namespace lumadex::test
