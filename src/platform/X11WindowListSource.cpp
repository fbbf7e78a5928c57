#include "platform/X11WindowListSource.h"

#include "platform/X11Connection.h"
#include "platform/XcbReply.h"

#include <QFile>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <xcb/xcb.h>

namespace lumadex {

namespace {

using PropertyReply = XcbReply<xcb_get_property_reply_t>;

xcb_get_property_cookie_t askProperty(xcb_connection_t* c, xcb_window_t window, uint32_t atom,
                                      uint32_t type = XCB_GET_PROPERTY_TYPE_ANY,
                                      uint32_t longs = 4096) {
    return xcb_get_property(c, 0, window, atom, type, 0, longs);
}

PropertyReply property(xcb_connection_t* c, xcb_get_property_cookie_t cookie) {
    PropertyReply reply(xcb_get_property_reply(c, cookie, nullptr));
    if (reply && reply->type == XCB_ATOM_NONE) {
        reply.reset();
    }
    return reply;
}

std::vector<uint32_t> cardinals(const PropertyReply& reply) {
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<uint32_t>(data, data + xcb_get_property_value_length(reply.get()) / 4);
}

QByteArray bytes(const PropertyReply& reply) {
    if (!reply || reply->format != 8) {
        return {};
    }
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

bool contains(const std::vector<uint32_t>& atoms, uint32_t atom) {
    return atom != XCB_ATOM_NONE && std::ranges::find(atoms, atom) != atoms.end();
}

} // namespace

X11WindowListSource::X11WindowListSource(std::shared_ptr<X11Connection> connection)
    : connection_(std::move(connection)) {}

bool X11WindowListSource::hasWindowManagerList() {
    return stackingList().has_value();
}

std::optional<std::vector<uint32_t>> X11WindowListSource::stackingList() {
    xcb_connection_t* c = connection_->get();
    const uint32_t check = connection_->atom("_NET_SUPPORTING_WM_CHECK");
    const std::vector<uint32_t> checkWindow =
        cardinals(property(c, askProperty(c, connection_->root(), check, XCB_ATOM_WINDOW, 1)));
    if (checkWindow.empty()) {
        return std::nullopt;
    }
    // A stale check window left by a window manager that has gone does not point at itself.
    const std::vector<uint32_t> self =
        cardinals(property(c, askProperty(c, checkWindow[0], check, XCB_ATOM_WINDOW, 1)));
    if (self.empty() || self[0] != checkWindow[0]) {
        return std::nullopt;
    }
    PropertyReply list =
        property(c, askProperty(c, connection_->root(),
                                connection_->atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW));
    if (!list) {
        return std::nullopt;
    }
    return cardinals(list);
}

std::optional<std::vector<WindowListEntry>> X11WindowListSource::onScreenWindows() {
    std::vector<WindowListEntry> result;
    // Both lists run bottom to top; the result is front-most first.
    if (std::optional<std::vector<uint32_t>> clients = stackingList()) {
        for (auto it = clients->rbegin(); it != clients->rend(); ++it) {
            if (std::optional<WindowListEntry> entry = managedEntry(*it)) {
                result.push_back(std::move(*entry));
            }
        }
        return result;
    }
    xcb_connection_t* c = connection_->get();
    XcbReply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(c, xcb_query_tree(c, connection_->root()), nullptr));
    if (!tree) {
        return std::nullopt;
    }
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = xcb_query_tree_children_length(tree.get()) - 1; i >= 0; --i) {
        if (std::optional<WindowListEntry> entry = unmanagedEntry(children[i])) {
            result.push_back(std::move(*entry));
        }
    }
    return result;
}

// Names, owner, process and layer of a client window. Returns with layer unset for a desktop
// background, which never enters the list.
void X11WindowListSource::describe(uint32_t client, WindowListEntry& entry) {
    xcb_connection_t* c = connection_->get();
    const uint32_t utf8 = connection_->atom("UTF8_STRING");
    auto netName = askProperty(c, client, connection_->atom("_NET_WM_NAME"), utf8);
    auto wmName = askProperty(c, client, XCB_ATOM_WM_NAME);
    auto wmClass = askProperty(c, client, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
    auto pid = askProperty(c, client, connection_->atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 1);
    auto type = askProperty(c, client, connection_->atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM);
    auto state = askProperty(c, client, connection_->atom("_NET_WM_STATE"), XCB_ATOM_ATOM);

    if (QByteArray name = bytes(property(c, netName)); !name.isEmpty()) {
        entry.windowName = QString::fromUtf8(name);
    } else if (PropertyReply reply = property(c, wmName); reply && reply->format == 8) {
        const QByteArray text = bytes(reply);
        entry.windowName =
            reply->type == utf8 ? QString::fromUtf8(text) : QString::fromLatin1(text);
    }

    const QList<QByteArray> classParts = bytes(property(c, wmClass)).split('\0');
    const std::vector<uint32_t> pidValue = cardinals(property(c, pid));
    if (!pidValue.empty()) {
        entry.processID = pidValue[0];
    }
    if (entry.processID && *entry.processID == getpid()) {
        entry.ownerName = QStringLiteral("Lumadex");
    } else if (classParts.size() >= 2 && !classParts[1].isEmpty()) {
        entry.ownerName = QString::fromLocal8Bit(classParts[1]);
    } else if (!classParts.isEmpty() && !classParts[0].isEmpty()) {
        entry.ownerName = QString::fromLocal8Bit(classParts[0]);
    } else if (entry.processID) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(*entry.processID));
        if (comm.open(QIODevice::ReadOnly)) {
            const QByteArray name = comm.readAll().trimmed();
            if (!name.isEmpty()) {
                entry.ownerName = QString::fromLocal8Bit(name);
            }
        }
    }

    const std::vector<uint32_t> types = cardinals(property(c, type));
    const std::vector<uint32_t> states = cardinals(property(c, state));
    const auto isType = [&](const char* name) { return contains(types, connection_->atom(name)); };
    if (isType("_NET_WM_WINDOW_TYPE_DESKTOP")) {
        entry.layer.reset();
        return;
    }
    if (contains(states, connection_->atom("_NET_WM_STATE_HIDDEN"))) {
        entry.isOnScreen = false;
    }
    if (entry.layer && *entry.layer != WindowLayer::normal) {
        return; // override-redirect windows keep their popup layer
    }
    int layer = WindowLayer::normal;
    if (isType("_NET_WM_WINDOW_TYPE_DOCK")) {
        layer = WindowLayer::dock;
    } else if (isType("_NET_WM_WINDOW_TYPE_DROPDOWN_MENU") ||
               isType("_NET_WM_WINDOW_TYPE_POPUP_MENU") || isType("_NET_WM_WINDOW_TYPE_MENU") ||
               isType("_NET_WM_WINDOW_TYPE_TOOLTIP") ||
               isType("_NET_WM_WINDOW_TYPE_NOTIFICATION") || isType("_NET_WM_WINDOW_TYPE_COMBO") ||
               isType("_NET_WM_WINDOW_TYPE_DND")) {
        layer = WindowLayer::popup;
    } else if (isType("_NET_WM_WINDOW_TYPE_TOOLBAR") || isType("_NET_WM_WINDOW_TYPE_UTILITY") ||
               isType("_NET_WM_WINDOW_TYPE_SPLASH") ||
               contains(states, connection_->atom("_NET_WM_STATE_ABOVE"))) {
        layer = WindowLayer::floating;
    } else if (contains(states, connection_->atom("_NET_WM_STATE_BELOW"))) {
        layer = WindowLayer::below;
    }
    entry.layer = layer;
}

std::optional<WindowListEntry> X11WindowListSource::managedEntry(uint32_t client) {
    xcb_connection_t* c = connection_->get();
    auto attributesCookie = xcb_get_window_attributes(c, client);
    auto geometryCookie = xcb_get_geometry(c, client);
    auto positionCookie = xcb_translate_coordinates(c, client, connection_->root(), 0, 0);
    auto extentsCookie =
        askProperty(c, client, connection_->atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 4);
    XcbReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, attributesCookie, nullptr));
    XcbReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, geometryCookie, nullptr));
    XcbReply<xcb_translate_coordinates_reply_t> position(
        xcb_translate_coordinates_reply(c, positionCookie, nullptr));
    const std::vector<uint32_t> extents = cardinals(property(c, extentsCookie));
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) {
        return std::nullopt; // gone meanwhile, or on another desktop
    }
    WindowListEntry entry;
    entry.windowNumber = client;
    entry.isOnScreen = true;
    if (geometry && position) {
        QRect bounds(position->dst_x, position->dst_y, geometry->width, geometry->height);
        if (extents.size() == 4) {
            bounds.adjust(-static_cast<int>(extents[0]), -static_cast<int>(extents[2]),
                          static_cast<int>(extents[1]), static_cast<int>(extents[3]));
        }
        entry.bounds = bounds;
    }
    entry.layer = WindowLayer::normal;
    describe(client, entry);
    if (!entry.layer || entry.isOnScreen == false) {
        return std::nullopt;
    }
    return entry;
}

// The client inside a top-level window: the window itself or the first descendant that carries
// WM_STATE (a window manager without EWMH still reparents into frames).
uint32_t X11WindowListSource::findClient(uint32_t window, int depth) {
    xcb_connection_t* c = connection_->get();
    if (property(c, askProperty(c, window, connection_->atom("WM_STATE"), XCB_GET_PROPERTY_TYPE_ANY,
                                1))) {
        return window;
    }
    if (depth == 0) {
        return XCB_WINDOW_NONE;
    }
    XcbReply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
    if (!tree) {
        return XCB_WINDOW_NONE;
    }
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        if (uint32_t client = findClient(children[i], depth - 1); client != XCB_WINDOW_NONE) {
            return client;
        }
    }
    return XCB_WINDOW_NONE;
}

std::optional<WindowListEntry> X11WindowListSource::unmanagedEntry(uint32_t topLevel) {
    xcb_connection_t* c = connection_->get();
    auto attributesCookie = xcb_get_window_attributes(c, topLevel);
    auto geometryCookie = xcb_get_geometry(c, topLevel);
    XcbReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, attributesCookie, nullptr));
    XcbReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, geometryCookie, nullptr));
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE ||
        attributes->_class == XCB_WINDOW_CLASS_INPUT_ONLY) {
        return std::nullopt;
    }
    uint32_t client = findClient(topLevel, 2);
    if (client == XCB_WINDOW_NONE) {
        client = topLevel;
    }
    WindowListEntry entry;
    entry.windowNumber = client;
    entry.isOnScreen = true;
    if (geometry) {
        const int border = geometry->border_width;
        entry.bounds = QRect(geometry->x, geometry->y, geometry->width + 2 * border,
                             geometry->height + 2 * border);
    }
    // Menus and tooltips bypass the window manager; they are never application windows.
    entry.layer = attributes->override_redirect ? WindowLayer::popup : WindowLayer::normal;
    describe(client, entry);
    if (!entry.layer || entry.isOnScreen == false) {
        return std::nullopt;
    }
    return entry;
}

} // namespace lumadex
