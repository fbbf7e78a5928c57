// The editor canvas with a 2880 x 1800 capture (1440 x 900 points) in a 1400 x 900 canvas area on
// a screen of device pixel ratio 2: a full repaint with every layer cached, the GUI-thread work
// of one padding-slider step, and the off-thread backdrop layer render at the displayed size for
// a solid colour and for the heavy style of bench_composite.
//
// Measured on the shared 8-core development machine (release build, offscreen platform):
//   BM_CanvasRepaintCached            see the report of the canvas issue
//   BM_PaddingStepGuiWork
//   BM_BackdropLayerRender/solid
//   BM_BackdropLayerRender/heavy
#include "editor/canvas/CanvasView.h"
#include "editor/canvas/RenderedLayerItem.h"
#include "editor/core/EditorViewModel.h"
#include "platform/UserDefaults.h"

#include <QApplication>
#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

using namespace lumadex;

namespace {

QImage capture() {
    QImage img(2880, 1800, QImage::Format_ARGB32_Premultiplied);
    std::mt19937 random(5);
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        const bool textLine = (y / 24) % 3 == 1;
        for (int x = 0; x < img.width(); ++x) {
            row[x] = textLine && random() % 3 == 0
                         ? qRgba(30, 30, 30, 255)
                         : qRgba(240 - x / 24 % 200, 240 - y / 16 % 200, 250, 255);
        }
    }
    img.setDevicePixelRatio(2);
    return img;
}

QByteArray backdropPicture() {
    QImage img(1600, 1000, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 1600, 1000);
    g.setColorAt(0, QColor(255, 120, 60));
    g.setColorAt(1, QColor(40, 60, 200));
    p.fillRect(img.rect(), g);
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPEG", 85);
    return bytes;
}

// The heavy style of bench_composite: a blurred picture, effects, a dot pattern, a vignette.
BackdropSettings heavyBackdrop() {
    BackdropSettings backdrop;
    backdrop.type = BackdropType::image;
    ImageBackdropSettings image;
    image.imageData = backdropPicture();
    image.blur = 4;
    backdrop.imageSettings = image;
    backdrop.effects = BackdropEffects{3, 40, 140};
    backdrop.pattern = PatternSettings{PatternType::dots, 0.6, 0.5, CodableColor{1, 1, 1, 0.4}};
    backdrop.overlay = OverlaySettings{OverlayType::vignette, 40, OverlayPosition::overlay};
    backdrop.padding = 48;
    return backdrop;
}

struct Canvas {
    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("defaults.ini"))};
    std::shared_ptr<EditorViewModel> viewModel =
        std::make_shared<EditorViewModel>(EditorServices{.userDefaults = &defaults});
    std::unique_ptr<CanvasView> view;

    explicit Canvas(const BackdropSettings& backdrop) {
        viewModel->setScreenshot(capture());
        viewModel->setBackdrop(backdrop);
        view = std::make_unique<CanvasView>(viewModel, QSizeF(1400, 900));
        view->resize(1400, 900);
        view->show();
        QApplication::processEvents();
        view->waitForLayers();
    }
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
BENCHMARK(BM_PaddingStepGuiWork)->Unit(benchmark::kMillisecond);

// The off-thread render of the backdrop layer at the displayed size times the ratio.
void BM_BackdropLayerRender(benchmark::State& state) {
    const bool heavy = state.range(0) != 0;
    Canvas canvas(heavy ? heavyBackdrop() : BackdropSettings{});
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
BENCHMARK(BM_BackdropLayerRender)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
