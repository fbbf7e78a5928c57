#include "platform/X11SyntheticScrollService.h"

#include "platform/DisplayLayoutProtocol.h"
#include "platform/X11Connection.h"
#include "platform/XcbExtensionLibraries.h"
#include "platform/XcbReply.h"

#include <cmath>
#include <xcb/xcb.h>

namespace lumadex {

namespace {
constexpr uint8_t wheelDownButton = 5;
} // namespace

X11SyntheticScrollService::X11SyntheticScrollService(
    std::shared_ptr<X11Connection> connection, std::shared_ptr<const DisplayLayoutProtocol> layout)
    : connection_(std::move(connection)), layout_(std::move(layout)) {}

X11SyntheticScrollService::~X11SyntheticScrollService() {
    endScrolling();
}

bool X11SyntheticScrollService::isAvailable() {
    const XcbTest* test = XcbTest::open();
    if (test == nullptr) {
        return false;
    }
    const xcb_query_extension_reply_t* extension =
        xcb_get_extension_data(connection_->get(), test->id);
    return extension != nullptr && extension->present != 0;
}

QPoint X11SyntheticScrollService::rootPixel(const QPointF& point) const {
    const std::vector<ScreenDisplay> displays = layout_->displays();
    const ScreenDisplay* display = nullptr;
    for (const ScreenDisplay& candidate : displays) {
        const QRectF& b = candidate.bounds;
        if (point.x() >= b.left() && point.x() < b.right() && point.y() >= b.top() &&
            point.y() < b.bottom()) {
            display = &candidate;
            break;
        }
    }
    if (display == nullptr) {
        display = mainDisplay(displays);
    }
    if (display == nullptr) {
        return point.toPoint();
    }
    const QPointF offset = (point - display->bounds.topLeft()) * display->scale;
    return display->pixelBounds.topLeft() + QPoint(static_cast<int>(std::lround(offset.x())),
                                                   static_cast<int>(std::lround(offset.y())));
}

std::optional<QPoint> X11SyntheticScrollService::pointerPosition() const {
    xcb_connection_t* c = connection_->get();
    XcbReply<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(c, xcb_query_pointer(c, connection_->root()), nullptr));
    if (!reply) {
        return std::nullopt;
    }
    return QPoint(reply->root_x, reply->root_y);
}

void X11SyntheticScrollService::warpPointer(const QPoint& pixel) {
    xcb_warp_pointer(connection_->get(), XCB_NONE, connection_->root(), 0, 0, 0, 0,
                     static_cast<int16_t>(pixel.x()), static_cast<int16_t>(pixel.y()));
}

void X11SyntheticScrollService::scrollDown(const QPointF& point, int pixels) {
    if (!isAvailable()) {
        return;
    }
    if (!pointerBeforeRun_) {
        pointerBeforeRun_ = pointerPosition();
        estimator_.resetRemainder();
    }
    const int clicks = estimator_.clicksFor(pixels);
    xcb_connection_t* c = connection_->get();
    const auto fakeInput = XcbTest::open()->fakeInput;
    warpPointer(rootPixel(point));
    for (int i = 0; i < clicks; ++i) {
        fakeInput(c, XCB_BUTTON_PRESS, wheelDownButton, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        fakeInput(c, XCB_BUTTON_RELEASE, wheelDownButton, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    }
    xcb_flush(c);
}

void X11SyntheticScrollService::endScrolling() {
    if (!pointerBeforeRun_) {
        return;
    }
    warpPointer(*pointerBeforeRun_);
    xcb_flush(connection_->get());
    pointerBeforeRun_.reset();
}

} // namespace lumadex
