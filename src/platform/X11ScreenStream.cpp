#include "platform/X11ScreenStream.h"

#include "platform/HostClock.h"
#include "platform/X11Connection.h"
#include "platform/X11ScreenGrabber.h"
#include "platform/XcbReply.h"

#include <QPainter>
#include <QThreadPool>
#include <algorithm>
#include <chrono>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

namespace lumadex {

X11ScreenStream::X11ScreenStream(std::shared_ptr<X11Connection> connection)
    : connection_(std::move(connection)) {}

X11ScreenStream::~X11ScreenStream() {
    (void)stop();
}

std::expected<void, QString> X11ScreenStream::start(const ScreenStreamConfiguration& configuration,
                                                    QThreadPool& sampleQueue,
                                                    FrameHandler handler) {
    if (thread_.joinable()) {
        return std::unexpected(QStringLiteral("The screen stream is already running"));
    }
    const QRect screen(0, 0, connection_->rootWidth(), connection_->rootHeight());
    if (configuration.pixelRect.isEmpty() || !screen.contains(configuration.pixelRect)) {
        return std::unexpected(QStringLiteral("The area to record lies outside the screen"));
    }
    xcb_connection_t* c = connection_->get();
    XcbReply<xcb_xfixes_query_version_reply_t> version(
        xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 4, 0), nullptr));
    hasCursorImages_ = version != nullptr;
    {
        std::lock_guard lock(mutex_);
        stopping_ = false;
        failure_.clear();
    }
    dropped_ = 0;
    thread_ =
        std::thread(&X11ScreenStream::run, this, configuration, &sampleQueue, std::move(handler));
    return {};
}

std::expected<void, QString> X11ScreenStream::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
    std::lock_guard lock(mutex_);
    if (!failure_.isEmpty()) {
        return std::unexpected(failure_);
    }
    return {};
}

void X11ScreenStream::run(ScreenStreamConfiguration configuration, QThreadPool* queue,
                          FrameHandler handler) {
    // A grabber of the stream's own: its shared-memory segment is used by this thread only.
    X11ScreenGrabber grabber(connection_);
    const int64_t interval =
        1'000'000'000 / (configuration.frameRate < 1 ? 1 : configuration.frameRate);
    const int depth = configuration.queueDepth < 1 ? 1 : configuration.queueDepth;
    // Frames are grabbed on a fixed grid of ticks and stamped with their tick, so the frames
    // of a recording sit exactly one period apart however late the thread wakes.
    int64_t tick = hostTimeNow();
    // Frames handed on before, grabbed into again once the queue has let go of them: enough
    // for a full queue, the frame being handled and the one being grabbed.
    std::vector<QImage> recycled;
    const std::size_t recycledFrames = static_cast<std::size_t>(depth) + 2;
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        const auto wakeAt = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(tick));
        if (wake_.wait_until(lock, wakeAt, [this] { return stopping_; })) {
            break;
        }
        lock.unlock();
        tick += skippedTicks(tick, hostTimeNow(), interval, depth) * interval;
        std::expected<QImage, ScreenGrabError> image =
            grabber.grabAreaReusing(configuration.pixelRect, takeReleasedFrame(recycled));
        if (!image) {
            lock.lock();
            failure_ = message(image.error());
            break;
        }
        if (configuration.showsCursor) {
            drawCursor(*image, configuration.pixelRect);
        }
        if (recycled.size() < recycledFrames) {
            recycled.push_back(*image); // shares the pixels; the queue only reads them
        }
        if (pending_->load() >= depth) {
            ++dropped_;
        } else {
            ++*pending_;
            queue->start([pending = pending_, handler,
                          frame = ScreenStreamFrame{std::move(*image), tick}]() mutable {
                handler(std::move(frame));
                --*pending;
            });
        }
        tick += interval;
        lock.lock();
    }
}

int64_t X11ScreenStream::skippedTicks(int64_t tick, int64_t now, int64_t interval,
                                      int catchUpTicks) {
    // A thread that wakes late (a busy machine) grabs at once for each tick it missed, so a
    // short stall costs no frame. Ticks further back than the queue could take are given up
    // and counted as dropped, so a stream that cannot keep up never falls further behind.
    const int64_t behind = (now - tick) / interval;
    if (behind <= catchUpTicks) {
        return 0;
    }
    const int64_t skipped = behind - catchUpTicks;
    dropped_ += static_cast<uint64_t>(skipped);
    return skipped;
}

QImage X11ScreenStream::takeReleasedFrame(std::vector<QImage>& recycled) {
    // An image nothing but this list holds is free: no other thread can reach it any more.
    const auto released = std::find_if(recycled.begin(), recycled.end(),
                                       [](QImage& image) { return image.isDetached(); });
    if (released == recycled.end()) {
        return {};
    }
    QImage image = std::move(*released);
    recycled.erase(released);
    return image;
}

void X11ScreenStream::drawCursor(QImage& frame, const QRect& area) const {
    if (!hasCursorImages_) {
        return;
    }
    xcb_connection_t* c = connection_->get();
    XcbReply<xcb_xfixes_get_cursor_image_reply_t> cursor(
        xcb_xfixes_get_cursor_image_reply(c, xcb_xfixes_get_cursor_image(c), nullptr));
    if (!cursor || cursor->width == 0 || cursor->height == 0) {
        return;
    }
    const QPoint at(cursor->x - cursor->xhot - area.x(), cursor->y - cursor->yhot - area.y());
    if (!frame.rect().intersects(QRect(at, QSize(cursor->width, cursor->height)))) {
        return;
    }
    // The cursor image is premultiplied ARGB, one 32-bit value per pixel.
    const QImage image(
        reinterpret_cast<const uchar*>(xcb_xfixes_get_cursor_image_cursor_image(cursor.get())),
        cursor->width, cursor->height, cursor->width * 4, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&frame);
    painter.drawImage(at, image);
}

} // namespace lumadex
