// Times a program from its start to its icon in trayer's panel, without polling: the watcher
// asks the X server for structure events on the panel and every window inside it, starts the
// program, and stops the clock at the event that puts a window of the program (its WM_CLASS
// instance name) inside the panel. scripts/measure-startup runs it.
//
//   bench_tray_watch <instance name> <program> [arguments...]
//
// Prints "<pid> <milliseconds>" once the icon is in the panel, then stays the program's parent
// until it ends, and exits with its status. Exits with 1 if the program ends before its icon.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <set>
#include <string>
#include <string_view>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

template <typename Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> ReplyPointer<Reply> owned(Reply* reply) {
    return ReplyPointer<Reply>(reply, &std::free);
}

// WM_CLASS holds "instance\0class\0"; an absent property gives empty names.
std::pair<std::string, std::string> windowClass(xcb_connection_t* connection, xcb_window_t window) {
    auto reply = owned(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256),
        nullptr));
    if (!reply) {
        return {};
    }
    const std::string_view value(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                 xcb_get_property_value_length(reply.get()));
    const size_t split = value.find('\0');
    if (split == std::string_view::npos) {
        return {std::string(value), {}};
    }
    std::string_view rest = value.substr(split + 1);
    rest = rest.substr(0, rest.find('\0'));
    return {std::string(value.substr(0, split)), std::string(rest)};
}

std::vector<xcb_window_t> children(xcb_connection_t* connection, xcb_window_t window) {
    auto reply =
        owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    if (!reply) {
        return {};
    }
    const xcb_window_t* first = xcb_query_tree_children(reply.get());
    return {first, first + xcb_query_tree_children_length(reply.get())};
}

std::optional<xcb_window_t> findPanel(xcb_connection_t* connection, xcb_window_t window,
                                      int depth) {
    if (windowClass(connection, window) == std::pair<std::string, std::string>{"panel", "trayer"}) {
        return window;
    }
    if (depth == 0) {
        return std::nullopt;
    }
    for (const xcb_window_t child : children(connection, window)) {
        if (auto panel = findPanel(connection, child, depth - 1)) {
            return panel;
        }
    }
    return std::nullopt;
}

// The panel and every window inside it, each selected for structure changes of its children:
// the tray host reparents an icon into a socket window it creates inside the panel.
class PanelWatch {
public:
    PanelWatch(xcb_connection_t* connection, std::string instance)
        : connection_(connection), instance_(std::move(instance)) {}

    // Selects events on the window and everything below it; true when one of the program's
    // windows is already there (it arrived before the selection took effect).
    bool watch(xcb_window_t window) {
        if (!watched_.insert(window).second) {
            return false;
        }
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &mask);
        bool found = false;
        for (const xcb_window_t child : children(connection_, window)) {
            found = isProgramWindow(child) || watch(child) || found;
        }
        return found;
    }

    // True when the event puts one of the program's windows inside the panel.
    bool embeds(const xcb_generic_event_t* event) {
        switch (event->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(event);
            return watched_.contains(created->parent) &&
                   (isProgramWindow(created->window) || watch(created->window));
        }
        case XCB_REPARENT_NOTIFY: {
            const auto* moved = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
            return watched_.contains(moved->parent) &&
                   (isProgramWindow(moved->window) || watch(moved->window));
        }
        default:
            return false;
        }
    }

private:
    bool isProgramWindow(xcb_window_t window) {
        return windowClass(connection_, window).first == instance_;
    }

    xcb_connection_t* connection_;
    std::string instance_;
    std::set<xcb_window_t> watched_;
};

pid_t start(char** argv) {
    const pid_t child = fork();
    if (child == 0) {
        // The program's output would hold the caller's pipe open after the watcher ends.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execv(argv[0], argv);
        _exit(127);
    }
    return child;
}

int exitStatus(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_tray_watch <instance name> <program> [arguments...]\n");
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "[TrayEmbedWatch] cannot open the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::optional<xcb_window_t> panel = findPanel(connection, root, 3);
    if (!panel) {
        std::fprintf(stderr, "[TrayEmbedWatch] no trayer panel on the display\n");
        return 2;
    }
    PanelWatch watch(connection, argv[1]);
    watch.watch(*panel);
    xcb_flush(connection);

    const Clock::time_point started = Clock::now();
    const pid_t program = start(argv + 2);
    const int programEnded = static_cast<int>(syscall(SYS_pidfd_open, program, 0));
    if (program < 0 || programEnded < 0) {
        std::fprintf(stderr, "[TrayEmbedWatch] cannot start %s\n", argv[2]);
        return 2;
    }

    bool embedded = false;
    while (!embedded) {
        while (auto event = owned(xcb_poll_for_event(connection))) {
            if (watch.embeds(event.get())) {
                embedded = true;
                break;
            }
        }
        xcb_flush(connection);
        if (embedded) {
            break;
        }
        if (xcb_connection_has_error(connection)) {
            std::fprintf(stderr, "[TrayEmbedWatch] lost the display\n");
            return 2;
        }
        pollfd waits[] = {{xcb_get_file_descriptor(connection), POLLIN, 0},
                          {programEnded, POLLIN, 0}};
        if (poll(waits, 2, -1) < 0 && errno != EINTR) {
            return 2;
        }
        if ((waits[1].revents & POLLIN) != 0) {
            std::fprintf(stderr, "[TrayEmbedWatch] %s exited before its icon showed\n", argv[2]);
            int status = 0;
            waitpid(program, &status, 0);
            return 1;
        }
    }
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started);
    std::printf("%d %.1f\n", program, static_cast<double>(elapsed.count()) / 1000.0);
    std::fflush(stdout);
    xcb_disconnect(connection);

    int status = 0;
    while (waitpid(program, &status, 0) < 0 && errno == EINTR) {
    }
    return exitStatus(status);
}
