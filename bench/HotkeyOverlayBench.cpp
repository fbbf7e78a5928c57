// What the user waits for after the region hot key: from the XTest press of Ctrl+Alt+A to the
// moment the X server holds the overlay's pixels over the whole 1920 x 1080 screen (XDamage on
// the root window, which reports drawing into every window on it). Each program runs on an Xvfb
// of its own; Escape closes the overlay between iterations.
//   BM_RequestToPaintedOverlay   the real lumadex, with a tray host and a fresh home
//   BM_BareQtOverlayFloor/fresh  a bare Qt program opening a new full-screen window with a still
//   BM_BareQtOverlayFloor/reused the same, showing one hidden window again
// LUMADEX_BENCH_PROGRAM names another lumadex to measure (an older build, say). Compare medians:
//   bench_hotkey_overlay --benchmark_enable_random_interleaving=true
#include "BenchXvfb.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int screenWidth = 1920;
constexpr int screenHeight = 1080;

// XK_ values, without pulling in Xlib's headers.
constexpr xcb_keysym_t keyControl = 0xffe3;
constexpr xcb_keysym_t keyAlt = 0xffe9;
constexpr xcb_keysym_t keyA = 0x0061;
constexpr xcb_keysym_t keyEscape = 0xff1b;

pid_t spawn(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
            const std::string& output = "/dev/null") {
    const pid_t child = fork();
    if (child == 0) {
        for (const auto& [name, value] : env) {
            setenv(name.c_str(), value.c_str(), 1);
        }
        // Neither output may hold the bench's own pipes open.
        if (std::freopen("/dev/null", "w", stdout) == nullptr ||
            std::freopen(output.c_str(), "a", stderr) == nullptr) {
            _exit(126);
        }
        std::vector<char*> args;
        for (const std::string& a : argv) {
            args.push_back(const_cast<char*>(a.c_str()));
        }
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    return child;
}

void stop(pid_t pid) {
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
}

// Marks which 8 x 8 cells of the screen damage has covered since the last reset.
class Coverage {
public:
    void reset() {
        cells_.assign(columns * rows, false);
        left_ = columns * rows;
    }
    void add(const xcb_rectangle_t& r) {
        // Only cells wholly inside the rectangle count.
        const int x0 = (r.x + cell - 1) / cell;
        const int y0 = (r.y + cell - 1) / cell;
        const int x1 = (r.x + r.width) / cell;
        const int y1 = (r.y + r.height) / cell;
        for (int y = std::max(0, y0); y < std::min(rows, y1); ++y) {
            for (int x = std::max(0, x0); x < std::min(columns, x1); ++x) {
                if (!cells_[y * columns + x]) {
                    cells_[y * columns + x] = true;
                    --left_;
                }
            }
        }
    }
    bool complete() const { return left_ == 0; }

private:
    static constexpr int cell = 8;
    static constexpr int columns = screenWidth / cell;
    static constexpr int rows = screenHeight / cell;
    std::vector<bool> cells_;
    int left_ = 0;
};

// One X server with the measured program on it, and the bench's own connection that presses keys
// and watches damage and mapping.
class Session {
public:
    // program: the argv; tray: whether a tray host runs first; ready: waits until the program
    // answers the hot key (true) or fails.
    Session(std::vector<std::string> program, bool tray) {
        const lumadex::bench::BenchXvfb xvfb = lumadex::bench::startBenchXvfb();
        xvfb_ = xvfb.pid;
        display_ = xvfb.display;
        if (xvfb_ < 0) {
            return;
        }
        home_ = std::filesystem::temp_directory_path() /
                ("lumadex-bench-" + std::to_string(getpid()) + display_.substr(1));
        std::filesystem::create_directories(home_ / "config");
        std::filesystem::create_directories(home_ / "data");
        log_ = (home_ / "stderr.log").string();
        const std::map<std::string, std::string> env{
            {"DISPLAY", display_},
            {"HOME", home_.string()},
            {"XDG_CONFIG_HOME", (home_ / "config").string()},
            {"XDG_DATA_HOME", (home_ / "data").string()},
            {"QT_QPA_PLATFORM", "xcb"}};
        connection_ = xcb_connect(display_.c_str(), nullptr);
        if (xcb_connection_has_error(connection_)) {
            return;
        }
        if (tray) {
            tray_ = spawn({"trayer", "--edge", "top", "--align", "right", "--widthtype", "pixel",
                           "--width", "200", "--height", "32"},
                          env);
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
        app_ = spawn(program, env, log_);
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        symbols_ = xcb_key_symbols_alloc(connection_);
        xcb_damage_query_version_reply_t* version = xcb_damage_query_version_reply(
            connection_, xcb_damage_query_version(connection_, 1, 1), nullptr);
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(connection_, &xcb_damage_id);
        if (version == nullptr || damage == nullptr || !damage->present) {
            std::free(version);
            return;
        }
        std::free(version);
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_damage_create(connection_, xcb_generate_id(connection_), root_,
                          XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        xcb_flush(connection_);
        ok_ = true;
    }

    ~Session() {
        if (symbols_ != nullptr) {
            xcb_key_symbols_free(symbols_);
        }
        if (connection_ != nullptr) {
            xcb_disconnect(connection_);
        }
        stop(app_);
        stop(tray_);
        stop(xvfb_);
        std::error_code ignored;
        std::filesystem::remove_all(home_, ignored);
    }

    // Presses the hot key until the overlay shows, then closes it: the program is up, its hot
    // key registered and its first overlay behind it.
    bool warmUp() {
        if (!ok_) {
            return false;
        }
        for (int attempt = 0; attempt < 60; ++attempt) {
            if (openOverlay(std::chrono::milliseconds(1000))) {
                return closeOverlay();
            }
        }
        std::fprintf(stderr, "[HotkeyOverlayBench] no overlay on %s; its stderr:\n%s\n",
                     display_.c_str(), programLog().c_str());
        return false;
    }

    // Presses the hot key and waits until damage has covered the whole screen; the seconds from
    // the press, or nothing after the time-out.
    std::optional<double>
    openOverlay(std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        drain();
        coverage_.reset();
        overlay_ = 0;
        const Clock::time_point start = Clock::now();
        press({keyControl, keyAlt, keyA});
        const Clock::time_point deadline = start + timeout;
        while (Clock::now() < deadline) {
            xcb_generic_event_t* event = nextEvent(deadline);
            if (event == nullptr) {
                continue;
            }
            const uint8_t type = event->response_type & 0x7f;
            if (type == damageEvent_) {
                coverage_.add(reinterpret_cast<xcb_damage_notify_event_t*>(event)->area);
            } else if (type == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (map->override_redirect) {
                    overlay_ = map->window;
                }
            }
            std::free(event);
            if (coverage_.complete() && overlay_ != 0) {
                return std::chrono::duration<double>(Clock::now() - start).count();
            }
        }
        return std::nullopt;
    }

    // Presses Escape and waits until the overlay is unmapped and the screen has settled.
    bool closeOverlay() {
        press({keyEscape});
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
        bool unmapped = false;
        while (!unmapped && Clock::now() < deadline) {
            xcb_generic_event_t* event = nextEvent(deadline);
            if (event == nullptr) {
                continue;
            }
            const uint8_t type = event->response_type & 0x7f;
            if ((type == XCB_UNMAP_NOTIFY &&
                 reinterpret_cast<xcb_unmap_notify_event_t*>(event)->window == overlay_) ||
                (type == XCB_DESTROY_NOTIFY &&
                 reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window == overlay_)) {
                unmapped = true;
            }
            std::free(event);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        drain();
        return unmapped;
    }

    std::string programLog() const {
        std::ifstream in(log_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    void press(const std::vector<xcb_keysym_t>& keys) {
        std::vector<xcb_keycode_t> codes;
        for (const xcb_keysym_t key : keys) {
            xcb_keycode_t* code = xcb_key_symbols_get_keycode(symbols_, key);
            codes.push_back(code != nullptr ? code[0] : 0);
            std::free(code);
        }
        for (const xcb_keycode_t code : codes) {
            xcb_test_fake_input(connection_, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                                0);
        }
        for (auto it = codes.rbegin(); it != codes.rend(); ++it) {
            xcb_test_fake_input(connection_, XCB_KEY_RELEASE, *it, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                                0);
        }
        xcb_flush(connection_);
    }

    xcb_generic_event_t* nextEvent(Clock::time_point deadline) {
        while (Clock::now() < deadline) {
            if (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                return event;
            }
            if (xcb_connection_has_error(connection_)) {
                return nullptr;
            }
            // Sleep in the connection's socket until something arrives.
            fd_set read;
            FD_ZERO(&read);
            const int fd = xcb_get_file_descriptor(connection_);
            FD_SET(fd, &read);
            timeval wait{0, 2000};
            select(fd + 1, &read, nullptr, nullptr, &wait);
        }
        return nullptr;
    }

    void drain() {
        xcb_aux_sync();
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            std::free(event);
        }
    }

    void xcb_aux_sync() {
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

    pid_t xvfb_ = -1;
    pid_t tray_ = -1;
    pid_t app_ = -1;
    std::string display_;
    std::filesystem::path home_;
    std::string log_;
    xcb_connection_t* connection_ = nullptr;
    xcb_key_symbols_t* symbols_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_window_t overlay_ = 0;
    uint8_t damageEvent_ = 0;
    Coverage coverage_;
    bool ok_ = false;
};

std::string lumadexProgram() {
    if (const char* other = std::getenv("LUMADEX_BENCH_PROGRAM")) {
        return other;
    }
    return LUMADEX_PROGRAM;
}

// One session per measured program, started on first use and kept for every repetition.
Session* session(const std::string& name) {
    static std::map<std::string, std::unique_ptr<Session>> sessions;
    auto& slot = sessions[name];
    if (!slot) {
        if (name == "lumadex") {
            slot = std::make_unique<Session>(std::vector<std::string>{lumadexProgram()}, true);
        } else {
            std::vector<std::string> floor{LUMADEX_OVERLAY_FLOOR};
            if (name == "reused") {
                floor.emplace_back("--reuse");
            }
            slot = std::make_unique<Session>(floor, false);
        }
        if (!slot->warmUp()) {
            slot.reset();
        }
    }
    return slot.get();
}

void measure(benchmark::State& state, const std::string& name) {
    Session* s = session(name);
    if (s == nullptr) {
        state.SkipWithError("the program did not show its overlay");
        return;
    }
    for (auto _ : state) {
        const std::optional<double> seconds = s->openOverlay();
        if (!seconds) {
            state.SkipWithError("no painted overlay within 10 s");
            return;
        }
        state.SetIterationTime(*seconds);
        if (!s->closeOverlay()) {
            state.SkipWithError("the overlay did not close on Escape");
            return;
        }
    }
}

void BM_RequestToPaintedOverlay(benchmark::State& state) {
    measure(state, "lumadex");
}
BENCHMARK(BM_RequestToPaintedOverlay)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(25)
    ->ReportAggregatesOnly(true);

void BM_BareQtOverlayFloor(benchmark::State& state) {
    measure(state, state.range(0) != 0 ? "reused" : "fresh");
}
BENCHMARK(BM_BareQtOverlayFloor)
    ->ArgName("reused")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(25)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
