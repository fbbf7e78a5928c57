// A full-screen 1920 x 1080 still: our grab through MIT-SHM, warm (the same grabber again) and
// cold (a new grabber, its shared segment and the image on memory freshly taken from the
// system, as the first capture after a while), the same grab through one plain GetImage
// request, and ffmpeg's x11grab taking one frame of the same display as the reference.
// Runs on $DISPLAY, or on an Xvfb of its own when there is none:
//   bench_screen_grab [--benchmark_filter=...]
#include "BenchMemory.h"
#include "BenchXvfb.h"
#include "capture/ScreenSnapshotProvider.h"
#include "platform/X11Connection.h"
#include "platform/X11DisplayLayout.h"
#include "platform/X11ScreenGrabber.h"

#include <QByteArray>
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace lumadex;

namespace {

// A private display for the grabs; DISPLAY points at it for Qt and XCB.
pid_t startXvfb() {
    const bench::BenchXvfb xvfb = bench::startBenchXvfb();
    if (xvfb.pid > 0) {
        setenv("DISPLAY", xvfb.display.c_str(), 1);
    }
    return xvfb.pid;
}

const QRect kFullHD(0, 0, 1920, 1080);

// One connection for the whole run: an X server without -noreset resets when its last client
// leaves, and a benchmark that reconnected would meet it mid-reset.
std::shared_ptr<X11Connection>& display() {
    static std::shared_ptr<X11Connection> connection;
    return connection;
}

void BM_SharedMemoryGrab(benchmark::State& state) {
    X11ScreenGrabber grabber(display());
    for (auto _ : state) {
        auto image = grabber.grabArea(kFullHD);
        benchmark::DoNotOptimize(image);
    }
    if (grabber.lastTransport() != X11ScreenGrabber::Transport::sharedMemory) {
        state.SkipWithError("MIT-SHM not available");
    }
}
BENCHMARK(BM_SharedMemoryGrab)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_SharedMemoryGrabCold(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        bench::releaseFreeMemory();
        state.ResumeTiming();
        X11ScreenGrabber grabber(display());
        auto image = grabber.grabArea(kFullHD);
        benchmark::DoNotOptimize(image);
        if (grabber.lastTransport() != X11ScreenGrabber::Transport::sharedMemory) {
            state.SkipWithError("MIT-SHM not available");
            break;
        }
        state.PauseTiming();
        image = {};
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SharedMemoryGrabCold)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_PlainRequestGrab(benchmark::State& state) {
    X11ScreenGrabber grabber(display(), /*allowSharedMemory=*/false);
    for (auto _ : state) {
        auto image = grabber.grabArea(kFullHD);
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_PlainRequestGrab)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_SnapshotProviderRegion(benchmark::State& state) {
    const auto& connection = display();
    ScreenSnapshotProvider provider(
        std::make_shared<X11ScreenGrabber>(connection),
        std::make_shared<X11DisplayLayout>(connection, X11DisplayLayout::ToolkitLookup{}));
    for (auto _ : state) {
        auto image = provider.captureRegion(QRectF(kFullHD));
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_SnapshotProviderRegion)->UseRealTime()->Unit(benchmark::kMillisecond);

// The reference: one frame of the same display from ffmpeg, process start included, as a user
// of that tool would pay it.
void BM_FfmpegX11GrabReference(benchmark::State& state) {
    const std::string command = std::string("ffmpeg -loglevel error -f x11grab -video_size "
                                            "1920x1080 -i ") +
                                std::getenv("DISPLAY") +
                                " -frames:v 1 -f rawvideo -pix_fmt bgra -y /dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("ffmpeg failed");
            break;
        }
    }
}
BENCHMARK(BM_FfmpegX11GrabReference)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    pid_t xvfb = 0;
    if (std::getenv("DISPLAY") == nullptr || *std::getenv("DISPLAY") == '\0') {
        xvfb = startXvfb();
        if (xvfb < 0) {
            std::fprintf(stderr, "[ScreenGrabBench] no display and Xvfb did not start\n");
            return 1;
        }
    }
    display() = X11Connection::open();
    if (!display()) {
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    display().reset();
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
    return 0;
}
