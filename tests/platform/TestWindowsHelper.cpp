// A client that maps coloured windows for the X11 tests and keeps them until its standard input
// closes. Each argument describes one window:
//   name:x,y,w,h:RRGGBB[:dock][:override][:ownedByParent]
// "ownedByParent" sets _NET_WM_PID to the parent's process id, as a window of the test program.
// Prints "name window-id" per window, then "ready" once all are mapped.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : 0;
    std::free(reply);
    return value;
}

struct WindowDescription {
    std::string name;
    int x, y, w, h;
    uint32_t colour;
    bool dock = false, override = false, ownedByParent = false;
};

WindowDescription parse(const std::string& text) {
    WindowDescription described{};
    char name[64] = {};
    char flags[128] = {};
    unsigned colour = 0;
    std::sscanf(text.c_str(), "%63[^:]:%d,%d,%d,%d:%6x%127s", name, &described.x, &described.y,
                &described.w, &described.h, &colour, flags);
    described.name = name;
    described.colour = colour;
    described.dock = std::strstr(flags, ":dock") != nullptr;
    described.override = std::strstr(flags, ":override") != nullptr;
    described.ownedByParent = std::strstr(flags, ":ownedByParent") != nullptr;
    return described;
}

} // namespace

int main(int argc, char** argv) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "[TestWindowsHelper] no display\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    std::vector<xcb_window_t> windows;
    for (int i = 1; i < argc; ++i) {
        const WindowDescription described = parse(argv[i]);
        const xcb_window_t window = xcb_generate_id(c);
        const uint32_t values[] = {described.colour, described.override ? 1u : 0u,
                                   XCB_EVENT_MASK_STRUCTURE_NOTIFY};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, described.x, described.y,
                          described.w, described.h, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, "_NET_WM_NAME"),
                            atom(c, "UTF8_STRING"), 8, described.name.size(),
                            described.name.data());
        const char wmClass[] = "lumadex-test-windows\0TestWindows";
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                            sizeof wmClass, wmClass);
        const uint32_t pid = described.ownedByParent ? getppid() : getpid();
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, "_NET_WM_PID"),
                            XCB_ATOM_CARDINAL, 32, 1, &pid);
        // WM_NORMAL_HINTS: user-specified position and size, so a window manager keeps them.
        uint32_t hints[18] = {};
        hints[0] = 1 | 2; // USPosition | USSize
        hints[1] = described.x;
        hints[2] = described.y;
        hints[3] = described.w;
        hints[4] = described.h;
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS,
                            XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
        if (described.dock) {
            const xcb_atom_t dock = atom(c, "_NET_WM_WINDOW_TYPE_DOCK");
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, "_NET_WM_WINDOW_TYPE"),
                                XCB_ATOM_ATOM, 32, 1, &dock);
        }
        xcb_map_window(c, window);
        windows.push_back(window);
        std::printf("%s %u\n", described.name.c_str(), window);
    }
    xcb_flush(c);
    // Wait until every window is mapped (a window manager maps them in its own time).
    std::size_t mapped = 0;
    while (mapped < windows.size()) {
        xcb_generic_event_t* event = xcb_wait_for_event(c);
        if (event == nullptr) {
            return 1;
        }
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            ++mapped;
        }
        std::free(event);
    }
    // Let a window manager finish placing and framing them, then settle with a round trip.
    usleep(200 * 1000);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    std::printf("ready\n");
    std::fflush(stdout);
    char buffer[64];
    while (read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
    }
    xcb_disconnect(c);
    return 0;
}
