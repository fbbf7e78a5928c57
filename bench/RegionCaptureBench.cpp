// One pointer move while dragging over a region selection overlay on a 1920 x 1080 display, which
// must repaint only what changed. (From the hot key to the painted overlay: bench_hotkey_overlay.)
// Runs on an Xvfb of its own unless LUMADEX_BENCH_USE_DISPLAY is set:
//   bench_region_capture [--benchmark_filter=...]
#include "BenchXvfb.h"
#include "capture/ScreenSnapshotProvider.h"
#include "capture/WindowList.h"
#include "capture/overlay/RegionCaptureOverlayView.h"
#include "capture/overlay/RegionCaptureWindow.h"
#include "platform/X11Connection.h"
#include "platform/X11DisplayLayout.h"
#include "platform/X11ScreenGrabber.h"
#include "platform/X11WindowListSource.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <benchmark/benchmark.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace lumadex;

namespace {

// Notes the overlay's first paint.
class PaintProbe : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted = true;
        }
        return false;
    }
};

struct Platform {
    std::shared_ptr<X11Connection> connection = X11Connection::open();
    std::shared_ptr<X11DisplayLayout> layout = std::make_shared<X11DisplayLayout>(connection);
    X11WindowListSource source{connection};
    std::shared_ptr<ScreenSnapshotProvider> provider = std::make_shared<ScreenSnapshotProvider>(
        std::make_shared<X11ScreenGrabber>(connection), layout);
};

std::unique_ptr<RegionCaptureWindow> openWindow(Platform& platform, PaintProbe& probe) {
    auto window = std::make_unique<RegionCaptureWindow>(
        platform.provider,
        [&platform] {
            return windowList(platform.source, *platform.layout, excludedWindowOwners(), 50);
        },
        RegionCaptureOptions{}, [](const RegionCaptureResult&) {});
    window->overlayView()->installEventFilter(&probe);
    window->beginCapture();
    while (!(window->isVisible() && probe.painted)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return window;
}

void BM_DragMoveRepaint(benchmark::State& state) {
    Platform platform;
    PaintProbe probe;
    std::unique_ptr<RegionCaptureWindow> window = openWindow(platform, probe);
    QWidget* overlay = window->overlayView();
    const auto send = [overlay](QEvent::Type type, QPointF p, Qt::MouseButton button,
                                Qt::MouseButtons buttons) {
        QMouseEvent event(type, p, overlay->mapToGlobal(p), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(overlay, &event);
    };
    send(QEvent::MouseButtonPress, {200, 200}, Qt::LeftButton, Qt::LeftButton);
    double x = 1200;
    for (auto _ : state) {
        x = x > 1700 ? 1200 : x + 3;
        send(QEvent::MouseMove, {x, 800}, Qt::NoButton, Qt::LeftButton);
        overlay->repaint(); // the pending dirty region, painted now
    }
    window->close();
}
BENCHMARK(BM_DragMoveRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    pid_t xvfb = 0;
    if (std::getenv("LUMADEX_BENCH_USE_DISPLAY") == nullptr) {
        const bench::BenchXvfb started = bench::startBenchXvfb();
        xvfb = started.pid;
        setenv("DISPLAY", started.display.c_str(), 1);
        if (xvfb < 0) {
            std::fprintf(stderr, "[RegionCaptureBench] Xvfb did not start\n");
            return 1;
        }
    }
    int result = 0;
    {
        qputenv("QT_QPA_PLATFORM", "xcb");
        QApplication app(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
    return result;
}
