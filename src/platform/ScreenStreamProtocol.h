#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <expected>
#include <functional>

class QThreadPool;

namespace lumadex {

struct ScreenStreamConfiguration {
    QRect pixelRect;    // on the root window
    int frameRate = 30; // frames per second at most; below 1 counts as 1
    int queueDepth = 6; // frames handed on and not yet handled, at most
    bool showsCursor = true;
};

// One grabbed frame: every frame is complete (X11 has no "idle" frame), stamped with the host
// time (CLOCK_MONOTONIC nanoseconds) of its tick: frames are grabbed on a fixed grid of one
// period, so they sit whole periods apart; a thread that wakes late grabs at once for the ticks
// it missed.
struct ScreenStreamFrame {
    QImage image;
    int64_t hostTime = 0;
};

// A rectangle of the screen grabbed over and over on a thread of the stream's own, each frame
// handed to the caller's serial queue. A frame that finds `queueDepth` frames still waiting
// there is dropped and counted, and so is a tick the stream's thread fell more than
// `queueDepth` periods behind.
class ScreenStreamProtocol {
public:
    using FrameHandler = std::function<void(ScreenStreamFrame)>;

    virtual ~ScreenStreamProtocol() = default;
    // The platform's reason when the stream cannot start. The queue must outlive the stream.
    virtual std::expected<void, QString> start(const ScreenStreamConfiguration& configuration,
                                               QThreadPool& sampleQueue, FrameHandler handler) = 0;
    // Ends the grabbing (frames already queued still run); the reason when the stream had
    // failed while it ran.
    virtual std::expected<void, QString> stop() = 0;
    virtual uint64_t droppedFrames() const = 0;
};

} // namespace lumadex
