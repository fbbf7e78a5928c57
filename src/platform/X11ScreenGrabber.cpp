#include "platform/X11ScreenGrabber.h"

#include "platform/X11Connection.h"
#include "platform/XcbExtensionLibraries.h"
#include "platform/XcbReply.h"

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

namespace lumadex {

namespace {

// Copies 32-bit ZPixmap rows into a premultiplied ARGB image. Depth-24 pixels carry no alpha
// (the padding byte is undefined, and Qt's 32-bit formats all want it 0xff, RGB32 included), so
// they become opaque in the same pass; depth-32 pixels are already premultiplied ARGB, as X
// visuals with alpha are. The little-endian loop is a plain one the compiler vectorises: it
// costs what the copy costs.
void copyPixels(const uint8_t* source, int width, int height, uint8_t depth, bool littleEndian,
                QImage& target, const QPoint& at) {
    const std::size_t sourceStride = static_cast<std::size_t>(width) * 4;
    const uint32_t alphaMask = depth == 32 ? 0u : 0xff000000u;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = source + sourceStride * y;
        auto* out = reinterpret_cast<uint32_t*>(target.scanLine(at.y() + y)) + at.x();
        if (littleEndian && alphaMask == 0) {
            std::memcpy(out, row, sourceStride);
        } else if (littleEndian) {
            std::memcpy(out, row, sourceStride);
            for (int x = 0; x < width; ++x) {
                out[x] |= alphaMask;
            }
        } else {
            for (int x = 0; x < width; ++x) {
                uint32_t pixel;
                std::memcpy(&pixel, row + 4 * x, 4);
                out[x] = std::byteswap(pixel) | alphaMask;
            }
        }
    }
}

// `reuse` when it is free and fits, else a new image.
QImage imageToFill(QSize size, QImage reuse) {
    if (!reuse.isNull() && reuse.isDetached() && reuse.size() == size &&
        reuse.format() == QImage::Format_ARGB32_Premultiplied) {
        return reuse;
    }
    return QImage(size, QImage::Format_ARGB32_Premultiplied);
}

} // namespace

X11ScreenGrabber::X11ScreenGrabber(std::shared_ptr<X11Connection> connection,
                                   bool allowSharedMemory)
    : connection_(std::move(connection)), allowSharedMemory_(allowSharedMemory) {}

X11ScreenGrabber::~X11ScreenGrabber() {
    releaseSegment();
}

bool X11ScreenGrabber::usesSharedMemory() {
    if (!useSharedMemory_) {
        useSharedMemory_ = allowSharedMemory_ && connection_->hasSharedMemory();
    }
    return *useSharedMemory_;
}

bool X11ScreenGrabber::ensureSegment(std::size_t bytes) {
    if (shmAddress_ != nullptr && shmSize_ >= bytes) {
        return true;
    }
    releaseSegment();
    shmID_ = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (shmID_ < 0) {
        return false;
    }
    shmAddress_ = shmat(shmID_, nullptr, 0);
    // Marked for removal at once: the segment disappears when both sides have detached,
    // even if this process dies.
    shmctl(shmID_, IPC_RMID, nullptr);
    if (shmAddress_ == reinterpret_cast<void*>(-1)) {
        shmAddress_ = nullptr;
        shmID_ = -1;
        return false;
    }
    xcb_connection_t* c = connection_->get();
    shmSeg_ = xcb_generate_id(c);
    XcbReply<xcb_generic_error_t> error(
        xcb_request_check(c, xcb_shm_attach_checked(c, shmSeg_, static_cast<uint32_t>(shmID_), 0)));
    if (error) {
        shmdt(shmAddress_);
        shmAddress_ = nullptr;
        shmID_ = -1;
        return false;
    }
    shmSize_ = bytes;
    return true;
}

void X11ScreenGrabber::releaseSegment() {
    if (shmAddress_ == nullptr) {
        return;
    }
    xcb_shm_detach(connection_->get(), shmSeg_);
    xcb_flush(connection_->get());
    shmdt(shmAddress_);
    shmAddress_ = nullptr;
    shmID_ = -1;
    shmSize_ = 0;
}

std::expected<QImage, ScreenGrabError> X11ScreenGrabber::grabWithSharedMemory(const QRect& area,
                                                                              QImage reuse) {
    const std::size_t bytes = static_cast<std::size_t>(area.width()) * area.height() * 4;
    if (!ensureSegment(bytes)) {
        std::fprintf(stderr,
                     "[X11ScreenGrabber] shared memory unavailable, using plain requests\n");
        useSharedMemory_ = false;
        return grabWithRequest(connection_->root(), area, connection_->rootDepth(),
                               std::move(reuse));
    }
    xcb_connection_t* c = connection_->get();
    xcb_generic_error_t* rawError = nullptr;
    XcbReply<xcb_shm_get_image_reply_t> reply(xcb_shm_get_image_reply(
        c,
        xcb_shm_get_image(c, connection_->root(), static_cast<int16_t>(area.x()),
                          static_cast<int16_t>(area.y()), static_cast<uint16_t>(area.width()),
                          static_cast<uint16_t>(area.height()), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP,
                          shmSeg_, 0),
        &rawError));
    XcbReply<xcb_generic_error_t> error(rawError);
    if (!reply) {
        return std::unexpected(ScreenGrabError::serverRefused);
    }
    QImage image = imageToFill(area.size(), std::move(reuse));
    copyPixels(static_cast<const uint8_t*>(shmAddress_), area.width(), area.height(), reply->depth,
               connection_->imagesAreLittleEndian(), image, QPoint(0, 0));
    lastTransport_ = Transport::sharedMemory;
    return image;
}

std::expected<QImage, ScreenGrabError> X11ScreenGrabber::grabWithRequest(uint32_t drawable,
                                                                         const QRect& area,
                                                                         uint8_t depth,
                                                                         QImage reuse) {
    if (connection_->bitsPerPixel(depth) != 32) {
        return std::unexpected(ScreenGrabError::unsupportedFormat);
    }
    xcb_connection_t* c = connection_->get();
    xcb_generic_error_t* rawError = nullptr;
    XcbReply<xcb_get_image_reply_t> reply(xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, static_cast<int16_t>(area.x()),
                      static_cast<int16_t>(area.y()), static_cast<uint16_t>(area.width()),
                      static_cast<uint16_t>(area.height()), ~0u),
        &rawError));
    XcbReply<xcb_generic_error_t> error(rawError);
    if (!reply) {
        return std::unexpected(ScreenGrabError::serverRefused);
    }
    const auto length = static_cast<std::size_t>(xcb_get_image_data_length(reply.get()));
    if (length < static_cast<std::size_t>(area.width()) * area.height() * 4) {
        return std::unexpected(ScreenGrabError::unsupportedFormat);
    }
    QImage image = imageToFill(area.size(), std::move(reuse));
    copyPixels(xcb_get_image_data(reply.get()), area.width(), area.height(), reply->depth,
               connection_->imagesAreLittleEndian(), image, QPoint(0, 0));
    return image;
}

std::expected<QImage, ScreenGrabError> X11ScreenGrabber::grabArea(const QRect& pixels) {
    return grabAreaReusing(pixels, QImage());
}

std::expected<QImage, ScreenGrabError> X11ScreenGrabber::grabAreaReusing(const QRect& pixels,
                                                                         QImage reuse) {
    const QRect screen(0, 0, connection_->rootWidth(), connection_->rootHeight());
    const QRect inside = pixels.intersected(screen);
    if (pixels.isEmpty() || inside.isEmpty()) {
        return std::unexpected(ScreenGrabError::outsideScreen);
    }
    if (connection_->bitsPerPixel(connection_->rootDepth()) != 32) {
        return std::unexpected(ScreenGrabError::unsupportedFormat);
    }
    if (inside != pixels) {
        reuse = QImage(); // the grab below is only a part of the rectangle
    }
    std::expected<QImage, ScreenGrabError> grabbed =
        usesSharedMemory() ? grabWithSharedMemory(inside, std::move(reuse))
                           : grabWithRequest(connection_->root(), inside, connection_->rootDepth(),
                                             std::move(reuse));
    if (!grabbed) {
        return grabbed;
    }
    if (!usesSharedMemory()) {
        lastTransport_ = Transport::plainRequest;
    }
    if (inside == pixels) {
        return grabbed;
    }
    // Part of the rectangle lies beyond the screen: place what exists on a transparent image.
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QPoint offset = inside.topLeft() - pixels.topLeft();
    for (int y = 0; y < inside.height(); ++y) {
        std::memcpy(reinterpret_cast<uint32_t*>(image.scanLine(offset.y() + y)) + offset.x(),
                    grabbed->constScanLine(y), static_cast<std::size_t>(inside.width()) * 4);
    }
    return image;
}

std::expected<QImage, ScreenGrabError> X11ScreenGrabber::grabWindow(uint64_t windowID) {
    xcb_connection_t* c = connection_->get();
    const auto window = static_cast<xcb_window_t>(windowID);
    if (window != windowID) {
        return std::unexpected(ScreenGrabError::windowNotFound);
    }
    // The window manager may have put the client inside a frame: the frame, a child of the root,
    // is what holds the title bar and what Composite redirects.
    xcb_window_t topLevel = window;
    for (;;) {
        XcbReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(c, xcb_query_tree(c, topLevel), nullptr));
        if (!tree) {
            return std::unexpected(ScreenGrabError::windowNotFound);
        }
        if (tree->parent == connection_->root() || tree->parent == XCB_WINDOW_NONE) {
            break;
        }
        topLevel = tree->parent;
    }
    XcbReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, topLevel), nullptr));
    XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, topLevel), nullptr));
    if (!attributes || !geometry || attributes->map_state != XCB_MAP_STATE_VIEWABLE) {
        return std::unexpected(ScreenGrabError::windowNotFound);
    }
    const QRect area(0, 0, geometry->width, geometry->height);
    if (!connection_->hasComposite()) {
        return grabWithRequest(topLevel, area, geometry->depth);
    }
    // Redirecting gives the window a pixmap of its own that holds all of its contents; a
    // compositing manager's own redirection stays in place, ours ends with the grab.
    const XcbComposite& composite = *XcbComposite::open();
    composite.redirectWindow(c, topLevel, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    XcbReply<xcb_generic_error_t> nameError(
        xcb_request_check(c, composite.nameWindowPixmapChecked(c, topLevel, pixmap)));
    std::expected<QImage, ScreenGrabError> image =
        nameError ? grabWithRequest(topLevel, area, geometry->depth)
                  : grabWithRequest(pixmap, area, geometry->depth);
    if (!nameError) {
        xcb_free_pixmap(c, pixmap);
    }
    composite.unredirectWindow(c, topLevel, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
    xcb_flush(c);
    return image;
}

bool X11ScreenGrabber::answersGrab() {
    return grabArea(QRect(0, 0, 1, 1)).has_value();
}

} // namespace lumadex
