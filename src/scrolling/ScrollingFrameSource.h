#pragma once

#include "platform/DisplayLayoutProtocol.h"
#include "platform/ScreenGrabberProtocol.h"
#include "scrolling/ScrollingFrameSourceProtocol.h"

#include <QRect>
#include <QThread>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace lumadex {

// Turns one rectangle of the screen into a stream of frames while the user scrolls under it:
// a timer on the thread "com.lumadex.scrolling.frames" grabs the rectangle `streamRate` times
// a second, at most `deliveryRate` grabs a second get through (the throttle comes before the
// grab; a tick early by less than half a stream interval counts as on time), and every frame goes
// to the frame handler with its sequence number (from 0 at each start) and presentation time. X11
// reports no changed areas, so frames carry no dirty-rectangle metadata; the stitcher compares
// frames itself.
//
// Every start, stop and failed grab (the stream's end) advances a generation: a start that a
// stop overtook ends cancelled after stopping whatever it started, and a frame grabbed across
// a stop is not delivered. A stopped source never starts again. Start and stop from the GUI
// thread; the handlers are called on the stream's thread, without the lock held.
class ScrollingFrameSource final : public ScrollingFrameSourceProtocol {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    ScrollingFrameSource(std::shared_ptr<ScreenGrabberProtocol> grabber,
                         std::shared_ptr<const DisplayLayoutProtocol> layout, int streamRate,
                         int deliveryRate, Clock clock = std::chrono::steady_clock::now);
    ~ScrollingFrameSource() override;

    void setFrameHandler(FrameHandler handler) override;
    void setErrorHandler(ErrorHandler handler) override;
    // `region` in points, in the displays' coordinate space.
    QFuture<std::expected<void, FrameSourceStartError>> start(const QRectF& region) override;
    QFuture<void> stop() override;

    // The pixels a region of the desktop covers, on the display that holds its centre (else the
    // first); an error text when there is no display or the region leaves that display.
    struct Placement {
        QRect pixels;
        double scale = 1;
    };
    static std::expected<Placement, QString> place(const QRectF& region,
                                                   const std::vector<ScreenDisplay>& displays);

private:
    struct Stream;

    void runOnStreamThread(std::function<void()> work);
    void beginStream(std::shared_ptr<Stream> stream, std::uint64_t generation,
                     std::shared_ptr<QPromise<std::expected<void, FrameSourceStartError>>> done);
    void tick(const std::shared_ptr<Stream>& stream);
    void endStreamOnItsThread(const std::shared_ptr<Stream>& stream);
    std::chrono::duration<double> streamInterval() const {
        return std::chrono::duration<double>(1.0 / maxFPS_);
    }

    std::shared_ptr<ScreenGrabberProtocol> grabber_;
    std::shared_ptr<const DisplayLayoutProtocol> layout_;
    const int maxFPS_;
    const std::chrono::duration<double> minDeliveryInterval_;
    Clock clock_;
    QThread thread_;
    std::unique_ptr<QObject> threadContext_; // lives on thread_: the target of its work

    std::mutex lock_; // guards the fields below
    std::shared_ptr<Stream> stream_;
    FrameHandler frameHandler_;
    ErrorHandler errorHandler_;
    std::uint64_t generation_ = 0;
    bool stopRequested_ = false;
    bool startInProgress_ = false;

    // On thread_ only.
    std::optional<std::chrono::steady_clock::time_point> lastDelivery_;
    std::int64_t nextSequenceNumber_ = 0;
};

} // namespace lumadex
