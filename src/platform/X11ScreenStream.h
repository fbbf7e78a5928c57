#pragma once

#include "platform/ScreenStreamProtocol.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace lumadex {

class X11Connection;

// Grabs with MIT-SHM on the stream's thread at the configured rate and draws the pointer from
// XFixes' cursor image on each frame.
class X11ScreenStream final : public ScreenStreamProtocol {
public:
    explicit X11ScreenStream(std::shared_ptr<X11Connection> connection);
    ~X11ScreenStream() override;

    std::expected<void, QString> start(const ScreenStreamConfiguration& configuration,
                                       QThreadPool& sampleQueue, FrameHandler handler) override;
    std::expected<void, QString> stop() override;
    uint64_t droppedFrames() const override { return dropped_.load(); }

private:
    void run(ScreenStreamConfiguration configuration, QThreadPool* queue, FrameHandler handler);
    void drawCursor(QImage& frame, const QRect& area) const;
    // A frame of `recycled` that nothing else holds any more, taken out of it; else null.
    static QImage takeReleasedFrame(std::vector<QImage>& recycled);
    // The ticks given up when the thread wakes at `now` for `tick`; counted as dropped.
    int64_t skippedTicks(int64_t tick, int64_t now, int64_t interval, int catchUpTicks);

    std::shared_ptr<X11Connection> connection_;
    bool hasCursorImages_ = false;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    QString failure_; // under mutex_
    std::atomic<uint64_t> dropped_{0};
    std::shared_ptr<std::atomic<int>> pending_ = std::make_shared<std::atomic<int>>(0);
};

} // namespace lumadex
