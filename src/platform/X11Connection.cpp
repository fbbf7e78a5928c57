#include "platform/X11Connection.h"

#include "platform/XcbExtensionLibraries.h"
#include "platform/XcbReply.h"

#include <cstdio>
#include <cstdlib>
#include <xcb/randr.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

namespace lumadex {

std::shared_ptr<X11Connection> X11Connection::open(const QByteArray& displayName) {
    int screenNumber = 0;
    xcb_connection_t* connection =
        xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "[X11Connection] cannot connect to display \"%s\"\n",
                     displayName.isEmpty() ? std::getenv("DISPLAY") ? std::getenv("DISPLAY") : ""
                                           : displayName.constData());
        xcb_disconnect(connection);
        return nullptr;
    }
    return std::shared_ptr<X11Connection>(new X11Connection(connection, screenNumber));
}

X11Connection::X11Connection(xcb_connection_t* connection, int screenNumber)
    : connection_(connection) {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    lsbFirst_ = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
    for (int i = 0; i < screenNumber && it.rem > 0; ++i) {
        xcb_screen_next(&it);
    }
    root_ = it.data->root;
    rootWidth_ = it.data->width_in_pixels;
    rootHeight_ = it.data->height_in_pixels;
    rootDepth_ = it.data->root_depth;

    // Ask for both extensions at once; each answer is one reply.
    xcb_prefetch_extension_data(connection_, &xcb_shm_id);
    xcb_prefetch_extension_data(connection_, &xcb_randr_id);
    const auto present = [this](xcb_extension_t* ext) {
        const xcb_query_extension_reply_t* data = xcb_get_extension_data(connection_, ext);
        return data != nullptr && data->present;
    };
    if (present(&xcb_shm_id)) {
        XcbReply<xcb_shm_query_version_reply_t> version(
            xcb_shm_query_version_reply(connection_, xcb_shm_query_version(connection_), nullptr));
        hasShm_ = version != nullptr;
    }
    if (present(&xcb_randr_id)) {
        XcbReply<xcb_randr_query_version_reply_t> version(xcb_randr_query_version_reply(
            connection_, xcb_randr_query_version(connection_, 1, 5), nullptr));
        hasRandr_ =
            version != nullptr && (version->major_version > 1 || version->minor_version >= 5);
    }
}

X11Connection::~X11Connection() {
    xcb_disconnect(connection_);
}

bool X11Connection::hasComposite() const {
    std::call_once(compositeAsked_, [this] {
        const XcbComposite* composite = XcbComposite::open();
        if (composite == nullptr) {
            return;
        }
        const xcb_query_extension_reply_t* data =
            xcb_get_extension_data(connection_, composite->id);
        if (data == nullptr || !data->present) {
            return;
        }
        XcbReply<xcb_composite_query_version_reply_t> version(composite->queryVersionReply(
            connection_, composite->queryVersion(connection_, 0, 4), nullptr));
        hasComposite_ =
            version != nullptr && (version->major_version > 0 || version->minor_version >= 2);
    });
    return hasComposite_;
}

int X11Connection::bitsPerPixel(uint8_t depth) const {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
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
        connection_,
        xcb_intern_atom(connection_, 0, static_cast<uint16_t>(name.size()), name.c_str()),
        nullptr));
    const uint32_t value = reply ? reply->atom : uint32_t{XCB_ATOM_NONE};
    atoms_[name] = value;
    return value;
}

QString X11Connection::atomName(uint32_t atom) const {
    XcbReply<xcb_get_atom_name_reply_t> reply(
        xcb_get_atom_name_reply(connection_, xcb_get_atom_name(connection_, atom), nullptr));
    if (!reply) {
        return {};
    }
    return QString::fromLatin1(xcb_get_atom_name_name(reply.get()),
                               xcb_get_atom_name_name_length(reply.get()));
}

} // namespace lumadex
