#include "platform/X11Connection.h"

#include "platform/XcbExtensionLibraries.h"
#include "platform/XcbReply.h"

#include <cstdio>
#include <cstdlib>
#include <xcb/randr.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

namespace lumadex {

namespace {

QByteArray shownName(const QByteArray& displayName) {
    if (!displayName.isEmpty()) {
        return displayName;
    }
    const char* display = std::getenv("DISPLAY");
    return display != nullptr ? QByteArray(display) : QByteArray();
}

} // namespace

std::shared_ptr<X11Connection> X11Connection::open(const QByteArray& displayName) {
    std::shared_ptr<X11Connection> connection = openOnFirstUse(displayName);
    if (xcb_connection_has_error(connection->get())) {
        return nullptr; // said by connect()
    }
    return connection;
}

std::shared_ptr<X11Connection> X11Connection::openOnFirstUse(const QByteArray& displayName) {
    return std::shared_ptr<X11Connection>(new X11Connection(displayName));
}

X11Connection::X11Connection(QByteArray displayName) : displayName_(std::move(displayName)) {}

X11Connection::~X11Connection() {
    if (state_.connection != nullptr) {
        xcb_disconnect(state_.connection);
    }
}

const X11Connection::State& X11Connection::connected() const {
    std::call_once(connectOnce_, [this] { connect(); });
    return state_;
}

void X11Connection::connect() const {
    int screenNumber = 0;
    state_.connection =
        xcb_connect(displayName_.isEmpty() ? nullptr : displayName_.constData(), &screenNumber);
    if (xcb_connection_has_error(state_.connection)) {
        // xcb keeps a connection object in its error state: requests on it fail at once.
        std::fprintf(stderr, "[X11Connection] cannot connect to display \"%s\"\n",
                     shownName(displayName_).constData());
        return;
    }
    readSetup(screenNumber);
}

void X11Connection::readSetup(int screenNumber) const {
    xcb_connection_t* connection = state_.connection;
    const xcb_setup_t* setup = xcb_get_setup(connection);
    state_.lsbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
    for (int i = 0; i < screenNumber && it.rem > 0; ++i) {
        xcb_screen_next(&it);
    }
    state_.root = it.data->root;
    state_.rootWidth = it.data->width_in_pixels;
    state_.rootHeight = it.data->height_in_pixels;
    state_.rootDepth = it.data->root_depth;

    // Ask for both extensions at once; each answer is one reply.
    xcb_prefetch_extension_data(connection, &xcb_shm_id);
    xcb_prefetch_extension_data(connection, &xcb_randr_id);
    const auto present = [connection](xcb_extension_t* ext) {
        const xcb_query_extension_reply_t* data = xcb_get_extension_data(connection, ext);
        return data != nullptr && data->present;
    };
    if (present(&xcb_shm_id)) {
        XcbReply<xcb_shm_query_version_reply_t> version(
            xcb_shm_query_version_reply(connection, xcb_shm_query_version(connection), nullptr));
        state_.hasShm = version != nullptr;
    }
    if (present(&xcb_randr_id)) {
        XcbReply<xcb_randr_query_version_reply_t> version(xcb_randr_query_version_reply(
            connection, xcb_randr_query_version(connection, 1, 5), nullptr));
        state_.hasRandr =
            version != nullptr && (version->major_version > 1 || version->minor_version >= 5);
    }
}

bool X11Connection::hasComposite() const {
    std::call_once(compositeAsked_, [this] {
        const XcbComposite* composite = XcbComposite::open();
        if (composite == nullptr) {
            return;
        }
        const xcb_query_extension_reply_t* data = xcb_get_extension_data(get(), composite->id);
        if (data == nullptr || !data->present) {
            return;
        }
        XcbReply<xcb_composite_query_version_reply_t> version(
            composite->queryVersionReply(get(), composite->queryVersion(get(), 0, 4), nullptr));
        hasComposite_ =
            version != nullptr && (version->major_version > 0 || version->minor_version >= 2);
    });
    return hasComposite_;
}

int X11Connection::bitsPerPixel(uint8_t depth) const {
    const xcb_setup_t* setup = xcb_get_setup(get());
    if (setup == nullptr) {
        return 0; // the connection failed
    }
    for (xcb_format_iterator_t it = xcb_setup_pixmap_formats_iterator(setup); it.rem > 0;
         xcb_format_next(&it)) {
        if (it.data->depth == depth) {
            return it.data->bits_per_pixel;
        }
    }
    return 0;
}

uint32_t X11Connection::atom(const std::string& name) const {
    std::lock_guard lock(atomsMutex_);
    if (auto found = atoms_.find(name); found != atoms_.end()) {
        return found->second;
    }
    XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        get(), xcb_intern_atom(get(), 0, static_cast<uint16_t>(name.size()), name.c_str()),
        nullptr));
    const uint32_t value = reply ? reply->atom : uint32_t{XCB_ATOM_NONE};
    atoms_[name] = value;
    return value;
}

QString X11Connection::atomName(uint32_t atom) const {
    XcbReply<xcb_get_atom_name_reply_t> reply(
        xcb_get_atom_name_reply(get(), xcb_get_atom_name(get(), atom), nullptr));
    if (!reply) {
        return {};
    }
    return QString::fromLatin1(xcb_get_atom_name_name(reply.get()),
                               xcb_get_atom_name_name_length(reply.get()));
}

} // namespace lumadex
