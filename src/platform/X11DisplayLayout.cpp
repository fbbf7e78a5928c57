#include "platform/X11DisplayLayout.h"

#include "platform/X11Connection.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <xcb/randr.h>
#include <xcb/xcb.h>

namespace lumadex {

const ScreenDisplay* mainDisplay(const std::vector<ScreenDisplay>& displays) {
    for (const ScreenDisplay& display : displays) {
        if (display.isPrimary) {
            return &display;
        }
    }
    return displays.empty() ? nullptr : &displays.front();
}

X11DisplayLayout::X11DisplayLayout(std::shared_ptr<X11Connection> connection, ToolkitLookup lookup,
                                   double fallbackScale)
    : connection_(std::move(connection)), lookup_(std::move(lookup)),
      fallbackScale_(fallbackScale) {}

X11DisplayLayout::ToolkitLookup X11DisplayLayout::qtScreenLookup() {
    return [](const QString& name) -> std::optional<ToolkitScreen> {
        if (qGuiApp == nullptr) {
            return std::nullopt;
        }
        for (QScreen* screen : QGuiApplication::screens()) {
            if (screen->name() == name) {
                return ToolkitScreen{screen->devicePixelRatio(), QRectF(screen->geometry())};
            }
        }
        // Qt names the single screen of a server without RandR monitors after the display.
        if (QGuiApplication::screens().size() == 1) {
            QScreen* only = QGuiApplication::primaryScreen();
            return ToolkitScreen{only->devicePixelRatio(), std::nullopt};
        }
        return std::nullopt;
    };
}

ScreenDisplay X11DisplayLayout::makeDisplay(uint32_t id, const QString& name, const QRect& pixels,
                                            bool primary) const {
    ScreenDisplay display;
    display.displayID = id;
    display.name = name;
    display.pixelBounds = pixels;
    display.isPrimary = primary;
    display.scale = fallbackScale_;
    std::optional<ToolkitScreen> toolkit = lookup_ ? lookup_(name) : std::nullopt;
    if (toolkit && toolkit->scale > 0) {
        display.scale = toolkit->scale;
    }
    if (toolkit && toolkit->bounds) {
        display.bounds = *toolkit->bounds;
    } else {
        display.bounds = QRectF(pixels.x(), pixels.y(), pixels.width() / display.scale,
                                pixels.height() / display.scale);
    }
    return display;
}

std::vector<ScreenDisplay> X11DisplayLayout::displays() const {
    std::vector<ScreenDisplay> result;
    xcb_connection_t* c = connection_->get();
    if (connection_->hasRandr()) {
        xcb_randr_get_monitors_reply_t* reply = xcb_randr_get_monitors_reply(
            c, xcb_randr_get_monitors(c, connection_->root(), 1), nullptr);
        if (reply != nullptr) {
            for (xcb_randr_monitor_info_iterator_t it =
                     xcb_randr_get_monitors_monitors_iterator(reply);
                 it.rem > 0; xcb_randr_monitor_info_next(&it)) {
                const xcb_randr_monitor_info_t* m = it.data;
                result.push_back(makeDisplay(m->name, connection_->atomName(m->name),
                                             QRect(m->x, m->y, m->width, m->height),
                                             m->primary != 0));
            }
            std::free(reply);
        }
    }
    // A connection that failed knows no root window: then there is no display to offer.
    if (result.empty() && connection_->rootWidth() > 0 && connection_->rootHeight() > 0) {
        result.push_back(
            makeDisplay(0, QStringLiteral("screen"),
                        QRect(0, 0, connection_->rootWidth(), connection_->rootHeight()), true));
    }
    return result;
}

} // namespace lumadex
