#pragma once

#include "capture/ScrollingCaptureConfig.h"

#include <QImage>
#include <QRectF>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QObject;

namespace lumadex {

class ScreenSnapshotProviderProtocol;
class SyntheticScrollService;

// Scrolls whatever lies under a region with synthetic wheel input, waits until the region's
// content stands still, and compares two stills. Its waits are timers on the caller's context
// object: deleting the context stops them. The caller's cancellation test is asked before every
// chunk and after every wait; a cancelled operation ends early and still reports. GUI thread.
class AutoScroller {
public:
    struct Task {
        QObject* context = nullptr;        // the timers die with it
        std::function<bool()> isCancelled; // may be empty: never cancelled
    };

    static constexpr int maximumChunks = 8;
    static constexpr std::chrono::milliseconds chunkPause{12};
    static constexpr std::chrono::milliseconds settleTime{80};
    static constexpr int thumbnailSide = 64;

    AutoScroller(AutoScrollConfig config, std::shared_ptr<SyntheticScrollService> scroll,
                 std::shared_ptr<ScreenSnapshotProviderProtocol> snapshots);

    const AutoScrollConfig& config() const { return config_; }
    SyntheticScrollService& scrollService() const { return *scroll_; }

    // The deltas of the chunks of one scroll: the amount (at least 1) split into at most
    // min(8, amount) chunks, the larger ones first.
    static std::vector<int> chunkDeltas(int amount, int chunks);

    // Scrolls down by the amount at the region's centre, one chunk every 12 ms; a region
    // without area posts nothing but keeps the timing. `done` runs after the last chunk.
    void scrollDown(int amount, const QRectF& region, int chunks, const Task& task,
                    std::function<void()> done);

    // After 80 ms, stills of the rectangle until two in a row are at least
    // identicalFrameThreshold alike or the stabilisation time runs out; reports the last still
    // (none when every still failed).
    void waitForStableContent(const QRectF& rect, const Task& task,
                              std::function<void(std::optional<QImage>)> done);

    // 1 for equal stills, 0 for black against white, for different sizes or for an empty
    // image: one minus the mean absolute difference of their 64 x 64 grey reductions.
    static double frameSimilarity(const QImage& a, const QImage& b);

    // A still of the rectangle (window-list coordinates, points); none for an empty rectangle
    // or a failed grab.
    std::optional<QImage> still(const QRectF& rect) const;

private:
    struct StableWait;
    void postChunk(std::shared_ptr<std::vector<int>> deltas, std::size_t index,
                   const QRectF& region, const Task& task, std::function<void()> done);
    void checkAgain(std::shared_ptr<StableWait> wait);

    AutoScrollConfig config_;
    std::shared_ptr<SyntheticScrollService> scroll_;
    std::shared_ptr<ScreenSnapshotProviderProtocol> snapshots_;
};

// A wait of `seconds`, limited to 0 to 60 s, as a timer interval.
std::chrono::milliseconds boundedPause(double seconds);

} // namespace lumadex
