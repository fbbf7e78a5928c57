// From the request to a region selection overlay that is mapped and painted over a 1920 x 1080
// display: the frozen still, the window list, the cached pixmaps, mapping and the first paint.
// Also one pointer move while dragging, which must repaint only what changed.
// Runs on an Xvfb of its own unless LUMADEX_BENCH_USE_DISPLAY is set:
//   bench_region_capture [--benchmark_filter=...]
#include "capture/overlay/RegionCaptureOverlayView.h"
#include "capture/overlay/RegionCaptureWindow.h"
#include "capture/ScreenSnapshotProvider.h"
#include "capture/WindowList.h"
#include "platform/X11Connection.h"
#include "platform/X11DisplayLayout.h"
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

// -noreset: the benchmark's connections come and go, and a server that reset when the last one
// left would be met mid-reset by the next.
pid_t startXvfb() {
    int fds[2];
    if (pipe(fds) != 0) {
        return -1;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24",
               "-nolisten", "tcp", "-noreset", "+extension", "MIT-SHM",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(fds[0]);
    if (number.empty()) {
        return -1;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return child;
}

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
    std::shared_ptr<ScreenSnapshotProvider> provider = ScreenSnapshotProvider::createForX11();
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

void BM_RequestToPaintedOverlay(benchmark::State& state) {
    Platform platform;
    for (auto _ : state) {
        PaintProbe probe;
        std::unique_ptr<RegionCaptureWindow> window = openWindow(platform, probe);
        state.PauseTiming();
        window->close();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RequestToPaintedOverlay)->Unit(benchmark::kMillisecond)->UseRealTime();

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
        xvfb = startXvfb();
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
