#pragma once

// Placed-annotation views in a plain scene shown by a real QGraphicsView, bound to a real
// annotation view model the way the canvas layer binds them: every change of the model rebuilds
// the view from the stored value. Mouse events go through the viewport as a user's would.

#include "HandleSceneHarness.h"

#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/annotation-views/AnnotationViewBinding.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QRectF& rect, std::ostream* os) {
    *os << "(" << rect.x() << ", " << rect.y() << ", " << rect.width() << " × " << rect.height()
        << ")";
}

namespace lumadex::test {

inline constexpr CodableColor ink{1, 0, 0, 1};

// A fixed id per small number, so that failures name the same annotation on every run.
inline QUuid placedId(int n) {
    return QUuid::fromString(
        QStringLiteral("5B1C3E20-0D4A-4C2B-8E1F-%1").arg(n, 12, 10, QLatin1Char('0')));
}

class PlacedViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.setSceneRect(0, 0, 600, 600);
        view.setFixedSize(640, 640);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // The annotation as the only one of the layer (with an empty undo log), and its view in the
    // scene, kept rebuilt from the model.
    template <typename Annotation> auto* place(const Annotation& annotation, bool selected) {
        model->replaceAllAnnotations({annotation});
        model->selectAnnotation(selected ? std::optional<AnyAnnotation>(annotation) : std::nullopt);
        auto* placed = binding.makeView(annotation, selected);
        scene.addItem(placed);
        const QUuid id = annotation.id;
        const auto rebuild = [this, placed, id] {
            if (const Annotation* stored = find<Annotation>(id)) {
                const auto& selectedOne = model->selectedAnnotation();
                binding.rebuild(*placed, *stored, selectedOne && selectedOne->id() == id);
            }
        };
        QObject::connect(model.get(), &AnnotationViewModel::annotationsChanged, &context, rebuild);
        QObject::connect(model.get(), &AnnotationViewModel::selectedAnnotationChanged, &context,
                         rebuild);
        return placed;
    }

    template <typename Annotation> const Annotation* find(const QUuid& id) const {
        for (const AnyAnnotation& annotation : model->annotations()) {
            if (annotation.id() == id) {
                return annotation.as<Annotation>();
            }
        }
        return nullptr;
    }
    template <typename Annotation> Annotation stored(const QUuid& id) const {
        const Annotation* found = find<Annotation>(id);
        return found != nullptr ? *found : Annotation{};
    }
    std::optional<QUuid> selectedId() const {
        const auto& selected = model->selectedAnnotation();
        return selected ? std::optional(selected->id()) : std::nullopt;
    }

    QPoint onScreen(QPointF scenePoint) const { return view.mapFromScene(scenePoint); }
    void send(QEvent::Type type, QPointF scenePoint, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers) {
        const QPointF local = onScreen(scenePoint);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, local, view.viewport()->mapToGlobal(local), button, buttons,
                          modifiers);
        QApplication::sendEvent(view.viewport(), &event);
    }
    void press(QPointF at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        send(QEvent::MouseButtonPress, at, Qt::LeftButton, modifiers);
    }
    void moveTo(QPointF at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        send(QEvent::MouseMove, at, Qt::LeftButton, modifiers);
    }
    void release(QPointF at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        send(QEvent::MouseButtonRelease, at, Qt::NoButton, modifiers);
    }
    void click(QPointF at) {
        press(at);
        release(at);
    }
    void drag(QPointF from, QPointF to, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        press(from, modifiers);
        moveTo(to, modifiers);
        release(to, modifiers);
    }
    // Lets the event loop turn, running what was queued.
    static void turnEventLoop() { QCoreApplication::processEvents(); }

    // How many steps the undo log holds; undo as the editor does it.
    std::size_t recorded() const { return model->historyService().undoStack().size(); }
    bool undo() {
        const auto operation = model->historyService().undo();
        if (operation) {
            model->applyUndo(*operation);
        }
        return operation.has_value();
    }
    std::vector<QUuid> layerIds() const {
        std::vector<QUuid> ids;
        for (const AnyAnnotation& annotation : model->annotations()) {
            ids.push_back(annotation.id());
        }
        return ids;
    }

    std::unique_ptr<AnnotationViewModel> model =
        std::make_unique<AnnotationViewModel>(new AnnotationHistoryService(nullptr));
    QObject context; // the rebuild connections end with the test
    AnnotationViewBinding binding{*model, [this](const QUuid& id) {
                                      for (const AnyAnnotation& a : model->annotations()) {
                                          if (a.id() == id) {
                                              model->selectAnnotation(a);
                                          }
                                      }
                                  }};
    QGraphicsScene scene;
    QGraphicsView view{&scene};
};

} // namespace lumadex::test
