// The backdrop render view after a change: a 400 x 300 point view on a screen of device pixel
// ratio 2 (an 800 x 600 pixel rendering) showing the heavy style of bench_composite (blurred
// picture, saturation, grain, dot pattern) with its vignette placed under the screenshot, so
// that the backdrop itself draws it. BM_RenderViewNewPicture times the change until the new
// picture is painted; BM_RenderViewPaintAfterChange the paint that asks for it, which is all the
// GUI thread waits for; BM_RenderViewCachedPaint a repaint that only draws the kept picture.
//
// Measured 14 Dec 2026, release build, offscreen platform, one core (taskset), load average
// about 16 on the shared 8-core machine:
//   rendered inside the paint, as first built:  107 ms CPU, 126 to 130 ms wall per first paint
//   (most of it decoding the 1600 x 1000 backdrop picture), far above a 16 ms frame; so the
//   view renders on its render queue and keeps the previous picture until the new one arrives:
//   BM_RenderViewNewPicture        143 to 153 ms wall until the new picture is on screen
//   BM_RenderViewPaintAfterChange  0.5 ms CPU on the GUI thread (4 ms wall: the render thread
//                                  shares the one core)
//   BM_RenderViewCachedPaint       0.03 ms
#include "BenchStyles.h"
#include "editor/backdrop/BackdropRenderView.h"

#include <QApplication>
#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace lumadex;

namespace {

BackdropSettings heavyBackdropWithUnderlay() {
    BackdropSettings backdrop = bench::heavyBackdrop();
    backdrop.overlay->position = OverlayPosition::underlay;
    return backdrop;
}

// A new padding is new content: the next paint asks for one rendering.
void changeContent(BackdropRenderView& view, BackdropSettings& backdrop) {
    backdrop.padding = backdrop.padding == 48 ? 49 : 48;
    view.configure(backdrop, QSizeF(400, 300));
}

void BM_RenderViewNewPicture(benchmark::State& state) {
    BackdropRenderView view;
    view.resize(400, 300);
    view.show();
    BackdropSettings backdrop = heavyBackdropWithUnderlay();
    for (auto _ : state) {
        changeContent(view, backdrop);
        benchmark::DoNotOptimize(view.grab());
        view.waitForRender();
        QCoreApplication::sendPostedEvents();
        benchmark::DoNotOptimize(view.grab());
    }
}
BENCHMARK(BM_RenderViewNewPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RenderViewPaintAfterChange(benchmark::State& state) {
    BackdropRenderView view;
    view.resize(400, 300);
    view.show();
    BackdropSettings backdrop = heavyBackdropWithUnderlay();
    for (auto _ : state) {
        changeContent(view, backdrop);
        benchmark::DoNotOptimize(view.grab());
        state.PauseTiming();
        view.waitForRender();
        QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RenderViewPaintAfterChange)->Unit(benchmark::kMillisecond);

void BM_RenderViewCachedPaint(benchmark::State& state) {
    BackdropRenderView view;
    view.resize(400, 300);
    view.show();
    view.configure(heavyBackdropWithUnderlay(), QSizeF(400, 300));
    (void)view.grab();
    for (auto _ : state) {
        benchmark::DoNotOptimize(view.grab());
    }
}
BENCHMARK(BM_RenderViewCachedPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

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
