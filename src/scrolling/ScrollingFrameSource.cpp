#include "scrolling/ScrollingFrameSource.h"

#include <QPromise>
#include <QTimer>
#include <cmath>

namespace lumadex {

using StartResult = std::expected<void, FrameSourceStartError>;

struct ScrollingFrameSource::Stream {
    QRect pixels;
    double scale = 1;
    std::unique_ptr<QTimer> timer; // on the stream's thread only
};

namespace {

QFuture<StartResult> finished(StartResult result) {
    return QtFuture::makeReadyFuture(std::move(result));
}

StartResult cancelled() {
    return std::unexpected(FrameSourceStartError{true, {}});
}

} // namespace

ScrollingFrameSource::ScrollingFrameSource(std::shared_ptr<ScreenGrabberProtocol> grabber,
                                           std::shared_ptr<const DisplayLayoutProtocol> layout,
                                           int streamRate, int deliveryRate, Clock clock)
    : grabber_(std::move(grabber)), layout_(std::move(layout)), maxFPS_(std::max(streamRate, 1)),
      minDeliveryInterval_(1.0 / std::max(deliveryRate, 1)), clock_(std::move(clock)),
      threadContext_(std::make_unique<QObject>()) {
    thread_.setObjectName("com.lumadex.scrolling.frames");
    threadContext_->moveToThread(&thread_);
    thread_.start();
}

ScrollingFrameSource::~ScrollingFrameSource() {
    std::shared_ptr<Stream> stream;
    {
        std::lock_guard guard(lock_);
        stopRequested_ = true;
        ++generation_;
        stream = std::move(stream_);
    }
    // Work queued earlier runs first; then the timer and the context go on their own thread.
    QObject* context = threadContext_.release();
    QMetaObject::invokeMethod(
        context,
        [this, stream, context] {
            if (stream) {
                endStreamOnItsThread(stream);
            }
            delete context;
        },
        Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

void ScrollingFrameSource::setFrameHandler(FrameHandler handler) {
    std::lock_guard guard(lock_);
    frameHandler_ = std::move(handler);
}

void ScrollingFrameSource::setErrorHandler(ErrorHandler handler) {
    std::lock_guard guard(lock_);
    errorHandler_ = std::move(handler);
}

void ScrollingFrameSource::runOnStreamThread(std::function<void()> work) {
    QMetaObject::invokeMethod(threadContext_.get(), std::move(work), Qt::QueuedConnection);
}

std::expected<ScrollingFrameSource::Placement, QString>
ScrollingFrameSource::place(const QRectF& region, const std::vector<ScreenDisplay>& displays) {
    if (displays.empty()) {
        return std::unexpected(QStringLiteral("No display available for scrolling capture"));
    }
    const ScreenDisplay* display = &displays.front();
    for (const ScreenDisplay& candidate : displays) {
        if (candidate.bounds.contains(region.center())) {
            display = &candidate;
            break;
        }
    }
    if (!display->bounds.contains(region)) {
        return std::unexpected(
            QStringLiteral("Manual scrolling capture region must stay within one display"));
    }
    const double scale = std::max(display->scale, 1.0);
    const QPointF offset = (region.topLeft() - display->bounds.topLeft()) * scale;
    const QPoint origin =
        display->pixelBounds.topLeft() + QPoint(static_cast<int>(std::lround(offset.x())),
                                                static_cast<int>(std::lround(offset.y())));
    return Placement{QRect(origin, QSize(static_cast<int>(std::lround(region.width() * scale)),
                                         static_cast<int>(std::lround(region.height() * scale)))),
                     scale};
}

QFuture<StartResult> ScrollingFrameSource::start(const QRectF& region) {
    std::uint64_t generation = 0;
    {
        std::lock_guard guard(lock_);
        if (stopRequested_ || startInProgress_ || stream_) {
            return finished(cancelled());
        }
        startInProgress_ = true;
        generation = ++generation_;
    }
    const std::expected<Placement, QString> placement = place(region, layout_->displays());
    if (!placement) {
        std::lock_guard guard(lock_);
        startInProgress_ = false;
        return finished(std::unexpected(FrameSourceStartError{false, placement.error()}));
    }
    auto stream = std::make_shared<Stream>();
    stream->pixels = placement->pixels;
    stream->scale = placement->scale;
    auto done = std::make_shared<QPromise<StartResult>>();
    QFuture<StartResult> future = done->future();
    done->start();
    runOnStreamThread([this, stream, generation, done] { beginStream(stream, generation, done); });
    return future;
}

// On the stream's thread: everything queued before has run, so sequence numbers and the
// throttle begin afresh, and no frame of an earlier stream is still on its way.
void ScrollingFrameSource::beginStream(std::shared_ptr<Stream> stream, std::uint64_t generation,
                                       std::shared_ptr<QPromise<StartResult>> done) {
    lastDelivery_.reset();
    nextSequenceNumber_ = 0;
    const auto answer = [this, done](StartResult result) {
        {
            std::lock_guard guard(lock_);
            startInProgress_ = false;
        }
        done->addResult(std::move(result));
        done->finish();
    };
    bool current = false;
    {
        std::lock_guard guard(lock_);
        current = generation_ == generation && !stopRequested_;
        if (current) {
            stream_ = stream;
        }
    }
    if (!current) {
        answer(cancelled());
        return;
    }
    stream->timer = std::make_unique<QTimer>();
    stream->timer->setTimerType(Qt::PreciseTimer);
    stream->timer->setInterval(std::chrono::milliseconds(1000 / maxFPS_));
    QObject::connect(stream->timer.get(), &QTimer::timeout, [this, weak = std::weak_ptr(stream)] {
        if (const std::shared_ptr<Stream> running = weak.lock()) {
            tick(running);
        }
    });
    stream->timer->start();
    answer({});
}

void ScrollingFrameSource::endStreamOnItsThread(const std::shared_ptr<Stream>& stream) {
    if (stream->timer) {
        // Later, not now: this may run inside the timer's own signal.
        stream->timer->stop();
        stream->timer.release()->deleteLater();
    }
}

QFuture<void> ScrollingFrameSource::stop() {
    std::shared_ptr<Stream> stream;
    {
        std::lock_guard guard(lock_);
        stopRequested_ = true;
        ++generation_;
        stream = std::move(stream_);
    }
    if (!stream) {
        return QtFuture::makeReadyFuture();
    }
    auto done = std::make_shared<QPromise<void>>();
    QFuture<void> future = done->future();
    done->start();
    runOnStreamThread([this, stream, done] {
        endStreamOnItsThread(stream);
        done->finish();
    });
    return future;
}

void ScrollingFrameSource::tick(const std::shared_ptr<Stream>& stream) {
    std::uint64_t generation = 0;
    {
        std::lock_guard guard(lock_);
        if (stream_ != stream) {
            return;
        }
        generation = generation_;
    }
    // The throttle comes before the grab: frames beyond the delivery rate cost nothing. Half a
    // stream interval of slack lets through the tick that comes just early by timer jitter (at
    // 30 and 15 a second, every second tick), instead of every third.
    const std::chrono::steady_clock::time_point now = clock_();
    if (lastDelivery_ && now - *lastDelivery_ < minDeliveryInterval_ - streamInterval() / 2) {
        return;
    }
    // The grabber hands over an image of its own (never its shared-memory segment, which the
    // next grab reuses), so the frame may outlive this call.
    std::expected<QImage, ScreenGrabError> grabbed = grabber_->grabArea(stream->pixels);
    if (!grabbed) {
        ErrorHandler report;
        {
            std::lock_guard guard(lock_);
            if (stream_ == stream) {
                stream_.reset();
                ++generation_;
                report = errorHandler_;
            }
        }
        endStreamOnItsThread(stream);
        if (report) {
            report(message(grabbed.error()));
        }
        return;
    }
    ScrollingSourceFrame frame{std::move(*grabbed), {}};
    frame.metadata.sequenceNumber = nextSequenceNumber_++;
    frame.metadata.presentationTimeSeconds =
        std::chrono::duration<double>(now.time_since_epoch()).count();
    frame.metadata.scaleFactor = stream->scale;
    lastDelivery_ = now;
    FrameHandler handler;
    {
        std::lock_guard guard(lock_);
        if (generation_ == generation && stream_ == stream) {
            handler = frameHandler_;
        }
    }
    if (handler) {
        handler(frame);
    }
}

} // namespace lumadex
