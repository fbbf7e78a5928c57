// Dragging on the editor canvas: a 2880 x 1800 capture (1440 x 900 points) fitted in a
// 1440 x 900 canvas area, on the offscreen platform's raster backing store, with 200 placed
// annotations (20 brush strokes of 2,000 points, 10 blur regions, the rest shapes, arrows,
// text boxes and markers). One drag step is a mouse move sent to the canvas, the view models
// and the annotation layer answering it, and the repaint of the dirty region, all on the GUI
// thread before the step ends: the window's update request is sent at once, so the painted
// pixels are in the backing store when the step's time is taken. Counters give the median and
// the 95th percentile per step and the area painted per step; a step that painted nothing, a
// rectangle that did not follow the pointer or a brush that drew nothing makes the run an error.
//   BM_DragStep/200     one move step of a rectangle among 200 annotations (goal: median 8 ms,
//                       95th percentile 16 ms)
//   BM_DragStep/500     the same with 500 annotations, culling on             (goal 8 ms)
//   BM_BrushSample      one sample of a brush stroke being drawn               (goal 4 ms)
//
// Counters: median_ms and p95_ms (wall clock), cpu_median_ms and cpu_p95_ms (the GUI thread's CPU
// time), and, where the kernel offers hardware counters, instr_median_M and instr_p95_M
// (instructions per step, in millions); painted_kpx is the area repainted per step.
//
// Measured 14 Dec 2026, release build, one core (taskset -c 5) of the shared 8-core machine at a
// load average of 12 to 34, so wall-clock times hold the waits for other programs. Before these
// changes nearly the whole viewport repainted at every step (1,137 kpx): the guides item and the
// blurred preview each claimed the whole canvas, every text box, marker and blur frame was
// rebuilt, and all 20 strokes were stroked again: /200 76 ms median, /500 114 ms, a brush sample
// 5.4 ms. Now guide lines claim their own strips and stay while their guide stays, unchanged
// views are left alone, and strokes are drawn from their kept pixels: 128 kpx per step; /200
// 9.9 to 20 ms median (p95 18 to 34 ms), GUI thread 4.1 to 6.8 ms; /500 11 to 22 ms (p95 20 to
// 35 ms), GUI thread 7.2 to 12.7 ms; a brush sample 0.6 to 1.1 ms (GUI thread 0.4 to 0.8 ms).
// This machine has no hardware counters; callgrind over the 120 steps (press and release
// included, set-up excluded) counted 28.4 million instructions a step at /200, 50.6 million at
// /500 and 4.1 million a brush sample. Dashing the guide lines is still half of a step's
// instructions: about 48 guide lines are painted per step, mostly in full (lines that come).
//
// Later the same day, the machine busier still (every core in use, load average 22), the
// build before and after these changes run in turn on one core, three runs each. The guide
// lines' dashes are now the device pixels they cover, built as one image a line, and no longer
// the dasher's path per dash; the other annotations' canvas bounds are kept through a move;
// the layer plans once per step, not again for the refreshed copy of the moved annotation.
// Callgrind, the steps alone (valgrind --tool=callgrind --collect-atstart=no
// --toggle-collect='*Canvas::timedStep*'): /200 28.0 -> 16.9 million instructions a step,
// /500 49.9 -> 33.5 million, a brush sample 4.0 -> 4.0 million. GUI thread: /200 3.8 to 4.0 ->
// 3.1 to 3.3 ms, /500 7.4 to 7.8 -> 5.6 to 6.5 ms, a brush sample 0.32 to 0.36 -> 0.36 to 0.40
// ms. Wall clock (held up by the load): /200 10.0 to 10.7 ms median (p95 14.3 to 18.8) -> 8.9
// to 10.1 (p95 13.6 to 14.8); /500 13.6 to 16.1 (p95 22.3 to 24.0) -> 14.7 to 15.7 (p95 20.4 to
// 21.8); a brush sample 0.51 to 0.55 -> 0.52 to 0.58. Of the 33.5 million at /500, about 85
// guide lines a step take 11 million (a third of it copying their pixels in) and the ~180
// annotation views that lie under their strips, repainted for them, 16 million.
//
// Then the placed views (shapes, arrows, text boxes, markers) that are not selected draw from
// pixels kept at the device resolution, as strokes already did, and kept pixels are copied in
// only where the repaint exposes them; built guide lines are shared between lines at other
// places across. Callgrind, the steps alone: /200 16.9 -> 13.0 million instructions a step,
// /500 33.5 -> 23.4 million, a brush sample 4.0 -> 3.9 million. Guide lines are now about half
// of a /500 step (85 a step, 29 of them new), and copying pixels under a repaint region of many
// strips most of the rest. Wall clock and GUI thread under a load average of 14 to 20 (every
// core busy with builds): /200 16 to 17 ms median, GUI thread 4.7 to 5.0 ms; /500 25 to 27 ms,
// GUI thread 10.3 ms; a brush sample 0.75 to 0.78 ms (GUI thread 0.55 to 0.59 ms); these times
// rose for every figure at once with the load and are not comparable with the ones above.
//
// 14 Dec 2026, evening, load average about 1.3, one core (taskset -c 5, 3 and 1). Qt's raster
// engine hands the spans of a drawing under a clip of many strips (a drag step's dirty region)
// to its global thread pool from 96 spans a call, and the GUI thread waits; on one core that
// waiting was half of a step's wall time (42,000 hand-overs in a /500 run). Kept pixels, guide
// lines, the canvas background and the layer pictures are now drawn one short rectangle of the
// clip at a time (platform/ClipBands), and handle discs are copied from pixels kept per look and
// position within a pixel: 737 hand-overs a run are left, 630 of them from the selected
// rectangle's outline (about 5 a step), the rest from the set-up's renders. The steps also no
// longer share the core with the blur regions' first preview render, which used to
// finish during the first steps and repaint its whole layer in one of them (set-up now waits for
// it). Before -> after, wall clock: /500 12.2 to 14.6 ms median (GUI thread 8.3 to 10.5 ms) ->
// 6.4 to 7.2 ms (p95 8.8 to 10.3 ms); /200 about 7.6 -> 2.5 to 3.3 ms (p95 3.2 to 4.2 ms); a
// brush sample 0.41 ms (p95 1.3 ms). Wall time now equals the GUI thread's CPU time, and that
// time moves with the virtual machine's host: later, core 5 took about 1.5 times as long as
// core 3 for any program (a plain Python loop 1.2 s against 0.8 s) and /500 took 9.7 ms there,
// 6.3 to 7.1 ms on cores 1, 3 and 6; without pinning, /500 6.4 to 10.5 ms.
#include "BenchCanvas.h"
#include "BenchInstructions.h"
#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/annotation-views/BlurredScreenshotPreviewLayer.h"
#include "editor/canvas/AnnotationLayer.h"
#include "editor/canvas/CanvasHitTests.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <optional>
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

// `count` annotations over the 1440 x 900 canvas: 20 strokes, 10 blur regions, the rest mixed;
// the last, the top one, is a rectangle (the one the drag moves).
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
        } else if (n % 4 == 0 && n != count - 1) {
            ArrowAnnotation arrow;
            arrow.id = idOf(n);
            arrow.startPoint = QPointF(x, y);
            arrow.endPoint = QPointF(x + 80, y + 40);
            arrow.color = red;
            arrow.strokeWidth = 4;
            layer.push_back(arrow);
        } else if (n % 4 == 1 && n != count - 1) {
            TextAnnotation text;
            text.id = idOf(n);
            text.bounds = QRectF(x, y, 150, 40);
            text.text = QStringLiteral("Note %1").arg(n);
            text.color = red;
            layer.push_back(text);
        } else if (n % 4 == 2 && n != count - 1) {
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

// Counts the viewport's paint events and the area they cover, so that a step that painted
// nothing shows instead of passing for a fast one.
class PaintCounter : public QObject {
public:
    int paints = 0;
    double pixels = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region()) {
                pixels += double(rect.width()) * rect.height();
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// One step: its wall-clock time, the GUI thread's CPU time and the instructions it retired.
struct Step {
    double ms = 0;
    double cpuMs = 0;
    std::optional<std::uint64_t> instructions;
};

struct Canvas : bench::BenchCanvas {
    PaintCounter painted;
    int stepsWithoutPaint = 0;
    bench::InstructionCounter instructions;

    explicit Canvas(int count) : BenchCanvas(capture(), QSizeF(1440, 900)) {
        // Annotation mode loads the edit's annotations: the layer is placed once it is on.
        viewModel->enterAnnotationMode(false);
        viewModel->annotationVM().replaceAllAnnotations(annotations(count));
        viewModel->syncAnnotationsFromAnnotationVM();
        QApplication::processEvents();
        view->waitForLayers();
        waitForBlurPreview();
        view->viewport()->installEventFilter(&painted);
    }

    // The blur regions' preview renders on worker threads once the layer is placed, and the
    // whole layer repaints when it lands. A drag starts on a settled editor: without this wait
    // that render shares the core with the first steps and its repaint falls into one of them.
    void waitForBlurPreview() {
        BlurredScreenshotPreviewLayer& preview = view->annotationLayer().blurPreview();
        if (!preview.showsPreview()) {
            QEventLoop loop;
            QObject::connect(&preview, &BlurredScreenshotPreviewLayer::renderStored, &loop,
                             &QEventLoop::quit);
            QTimer::singleShot(std::chrono::seconds(20), &loop, &QEventLoop::quit);
            loop.exec();
        }
        QApplication::processEvents();
        view->viewport()->repaint();
    }

    // The first point of a 10-unit grid that lies on no annotation: a brush press there starts
    // a stroke instead of taking the annotation under it.
    QPointF emptyPoint() const {
        const AnnotationViewModel& model = viewModel->annotationVM();
        for (double y = 20; y < 900; y += 10) {
            for (double x = 20; x < 1440; x += 10) {
                if (!canvashits::annotationAtPoint(model.annotations(), {x, y},
                                                   view->canvasToImageMapping())) {
                    return {x, y};
                }
            }
        }
        return {};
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
    // The event; then the scene's queued handling of its changed items, which marks the
    // viewport's dirty region; then the window's update request, which paints that region into
    // the backing store and flushes it. Left alone, the request waits for the platform's next
    // frame, after the step would have ended. Kept out of line so that an instruction profile
    // can count the steps alone (valgrind --tool=callgrind --collect-atstart=no
    // --toggle-collect='*Canvas::timedStep*').
    [[gnu::noinline]] Step timedStep(QEvent::Type type, QPointF canvasPoint,
                                     Qt::MouseButtons buttons) {
        const int paintsBefore = painted.paints;
        const std::optional<std::uint64_t> instructionsBefore = instructions.read();
        const double cpuBefore = bench::threadCpuSeconds();
        QElapsedTimer timer;
        timer.start();
        send(type, canvasPoint, buttons);
        QCoreApplication::sendPostedEvents();
        QEvent updateRequest(QEvent::UpdateRequest);
        QApplication::sendEvent(view->window(), &updateRequest);
        Step step;
        step.ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        step.cpuMs = (bench::threadCpuSeconds() - cpuBefore) * 1000;
        const std::optional<std::uint64_t> instructionsAfter = instructions.read();
        if (instructionsBefore && instructionsAfter) {
            step.instructions = *instructionsAfter - *instructionsBefore;
        }
        stepsWithoutPaint += painted.paints == paintsBefore;
        return step;
    }
};

// The element at `fraction` of the sorted values.
double percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size()));
    return values[std::min(values.size() - 1, at)];
}

// The median and 95th percentile per step, the median CPU time of the GUI thread and its
// instructions (on a busy machine the wall-clock time also holds the waits for other programs),
// and the painted area per step; a step that painted nothing timed no repaint, and makes the run
// an error.
void report(benchmark::State& state, const Canvas& canvas, const std::vector<Step>& steps) {
    if (steps.empty()) {
        return;
    }
    if (canvas.stepsWithoutPaint > 0) {
        state.SkipWithError("a step painted nothing");
    }
    std::vector<double> ms;
    std::vector<double> cpuMs;
    std::vector<double> instructions;
    for (const Step& step : steps) {
        ms.push_back(step.ms);
        cpuMs.push_back(step.cpuMs);
        if (step.instructions) {
            instructions.push_back(static_cast<double>(*step.instructions));
        }
    }
    state.counters["painted_kpx"] = canvas.painted.pixels / 1000 / double(steps.size());
    state.counters["median_ms"] = percentile(ms, 0.5);
    state.counters["p95_ms"] = percentile(ms, 0.95);
    state.counters["cpu_median_ms"] = percentile(cpuMs, 0.5);
    state.counters["cpu_p95_ms"] = percentile(cpuMs, 0.95);
    if (instructions.size() == steps.size()) {
        state.counters["instr_median_M"] = percentile(instructions, 0.5) / 1e6;
        state.counters["instr_p95_M"] = percentile(instructions, 0.95) / 1e6;
    }
}

void BM_DragStep(benchmark::State& state) {
    Canvas canvas(static_cast<int>(state.range(0)));
    canvas.viewModel->annotationVM().selectTool(AnnotationTool::select);
    // The top rectangle, pressed at its centre.
    const AnyAnnotation target = canvas.viewModel->annotationVM().annotations().back();
    const QPointF start = target.bounds().center();
    canvas.send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    QApplication::processEvents();
    std::vector<Step> steps;
    QPointF pointer = start;
    int step = 0;
    for (auto _ : state) {
        pointer = start + QPointF(60 * std::sin(step * 0.2), 40 * std::cos(step * 0.15));
        ++step;
        const Step sample = canvas.timedStep(QEvent::MouseMove, pointer, Qt::LeftButton);
        state.SetIterationTime(sample.ms / 1000);
        steps.push_back(sample);
    }
    // A rectangle left behind by the pointer timed no move: say so.
    const std::optional<AnyAnnotation>& moved =
        canvas.viewModel->annotationVM().selectedAnnotation();
    const bool followed = moved && moved->id() == target.id() &&
                          QLineF(moved->bounds().center(), pointer).length() < 0.5;
    canvas.send(QEvent::MouseButtonRelease, pointer, Qt::NoButton);
    if (!followed) {
        state.SkipWithError("the rectangle did not follow the pointer");
    }
    report(state, canvas, steps);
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
    const QPointF start = canvas.emptyPoint();
    canvas.send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    QApplication::processEvents();
    std::vector<Step> steps;
    int step = 0;
    for (auto _ : state) {
        ++step;
        const QPointF p = start + QPointF(step * 0.8, 60 * std::sin(step * 0.05));
        const Step sample = canvas.timedStep(QEvent::MouseMove, p, Qt::LeftButton);
        state.SetIterationTime(sample.ms / 1000);
        steps.push_back(sample);
    }
    // Samples that drew no stroke timed no drawing: say so.
    const bool drew = canvas.viewModel->annotationVM().isDrawing() &&
                      canvas.viewModel->annotationVM().currentDrawingPoints().size() > steps.size();
    canvas.send(QEvent::MouseButtonRelease, start, Qt::NoButton);
    if (!drew) {
        state.SkipWithError("the press did not start a stroke");
    }
    report(state, canvas, steps);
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
