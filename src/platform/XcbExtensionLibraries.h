#pragma once

#include <xcb/composite.h>
#include <xcb/xtest.h>

namespace lumadex {

// The XCB libraries of the Composite and XTest extensions, opened on first use rather than
// linked: only a window capture needs Composite and only a scrolling capture XTest, so the
// resident tray does not map them at start. Each call opens its library once; the library stays
// loaded until the process ends. Null when the library cannot be opened (the capture then does
// without the extension).
struct XcbComposite {
    xcb_extension_t* id = nullptr;
    decltype(&xcb_composite_query_version) queryVersion = nullptr;
    decltype(&xcb_composite_query_version_reply) queryVersionReply = nullptr;
    decltype(&xcb_composite_redirect_window) redirectWindow = nullptr;
    decltype(&xcb_composite_name_window_pixmap_checked) nameWindowPixmapChecked = nullptr;
    decltype(&xcb_composite_unredirect_window) unredirectWindow = nullptr;

    static const XcbComposite* open();
};

struct XcbTest {
    xcb_extension_t* id = nullptr;
    decltype(&xcb_test_fake_input) fakeInput = nullptr;

    static const XcbTest* open();
};

} // namespace lumadex
