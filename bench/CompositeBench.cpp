// The composite render at export sizes: 2880 x 1800 (a 1440 x 900 point screenshot at 2x) and
// 3840 x 2160, for a minimal style (solid backdrop, card, shadow) and a heavy one (picture
// backdrop with blur, saturation and grain, a pattern, an overlay, a window frame, five blur
// groups, about 200 annotations and a 7 degree turn), warm (the same service again), after a
// style change (the same service, the heavy style with one setting changed each time) and cold
// (a new service on fresh memory, with the peak memory above the output). OpenCV runs on the
// calling thread and the times are the process's CPU time over all its threads, so pinned to
// one core they are what one core does, even while other programs share the machine:   taskset -c 3
// bench_composite --benchmark_repetitions=5 --benchmark_report_aggregates_only The stage benchmarks
// time each stage on its own. Set LUMADEX_BENCH_PNG=<folder> to write the composites there for a
// look.

#include "BenchMemory.h"
#include "BenchStyles.h"
#include "render/AnnotationPainter.h"
#include "render/BackdropEffects.h"
#include "render/BackdropPainter.h"
#include "render/BlurEffectRenderer.h"
#include "render/ImageRendererService.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

using namespace lumadex;

namespace {

QGuiApplication& app() {
    static int argc = 1;
    static char name[] = "bench_composite";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* instance = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    return *instance;
}

Picture screenshot(QSize pixels) {
    return bench::styledScreenshot(pixels);
}

BackdropSettings minimalBackdrop() {
    return BackdropSettings{};
}

std::vector<AnyAnnotation> heavyAnnotations(QSizeF canvas) {
    std::vector<AnyAnnotation> list;
    std::mt19937 random(11);
    std::uniform_real_distribution<double> x(0, canvas.width());
    std::uniform_real_distribution<double> y(0, canvas.height());
    const CodableColor colors[] = {{1, 0.2, 0.2, 1}, {0.1, 0.5, 1, 1}, {0.2, 0.8, 0.3, 1}};
    const BlurType blurTypes[] = {BlurType::gaussian, BlurType::pixelate, BlurType::solid,
                                  BlurType::gaussian, BlurType::pixelate};
    for (int i = 0; i < 5; ++i) {
        BlurAnnotation blur;
        blur.bounds = QRectF(60 + 250 * i, 100 + 40 * i, 200, 120);
        blur.blurType = blurTypes[i];
        blur.intensity = 0.3 + 0.15 * i;
        list.emplace_back(blur);
    }
    for (int i = 0; i < 195; ++i) {
        const CodableColor color = colors[i % 3];
        switch (i % 8) {
        case 0: {
            ArrowAnnotation a;
            a.startPoint = {x(random), y(random)};
            a.endPoint = {x(random), y(random)};
            a.color = color;
            a.strokeWidth = 4;
            list.emplace_back(a);
            break;
        }
        case 1: {
            RectangleAnnotation r;
            r.bounds = QRectF(x(random), y(random), 120, 70);
            r.color = color;
            r.strokeWidth = 3;
            r.fillMode = FillMode(i % 3);
            r.cornerRadius = 8;
            r.rotation = i % 5 == 0 ? 15 : 0;
            list.emplace_back(r);
            break;
        }
        case 2: {
            CircleAnnotation c;
            c.center = {x(random), y(random)};
            c.radius = 40;
            c.color = color;
            c.strokeWidth = 3;
            c.fillMode = FillMode::both;
            list.emplace_back(c);
            break;
        }
        case 3: {
            TextAnnotation t;
            t.bounds = QRectF(x(random), y(random), 260, 80);
            t.text =
                QStringLiteral("Release notes for build %1: the export now keeps colour").arg(i);
            t.color = color;
            t.fontSize = 18;
            t.fontWeight = FontWeight::semibold;
            t.rotation = i % 2 == 0 ? 0 : -8;
            list.emplace_back(t);
            break;
        }
        case 4: {
            NumberAnnotation n;
            n.center = {x(random), y(random)};
            n.number = i;
            n.size = 30;
            n.color = color;
            list.emplace_back(n);
            break;
        }
        case 5: {
            BrushAnnotation b;
            b.isHighlighter = i % 2 == 0;
            b.type = b.isHighlighter ? AnnotationType::highlighter : AnnotationType::brush;
            b.strokeWidth = b.isHighlighter ? 18 : 4;
            b.color = color;
            double px = x(random);
            double py = y(random);
            for (int k = 0; k < 600; ++k) { // a long stroke
                px += std::sin(k * 0.05) * 3;
                py += std::cos(k * 0.031) * 2;
                b.points.emplace_back(px, py);
            }
            list.emplace_back(b);
            break;
        }
        case 6: {
            EmojiAnnotation e;
            e.center = {x(random), y(random)};
            e.emoji = QStringLiteral("\U0001F680");
            e.size = 40;
            e.rotation = i % 3 == 0 ? 20 : 0;
            list.emplace_back(e);
            break;
        }
        case 7: {
            MeasurementAnnotation m;
            m.startPoint = {x(random), y(random)};
            m.endPoint = {x(random), y(random)};
            m.color = color;
            m.strokeWidth = 2;
            list.emplace_back(m);
            break;
        }
        }
    }
    return list;
}

struct Style {
    BackdropSettings backdrop;
    MockupSettings mockup;
    FrameStyle frame = FrameStyle::none;
    std::vector<AnyAnnotation> annotations;
    double rotation = 0;
};

Style styleFor(bool heavy, QSizeF canvas) {
    Style style;
    if (!heavy) {
        style.backdrop = minimalBackdrop();
        return style;
    }
    style.backdrop = bench::heavyBackdrop();
    style.frame = FrameStyle::macOS;
    style.annotations = heavyAnnotations(canvas);
    style.rotation = 7;
    return style;
}

// Renders the composite once and checks that it worked.
bool renderOnce(benchmark::State& state, ImageRendererService& service, const Picture& shot,
                const Style& style, QSizeF canvas) {
    auto result = service.renderCompositeNow(shot, style.backdrop, style.mockup, style.frame, 1,
                                             canvas, style.rotation, style.annotations);
    if (!result) {
        state.SkipWithError("render failed");
        return false;
    }
    benchmark::DoNotOptimize(result->pixels.constBits());
    if (const char* folder = std::getenv("LUMADEX_BENCH_PNG"); folder) {
        result->pixels.save(QStringLiteral("%1/composite-%2x%3-%4.png")
                                .arg(QString::fromLocal8Bit(folder))
                                .arg(shot.pixels.width())
                                .arg(shot.pixels.height())
                                .arg(style.annotations.empty() ? "minimal" : "heavy"));
    }
    return true;
}

// Warm: the same service renders again and again, as while the user edits; the first two
// renders happen before timing starts (the service keeps what a document's renders share once
// it has drawn that document twice running, so a one-off export spends no memory on it).
void BM_CompositeWarm(benchmark::State& state) {
    app();
    const QSize pixels(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const Picture shot = screenshot(pixels);
    // The canvas adds the padding around the screenshot's points.
    const QSizeF canvas = shot.pointSize + QSizeF(160, 160);
    const Style style = styleFor(state.range(2) != 0, canvas);
    ImageRendererService service(BlurEffectRenderer::shared());
    for (int render = 0; render < 2; ++render) {
        if (!renderOnce(state, service, shot, style, canvas)) {
            return;
        }
    }
    for (auto _ : state) {
        const double start = bench::processCpuSeconds();
        if (!renderOnce(state, service, shot, style, canvas)) {
            return;
        }
        state.SetIterationTime(bench::processCpuSeconds() - start);
    }
}

// The edits a user makes to the heavy style one after another in the editor, each changing one
// setting of the style before it; after the last the style is the heavy one again, so the
// edits run round in a cycle. The screenshot and the annotations never change.
std::vector<Style> styleEdits(const Style& heavy) {
    const auto gradient = [](const BackdropSettings& from, const char* preset) {
        BackdropSettings backdrop = from;
        backdrop.type = BackdropType::gradient;
        backdrop.gradientPreset = QString::fromLatin1(preset);
        return backdrop;
    };
    std::vector<Style> styles{heavy};
    const auto edit = [&](auto change) {
        Style next = styles.back();
        change(next);
        styles.push_back(std::move(next));
    };
    edit([&](Style& s) { s.backdrop = gradient(s.backdrop, "ocean"); });
    edit([](Style& s) { s.backdrop.padding = 64; });
    edit([](Style& s) { s.mockup.cornerRadius = 24; });
    edit([](Style& s) { s.mockup.shadowIntensity = ShadowIntensity::high; });
    edit([](Style& s) { s.rotation = 3; });
    edit([&](Style& s) { s.backdrop = gradient(s.backdrop, "sunset"); });
    edit([](Style& s) { s.backdrop.padding = 48; });
    edit([&](Style& s) { s.mockup.cornerRadius = heavy.mockup.cornerRadius; });
    edit([&](Style& s) { s.mockup.shadowIntensity = heavy.mockup.shadowIntensity; });
    edit([&](Style& s) { s.rotation = heavy.rotation; });
    return styles; // the next edit, the picture backdrop again, closes the cycle
}

// Style change: a warm service renders the heavy style with one setting changed from the render
// before (another backdrop, padding, corner radius, shadow or turn), as while the user styles the
// picture in the editor.
void BM_CompositeStyleChange(benchmark::State& state) {
    app();
    const QSize pixels(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const Picture shot = screenshot(pixels);
    const QSizeF canvas = shot.pointSize + QSizeF(160, 160);
    const std::vector<Style> styles = styleEdits(styleFor(true, canvas));
    ImageRendererService service(BlurEffectRenderer::shared());
    // One round of every edit first, so that whatever the service keeps between renders is in
    // the state the user's editing leaves it.
    std::size_t next = 0;
    for (std::size_t render = 0; render <= styles.size(); ++render) {
        if (!renderOnce(state, service, shot, styles[next], canvas)) {
            return;
        }
        next = (next + 1) % styles.size();
    }
    for (auto _ : state) {
        const double start = bench::processCpuSeconds();
        if (!renderOnce(state, service, shot, styles[next], canvas)) {
            return;
        }
        state.SetIterationTime(bench::processCpuSeconds() - start);
        next = (next + 1) % styles.size();
    }
}

// Cold: a new service on memory freshly taken from the system, as the first export after the
// editor opens. Also reports the peak resident memory the render adds above its own output,
// in output-sized buffers (4 bytes per output pixel).
void BM_CompositeCold(benchmark::State& state) {
    app();
    const QSize pixels(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const Picture shot = screenshot(pixels);
    const QSizeF canvas = shot.pointSize + QSizeF(160, 160);
    const Style style = styleFor(state.range(2) != 0, canvas);
    double largestAbove = 0;
    double outputBytes = 1;
    for (auto _ : state) {
        auto service = std::make_unique<ImageRendererService>(BlurEffectRenderer::shared());
        bench::releaseFreeMemory();
        bench::resetPeakResident();
        const std::int64_t before = bench::residentBytes();
        const double start = bench::processCpuSeconds();
        auto result = service->renderCompositeNow(shot, style.backdrop, style.mockup, style.frame,
                                                  1, canvas, style.rotation, style.annotations);
        state.SetIterationTime(bench::processCpuSeconds() - start);
        if (!result) {
            state.SkipWithError("render failed");
            return;
        }
        outputBytes = static_cast<double>(result->pixels.sizeInBytes());
        const double above = static_cast<double>(bench::peakResidentBytes() - before) - outputBytes;
        largestAbove = std::max(largestAbove, above);
        result = RenderResult(Picture());
        service.reset();
    }
    state.counters["peak_MB_above_output"] = largestAbove / 1e6;
    state.counters["peak_buffers_above_output"] = largestAbove / outputBytes;
}

void compositeSizes(benchmark::internal::Benchmark* b) {
    b->Args({2880, 1800, 0})
        ->Args({2880, 1800, 1})
        ->Args({3840, 2160, 0})
        ->Args({3840, 2160, 1})
        ->ArgNames({"w", "h", "heavy"})
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_CompositeWarm)->Apply(compositeSizes);
// Two rounds of the eleven edits per repetition, so that each counts alike.
BENCHMARK(BM_CompositeStyleChange)
    ->Iterations(22)
    ->Args({2880, 1800})
    ->Args({3840, 2160})
    ->ArgNames({"w", "h"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompositeCold)->Apply(compositeSizes)->Iterations(3);

// Each stage alone at 2880 x 1800 pixels with the heavy style.
void BM_Stage(benchmark::State& state) {
    app();
    const Picture shot = screenshot(QSize(2880, 1800));
    const QSizeF canvas = shot.pointSize + QSizeF(160, 160);
    const QSizeF target = canvas * 2;
    const Style style = styleFor(true, canvas);
    QThreadPool queue;
    queue.setMaxThreadCount(1);
    const QImage backdrop = *backdrop::renderBackdrop(style.backdrop, target, 2, queue);
    CanvasRenderGeometry geometry{canvas, target, shot.pointSize, 48, FrameStyle::macOS, 1};
    for (auto _ : state) {
        const double start = bench::processCpuSeconds();
        switch (state.range(0)) {
        case 0:
            benchmark::DoNotOptimize(backdrop::renderBackdrop(style.backdrop, target, 2, queue));
            break;
        case 1:
            benchmark::DoNotOptimize(
                backdrop::applyBackdropEffects(backdrop, style.backdrop.effects, 2, queue));
            break;
        case 2:
            benchmark::DoNotOptimize(backdrop::overlayImage(style.backdrop, target));
            break;
        case 3: {
            std::vector<AnyAnnotation> others;
            for (const auto& a : style.annotations) {
                if (!a.as<BlurAnnotation>()) {
                    others.push_back(a);
                }
            }
            benchmark::DoNotOptimize(
                annotations::renderAnnotations(backdrop, others, geometry, target));
            break;
        }
        case 4:
            benchmark::DoNotOptimize(annotations::rotateImage(backdrop, 7));
            break;
        }
        state.SetIterationTime(bench::processCpuSeconds() - start);
    }
}
BENCHMARK(BM_Stage)->DenseRange(0, 4)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    bench::singleThreadedFilters();
    app();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
