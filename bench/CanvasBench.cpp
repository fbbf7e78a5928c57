// The editor canvas with a 2880 x 1800 capture (1440 x 900 points) in a 1400 x 900 canvas area on
// a screen of device pixel ratio 2: a full repaint with every layer cached, the GUI-thread work
// of one padding-slider step, and the off-thread backdrop layer render at the displayed size for
// a solid colour and for the heavy style of bench_composite; and the blur preview layer's work for
// one 200 x 150 point gaussian region on the capture (its worker's whole job, process CPU time,
// goal 2 ms).
//
// Measured 14 Dec 2026, release build, offscreen platform, one core (taskset), load average
// about 5 on the shared 8-core machine:
//   BM_CanvasRepaintCached          13 to 16 ms wall, 0.35 to 0.5 ms on the GUI thread (goal 8 ms);
//                                   the rest is Qt's raster blending of the 2800 x 1800 target
//   BM_PaddingStepGuiWork           0.18 ms on the GUI thread            (goal 4 ms)
//   BM_BackdropLayerRender/solid    29 to 30 ms of process CPU time      (goal 20 ms)
//   BM_BackdropLayerRender/heavy    87 to 93 ms of process CPU time      (goal 150 ms)
//   BM_BlurPreviewRegion            0.44 to 0.49 ms of process CPU time  (goal 2 ms; 2.0 to 2.25 ms
//                                   before the cell averaging, 32 M instructions now 6.1 M)
// The solid backdrop's time is a new 2624 x 1640 bitmap per render: a third page faults of the
// fresh allocation, the rest clearing and then filling it.
// The blur preview's radius of 35 pixels runs on 6 x 6 cells: averaging the 610 x 510 pixels it
// reads, widening the blurred cells back over the 400 x 300 region and the thread hand-over to
// the renderer's queue take most of it; the separable filter on the cells about a sixth.
#include "BenchCanvas.h"
#include "BenchStyles.h"
#include "editor/annotation-views/BlurredScreenshotPreviewLayer.h"
#include "editor/canvas/CanvasView.h"
#include "editor/canvas/RenderedLayerItem.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace lumadex;

namespace {

QImage capture() {
    QImage image = bench::styledScreenshot(QSize(2880, 1800)).pixels;
    image.setDevicePixelRatio(2);
    return image;
}

struct Canvas : bench::BenchCanvas {
    explicit Canvas(const BackdropSettings& backdrop)
        : BenchCanvas(capture(), QSizeF(1400, 900), backdrop) {}
};

void BM_CanvasRepaintCached(benchmark::State& state) {
    Canvas canvas(BackdropSettings{});
    QImage target(QSize(1400, 900) * 2, QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(2);
    for (auto _ : state) {
        QPainter painter(&target);
        canvas.view->render(&painter);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_CanvasRepaintCached)->Unit(benchmark::kMillisecond);

// What the GUI thread does when the padding slider moves one step: every layer brought up to
// date, the screenshot placed again; the backdrop render itself runs on its own thread.
void BM_PaddingStepGuiWork(benchmark::State& state) {
    Canvas canvas(BackdropSettings{});
    BackdropSettings backdrop = canvas.viewModel->backdrop();
    int step = 0;
    for (auto _ : state) {
        backdrop.padding = 30 + step++ % 20;
        canvas.viewModel->setBackdrop(backdrop);
        state.PauseTiming();
        canvas.view->waitForLayers();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PaddingStepGuiWork)->Iterations(40)->Unit(benchmark::kMillisecond);

// The off-thread render of the backdrop layer at the displayed size times the ratio.
void BM_BackdropLayerRender(benchmark::State& state) {
    const bool heavy = state.range(0) != 0;
    Canvas canvas(heavy ? bench::heavyBackdrop() : BackdropSettings{});
    BackdropSettings backdrop = canvas.viewModel->backdrop();
    BackdropLayerItem& layer = canvas.view->backdropLayer();
    int step = 0;
    for (auto _ : state) {
        // A colour the screenshot never changes: only the backdrop renders again.
        backdrop.solidColor = CodableColor{0.2, 0.2, 0.3 + (step++ % 2) * 0.1, 1};
        layer.show(backdrop, canvas.viewModel->canvasState().canvasSize, 2);
        layer.waitForRender();
    }
    state.SetLabel(heavy ? "heavy" : "solid");
}
BENCHMARK(BM_BackdropLayerRender)
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// The blur preview layer's worker job for one 200 x 150 point gaussian region in the middle of
// the capture, done again on every change of a region.
void BM_BlurPreviewRegion(benchmark::State& state) {
    const QImage image = capture();
    BlurAnnotation blur;
    blur.bounds = QRectF(600, 400, 200, 150);
    blur.blurType = BlurType::gaussian;
    blur.intensity = 0.5;
    BlurredScreenshotPreviewLayer::RenderRequest request;
    request.imageIdentity = image.cacheKey();
    request.annotations = {blur};
    for (auto _ : state) {
        benchmark::DoNotOptimize(BlurredScreenshotPreviewLayer::previewPatch(
            BlurredScreenshotPreviewLayer::renderBlurred, image, request));
    }
}
BENCHMARK(BM_BlurPreviewRegion)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    int appArgc = 1;
    QApplication app(appArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
