#pragma once

#include <QImage>
#include <QRectF>
#include <functional>
#include <memory>

namespace lumadex {

class CaptureSession;

// The floating status panel of a run, built on its session.
class ScrollingStatusWindowProtocol {
public:
    virtual ~ScrollingStatusWindowProtocol() = default;

    std::function<void()> onStart;
    std::function<void()> onComplete;
    std::function<void()> onCancel;
    bool isManual = false;
    bool isCaptureStarted = false;
    QImage latestThumbnail;

    // Rebuilds the panel from the session and the fields above; does not show it.
    virtual void refreshContent() = 0;
    // Places the panel beside the region (window-list coordinates, points) and raises it.
    virtual void show(const QRectF& beside) = 0;
    virtual void close() = 0;
    // The image shrunk so that its longer side is 168 points.
    virtual QImage thumbnail(const QImage& image) const = 0;
};

// The animated frame drawn around the region during a run.
class ScrollingRegionOverlayProtocol {
public:
    virtual ~ScrollingRegionOverlayProtocol() = default;
    // Raises the frame and starts its animation.
    virtual void showAnimated() = 0;
    // A flash that the frame fades: one frame was accepted.
    virtual void flash() = 0;
    virtual void close() = 0;
};

// Makes the two windows of a run.
class ScrollingCaptureWindowFactory {
public:
    virtual ~ScrollingCaptureWindowFactory() = default;
    virtual std::unique_ptr<ScrollingStatusWindowProtocol>
    makeStatusWindow(std::shared_ptr<CaptureSession> session) = 0;
    // `frame`: the whole selected rectangle (window-list coordinates, points).
    virtual std::unique_ptr<ScrollingRegionOverlayProtocol>
    makeRegionOverlay(const QRectF& frame) = 0;
};

} // namespace lumadex
