#include "platform/XcbExtensionLibraries.h"

#include <QLibrary>
#include <optional>

namespace lumadex {

namespace {

// Opens the library for good (never unloaded); false when it cannot be opened.
bool load(QLibrary& library) {
    library.setLoadHints(QLibrary::PreventUnloadHint);
    return library.load();
}

// Stores the address of `symbol` in `target`; false when the library lacks it.
template <typename Pointer> bool resolve(QLibrary& library, const char* symbol, Pointer& target) {
    target = reinterpret_cast<Pointer>(library.resolve(symbol));
    return target != nullptr;
}

} // namespace

const XcbComposite* XcbComposite::open() {
    static const std::optional<XcbComposite> functions = []() -> std::optional<XcbComposite> {
        QLibrary library(QStringLiteral("xcb-composite"), 0);
        XcbComposite f;
        if (!load(library) || !resolve(library, "xcb_composite_id", f.id) ||
            !resolve(library, "xcb_composite_query_version", f.queryVersion) ||
            !resolve(library, "xcb_composite_query_version_reply", f.queryVersionReply) ||
            !resolve(library, "xcb_composite_redirect_window", f.redirectWindow) ||
            !resolve(library, "xcb_composite_name_window_pixmap_checked",
                     f.nameWindowPixmapChecked) ||
            !resolve(library, "xcb_composite_unredirect_window", f.unredirectWindow)) {
            return std::nullopt;
        }
        return f;
    }();
    return functions ? &*functions : nullptr;
}

const XcbTest* XcbTest::open() {
    static const std::optional<XcbTest> functions = []() -> std::optional<XcbTest> {
        QLibrary library(QStringLiteral("xcb-xtest"), 0);
        XcbTest f;
        if (!load(library) || !resolve(library, "xcb_test_id", f.id) ||
            !resolve(library, "xcb_test_fake_input", f.fakeInput)) {
            return std::nullopt;
        }
        return f;
    }();
    return functions ? &*functions : nullptr;
}

} // namespace lumadex
