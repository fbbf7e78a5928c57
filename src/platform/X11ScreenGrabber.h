#pragma once

#include "platform/ScreenGrabberProtocol.h"

#include <cstddef>
#include <memory>
#include <optional>

namespace lumadex {

class X11Connection;

// Grabs through MIT-SHM: the server writes the whole rectangle into a shared memory segment in
// one request. Without MIT-SHM (a remote display) one plain GetImage carries the rectangle.
// Single windows come from their Composite pixmap. Use from one thread at a time.
class X11ScreenGrabber : public ScreenGrabberProtocol {
public:
    enum class Transport { sharedMemory, plainRequest };

    explicit X11ScreenGrabber(std::shared_ptr<X11Connection> connection,
                              bool allowSharedMemory = true);
    ~X11ScreenGrabber() override;

    std::expected<QImage, ScreenGrabError> grabArea(const QRect& pixels) override;
    // As grabArea, written into `reuse` when nothing else holds that image and it has the
    // rectangle's size: a stream of grabs then allocates (and faults in) no memory per frame.
    std::expected<QImage, ScreenGrabError> grabAreaReusing(const QRect& pixels, QImage reuse);
    std::expected<QImage, ScreenGrabError> grabWindow(uint64_t windowID) override;
    bool answersGrab() override;

    // How the last successful area grab reached us.
    Transport lastTransport() const { return lastTransport_; }

private:
    std::expected<QImage, ScreenGrabError> grabWithSharedMemory(const QRect& area, QImage reuse);
    std::expected<QImage, ScreenGrabError> grabWithRequest(uint32_t drawable, const QRect& area,
                                                           uint8_t depth, QImage reuse = {});
    bool ensureSegment(std::size_t bytes);
    void releaseSegment();
    // Asked at the first grab, so that making the grabber does not open the connection.
    bool usesSharedMemory();

    std::shared_ptr<X11Connection> connection_;
    bool allowSharedMemory_;
    std::optional<bool> useSharedMemory_;
    Transport lastTransport_ = Transport::plainRequest;
    // A shared segment kept between grabs and grown when a larger rectangle needs it.
    int shmID_ = -1;
    uint32_t shmSeg_ = 0;
    void* shmAddress_ = nullptr;
    std::size_t shmSize_ = 0;
};

} // namespace lumadex
