// Dragging on the editor canvas: a 2880 x 1800 capture (1440 x 900 points) fitted in a
// 1440 x 900 canvas area, on the offscreen platform's raster backing store, with 200 placed
// annotations (20 brush strokes of 2,000 points, 10 blur regions, the rest shapes, arrows,
// text boxes and markers). One drag step is a mouse move sent to the canvas, the view models
// and the annotation layer answering it, and the repaint of the dirty region, all on the GUI
// thread before the step ends. Counters give the median and the 95th percentile per step.
//   BM_DragStep/200     one move step of a rectangle among 200 annotations (goal: median 8 ms,
//                       95th percentile 16 ms)
//   BM_DragStep/500     the same with 500 annotations, culling on             (goal 8 ms)
//   BM_BrushSample      one sample of a brush stroke being drawn               (goal 4 ms)
#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/canvas/CanvasView.h"
#include "editor/core/EditorViewModel.h"
#include "platform/UserDefaults.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace lumadex;

namespace {

QImage capture() {
    QImage image(QSize(2880, 1800), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 2880, 1800);
    gradient.setColorAt(0, QColor(40, 90, 160));
    gradient.setColorAt(1, QColor(230, 200, 120));
    painter.fillRect(image.rect(), gradient);
    painter.end();
    image.setDevicePixelRatio(2);
    return image;
}

QUuid idOf(int n) {
    return QUuid::fromString(
        QStringLiteral("B3E5C1D2-1A2B-4C3D-8E4F-%1").arg(n, 12, 10, QLatin1Char('0')));
}

// `count` annotations over the 1440 x 900 canvas: 20 strokes, 10 blur regions, the rest mixed.
std::vector<AnyAnnotation> annotations(int count) {
    std::vector<AnyAnnotation> layer;
    const CodableColor red{1, 0, 0, 1};
    for (int n = 0; n < count; ++n) {
        const double x = 40 + (n * 97) % 1300;
        const double y = 40 + (n * 61) % 800;
        if (n < 20) {
            BrushAnnotation stroke;
            stroke.id = idOf(n);
            stroke.color = red;
            stroke.strokeWidth = 4;
            for (int i = 0; i < 2000; ++i) {
                stroke.points.emplace_back(x + i * 0.15, y + 30 * std::sin(i * 0.05));
            }
            layer.push_back(stroke);
        } else if (n < 30) {
            BlurAnnotation region;
            region.id = idOf(n);
            region.bounds = QRectF(x, y, 120, 80);
            layer.push_back(region);
        } else if (n % 4 == 0) {
            ArrowAnnotation arrow;
            arrow.id = idOf(n);
            arrow.startPoint = QPointF(x, y);
            arrow.endPoint = QPointF(x + 80, y + 40);
            arrow.color = red;
            arrow.strokeWidth = 4;
            layer.push_back(arrow);
        } else if (n % 4 == 1) {
            TextAnnotation text;
            text.id = idOf(n);
            text.bounds = QRectF(x, y, 150, 40);
            text.text = QStringLiteral("Note %1").arg(n);
            text.color = red;
            layer.push_back(text);
        } else if (n % 4 == 2) {
            NumberAnnotation marker;
            marker.id = idOf(n);
            marker.center = QPointF(x, y);
            marker.number = n;
            marker.color = red;
            marker.size = 32;
            layer.push_back(marker);
        } else {
            RectangleAnnotation box;
            box.id = idOf(n);
            box.bounds = QRectF(x, y, 90, 60);
            box.color = red;
            box.strokeWidth = 4;
            layer.push_back(box);
        }
    }
    return layer;
}

struct Canvas {
    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("defaults.ini"))};
    std::shared_ptr<EditorViewModel> viewModel =
        std::make_shared<EditorViewModel>(EditorServices{.userDefaults = &defaults});
    std::unique_ptr<CanvasView> view;

    explicit Canvas(int count) {
        viewModel->setScreenshot(capture());
        view = std::make_unique<CanvasView>(viewModel, QSizeF(1440, 900));
        view->resize(1440, 900);
        view->show();
        QApplication::processEvents();
        view->waitForLayers();
        // Annotation mode loads the edit's annotations: the layer is placed once it is on.
        viewModel->enterAnnotationMode(false);
        viewModel->annotationVM().replaceAllAnnotations(annotations(count));
        viewModel->syncAnnotationsFromAnnotationVM();
        QApplication::processEvents();
        view->waitForLayers();
    }

    QPointF viewportAt(QPointF canvasPoint) const {
        const QPointF content = canvasPoint / view->canvasUnitsPerPoint();
        return view->viewportTransform().map(view->contentItem()->mapToScene(content));
    }
    void send(QEvent::Type type, QPointF canvasPoint, Qt::MouseButtons buttons) {
        const QPointF local = viewportAt(canvasPoint);
        QMouseEvent event(type, local, view->viewport()->mapToGlobal(local),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
    }
    // The event, then the queued scene update and the repaint it asks for.
    double timedStep(QEvent::Type type, QPointF canvasPoint, Qt::MouseButtons buttons) {
        QElapsedTimer timer;
        timer.start();
        send(type, canvasPoint, buttons);
        QApplication::processEvents();
        QApplication::processEvents();
        return static_cast<double>(timer.nsecsElapsed()) / 1e6;
    }
};

void report(benchmark::State& state, std::vector<double> times) {
    if (times.empty()) {
        return;
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p95_ms"] = times[std::min(times.size() - 1, times.size() * 95 / 100)];
}

void BM_DragStep(benchmark::State& state) {
    Canvas canvas(static_cast<int>(state.range(0)));
    canvas.viewModel->annotationVM().selectTool(AnnotationTool::select);
    // A rectangle of the mixed part of the layer, pressed at its centre.
    const QPointF start = canvas.viewModel->annotationVM().annotations()[31].bounds().center();
    canvas.send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    QApplication::processEvents();
    std::vector<double> times;
    int step = 0;
    for (auto _ : state) {
        const double dx = 60 * std::sin(step * 0.2);
        const double dy = 40 * std::cos(step * 0.15);
        ++step;
        const double ms =
            canvas.timedStep(QEvent::MouseMove, start + QPointF(dx, dy), Qt::LeftButton);
        state.SetIterationTime(ms / 1000);
        times.push_back(ms);
    }
    // A step that moved nothing measured nothing: say so.
    const bool moved = canvas.viewModel->annotationVM().isDraggingAnnotation();
    canvas.send(QEvent::MouseButtonRelease, start, Qt::NoButton);
    if (!moved) {
        state.SkipWithError("the press did not start a move");
    }
    report(state, std::move(times));
}
BENCHMARK(BM_DragStep)
    ->Arg(200)
    ->Arg(500)
    ->Iterations(120)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_BrushSample(benchmark::State& state) {
    Canvas canvas(200);
    canvas.viewModel->annotationVM().selectTool(AnnotationTool::brush);
    const QPointF start(300, 450);
    canvas.send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    QApplication::processEvents();
    std::vector<double> times;
    int step = 0;
    for (auto _ : state) {
        ++step;
        const QPointF p = start + QPointF(step * 0.8, 60 * std::sin(step * 0.05));
        const double ms = canvas.timedStep(QEvent::MouseMove, p, Qt::LeftButton);
        state.SetIterationTime(ms / 1000);
        times.push_back(ms);
    }
    canvas.send(QEvent::MouseButtonRelease, start, Qt::NoButton);
    report(state, std::move(times));
}
BENCHMARK(BM_BrushSample)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int appArgc = 1;
    QApplication app(appArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
