// Recording the screen: our recorder (the recording tests' probe) against ffmpeg's own x11grab with
// the same encoder settings (libx264 High, veryfast, yuv420p, 10,368 kbit/s), each recording the
// same animated 1920 x 1080 Xvfb screen at 30 frames a second for the same time, one after the
// other. Reported per run: the recording process's CPU time (user + system, all its threads) per
// recorded second, the frames in the movie (ffprobe -count_frames), the frames our recorder
// dropped (and the copies ffmpeg put in for frames it did not grab in time), and the wall time
// from start to exit. Goal: our CPU per recorded second at most 1.1 x ffmpeg's, no frame
// dropped, 30 frames for every second.
//   bench_recording [--benchmark_filter=...]
// LUMADEX_BENCH_RECORD_SECONDS sets the length (60 by default).
#include "BenchXvfb.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int frameRate = 30;

int recordSeconds() {
    const char* value = std::getenv("LUMADEX_BENCH_RECORD_SECONDS");
    const int seconds = value ? std::atoi(value) : 0;
    return seconds > 0 ? seconds : 60;
}

struct ChildRun {
    int status = -1;
    double cpuSeconds = 0;
    double wallSeconds = 0;
};

// Runs a program to its end with stdout and stderr in `output`; its own CPU time comes from
// wait4, which counts every thread of that one child.
ChildRun runToEnd(const std::vector<std::string>& command, const fs::path& output) {
    std::vector<char*> argv;
    for (const std::string& part : command) {
        argv.push_back(const_cast<char*>(part.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    ChildRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        rusage usage{};
        wait4(pid, &run.status, 0, &usage);
        run.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    run.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The number after the last `key` in ffmpeg's progress lines (0 when there is none).
double lastNumberAfter(const std::string& text, const std::string& key) {
    const auto at = text.rfind(key);
    return at == std::string::npos ? 0 : std::atof(text.c_str() + at + key.size());
}

// The video frames ffprobe decodes from a movie (0 when it reads none).
long countedFrames(const fs::path& movie, const fs::path& scratch) {
    const fs::path output = scratch / "ffprobe.txt";
    runToEnd({"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
              "stream=nb_read_frames", "-of", "csv=p=0", movie.string()},
             output);
    return std::atol(readAll(output).c_str());
}

// The shared display: an Xvfb of the benchmark's own with the animated window on it, stopped
// when the program ends.
struct AnimatedDisplay {
    lumadex::bench::BenchXvfb xvfb = lumadex::bench::startBenchXvfb();
    pid_t animation = -1;

    AnimatedDisplay() {
        if (xvfb.pid <= 0) {
            return;
        }
        setenv("DISPLAY", xvfb.display.c_str(), 1);
        char* argv[] = {const_cast<char*>(LUMADEX_ANIMATED_SCREEN), nullptr};
        posix_spawn(&animation, argv[0], nullptr, nullptr, argv, environ);
        std::this_thread::sleep_for(std::chrono::seconds(2)); // mapped and painting
    }
    ~AnimatedDisplay() {
        for (pid_t pid : {animation, xvfb.pid}) {
            if (pid > 0) {
                kill(pid, SIGTERM);
                waitpid(pid, nullptr, 0);
            }
        }
    }
    bool ready() const { return xvfb.pid > 0 && animation > 0; }
};

AnimatedDisplay& display() {
    static AnimatedDisplay shared;
    return shared;
}

fs::path scratchFolder(const char* name) {
    const fs::path folder = fs::temp_directory_path() /
                            ("lumadex-bench-recording-" + std::to_string(getpid()) + "-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void report(benchmark::State& state, const ChildRun& run, long frames) {
    const double recorded = double(frames) / frameRate;
    state.counters["cpu_s"] = run.cpuSeconds;
    state.counters["cpu_per_recorded_s"] = recorded > 0 ? run.cpuSeconds / recorded : 0;
    state.counters["frames"] = double(frames);
    state.counters["wall_s"] = run.wallSeconds;
    state.SetIterationTime(run.wallSeconds);
}

void lumadexRecorder(benchmark::State& state) {
    if (!display().ready()) {
        state.SkipWithError("no Xvfb or animated window");
        return;
    }
    const fs::path folder = scratchFolder("lumadex");
    for (auto _ : state) {
        const ChildRun run = runToEnd({LUMADEX_RECORDING_PROBE, std::to_string(recordSeconds()),
                                       "--whole-screen", folder.string()},
                                      folder / "recorder.txt");
        const std::string said = readAll(folder / "recorder.txt");
        char path[4096] = {};
        unsigned long long dropped = 0;
        const auto at = said.find("completed ");
        if (run.status != 0 || at == std::string::npos ||
            std::sscanf(said.c_str() + at, "completed %4095s dropped %llu", path, &dropped) != 2) {
            state.SkipWithError(("the recorder failed: " + said).c_str());
            break;
        }
        report(state, run, countedFrames(path, folder));
        state.counters["dropped"] = double(dropped);
    }
    fs::remove_all(folder);
}
BENCHMARK(lumadexRecorder)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void ffmpegX11grab(benchmark::State& state) {
    if (!display().ready()) {
        state.SkipWithError("no Xvfb or animated window");
        return;
    }
    const fs::path folder = scratchFolder("ffmpeg");
    const fs::path movie = folder / "ffmpeg.mp4";
    for (auto _ : state) {
        const ChildRun run = runToEnd({"ffmpeg",
                                       "-nostdin",
                                       "-v",
                                       "error",
                                       "-y",
                                       "-f",
                                       "x11grab",
                                       "-framerate",
                                       "30",
                                       "-video_size",
                                       "1920x1080",
                                       "-i",
                                       display().xvfb.display,
                                       "-c:v",
                                       "libx264",
                                       "-preset",
                                       "veryfast",
                                       "-profile:v",
                                       "high",
                                       "-pix_fmt",
                                       "yuv420p",
                                       "-b:v",
                                       "10368k",
                                       "-t",
                                       std::to_string(recordSeconds()),
                                       movie.string()},
                                      folder / "ffmpeg.txt");
        if (run.status != 0) {
            state.SkipWithError(("ffmpeg failed: " + readAll(folder / "ffmpeg.txt")).c_str());
            break;
        }
        report(state, run, countedFrames(movie, folder));
        // Its movie keeps a constant rate: a frame it could not grab in time is filled with a
        // copy of the one before ("dup"), and one too many is left out ("drop").
        const std::string said = readAll(folder / "ffmpeg.txt");
        state.counters["dup"] = lastNumberAfter(said, "dup=");
        state.counters["dropped"] = lastNumberAfter(said, "drop=");
    }
    fs::remove_all(folder);
}
BENCHMARK(ffmpegX11grab)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
