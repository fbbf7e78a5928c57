#pragma once

#include "editor/annotation-editing/AnnotationViewModel.h"
#include "platform/MemoryPressureMonitor.h"

#include <QString>
#include <memory>
#include <vector>

namespace lumadex::test {

// A monitor that reports pressure only when a test says so.
class FakeMemoryPressureMonitor : public MemoryPressureMonitor {
public:
    void raise(Level level) { emit memoryPressure(level); }
};

inline QUuid annotationId(int n) {
    return QUuid::fromString(
        QStringLiteral("0A6E2D10-7C3B-4F1E-9D2A-%1").arg(n, 12, 10, QLatin1Char('0')));
}

inline constexpr CodableColor red{1, 0, 0, 1};
inline constexpr CodableColor blue{0, 0, 1, 1};

inline AnyAnnotation rectangle(int n, CodableColor color = red, double x = 0) {
    return RectangleAnnotation{annotationId(n),
                               AnnotationType::rectangle,
                               QRectF(x, 10 * n, 40, 30),
                               color,
                               4,
                               FillMode::stroke,
                               0,
                               0};
}

inline AnyAnnotation box(int n, QRectF bounds, FillMode fill = FillMode::stroke) {
    return RectangleAnnotation{
        annotationId(n), AnnotationType::rectangle, bounds, red, 4, fill, 0, 0};
}

inline AnyAnnotation arrow(int n, CodableColor color = red) {
    return ArrowAnnotation{annotationId(n), AnnotationType::arrow, {0, 0}, {50, 50}, {}, color, 4};
}

inline AnyAnnotation marker(int n, std::int64_t number) {
    return NumberAnnotation{annotationId(n), AnnotationType::number, {20, 20}, number, red, 30, 2};
}

inline AnyAnnotation text(int n) {
    TextAnnotation annotation;
    annotation.id = annotationId(n);
    annotation.bounds = QRectF(0, 0, 150, 40);
    annotation.text = QStringLiteral("note");
    annotation.color = red;
    return annotation;
}

inline AnyAnnotation blur(int n) {
    BlurAnnotation annotation;
    annotation.id = annotationId(n);
    annotation.bounds = QRectF(0, 0, 80, 60);
    return annotation;
}

// The ids of the layer, bottom first, as the small numbers the helpers were given.
inline std::vector<int> layerNumbers(const AnnotationViewModel& model) {
    std::vector<int> numbers;
    for (const AnyAnnotation& annotation : model.annotations()) {
        for (int n = 0; n < 1000; ++n) {
            if (annotationId(n) == annotation.id()) {
                numbers.push_back(n);
                break;
            }
        }
    }
    return numbers;
}

// A view model with its own undo log that listens to `monitor` (none by default).
inline std::unique_ptr<AnnotationViewModel>
makeViewModel(MemoryPressureMonitor* monitor = nullptr) {
    return std::make_unique<AnnotationViewModel>(new AnnotationHistoryService(monitor));
}

// Undo and redo the way the editor does: take from the log, apply to the layer.
inline bool undo(AnnotationViewModel& model) {
    const auto operation = model.historyService().undo();
    if (operation) {
        model.applyUndo(*operation);
    }
    return operation.has_value();
}
inline bool redo(AnnotationViewModel& model) {
    const auto operation = model.historyService().redo();
    if (operation) {
        model.applyRedo(*operation);
    }
    return operation.has_value();
}

// How many steps the view model's undo log holds.
inline std::size_t recorded(const AnnotationViewModel& model) {
    return model.historyService().undoStack().size();
}

} // namespace lumadex::test
