#pragma once

#include "scrolling/ScrollingStitchEngineProtocol.h"
#include "scrolling/ScrollingStitchWorkerProtocol.h"

#include <QThreadPool>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace lumadex {

// Runs a stitch engine off the GUI thread during a scrolling capture, on a serial thread of its
// own ("com.lumadex.scrolling.stitch-worker"). Frames from the screen stream wait in a
// single-slot mailbox: until a frame was accepted the earliest waiting frame stays, afterwards
// the newest wins, and every displaced frame is counted as dropped, so a slow stitch costs
// frames, never a growing queue. Outcomes go back to the GUI thread in order; a run of
// outcomes that appended nothing reaches it as its newest member only.
//
// Every beginRun and reset starts a new generation: queued work, outcomes and renders of an
// older one do nothing. The lock is held only for short field updates, never while the engine
// runs or a handler is called. Make it with std::make_shared; create and use it from the GUI
// thread (submit from any thread).
class ScrollingStitchWorker final : public ScrollingStitchWorkerProtocol,
                                    public std::enable_shared_from_this<ScrollingStitchWorker> {
public:
    explicit ScrollingStitchWorker(std::unique_ptr<ScrollingStitchEngineProtocol> engine);
    ~ScrollingStitchWorker() override;

    void beginRun(OutcomeHandler handler) override;
    void submit(const ScrollingSourceFrame& frame) override;
    QFuture<std::optional<ScrollingStitchOutcome>>
    process(const ScrollingSourceFrame& frame) override;
    void reset() override;
    QFuture<ScrollingStitchSnapshot> finish() override;

    std::int64_t droppedFrames() const;

private:
    struct PendingOutcomeDelivery {
        ScrollingSourceFrame frame;
        ScrollingStitchOutcome outcome;
        std::uint64_t generation = 0;
    };

    // Leaves the current generation: nothing waits, nothing is delivered. Under the lock.
    void abandonGeneration();
    void drain(std::uint64_t generation);
    ScrollingStitchOutcome stitchNow(const QImage& image);
    void noteAccepted(const ScrollingStitchOutcome& outcome);
    void enqueueDelivery(const ScrollingSourceFrame& frame, const ScrollingStitchOutcome& outcome,
                         std::uint64_t generation);
    void flushDeliveries(std::uint64_t generation);
    template <typename Work> void onQueue(Work work);

    QThreadPool queue_; // one thread; the destructor waits for its work
    std::unique_ptr<ScrollingStitchEngineProtocol> engine_; // on queue_ only
    double processingTime_ = 0;                             // on queue_ only

    mutable std::mutex lock_; // guards the fields below
    std::optional<ScrollingSourceFrame> pendingFrame_;
    bool drainScheduled_ = false;
    bool acceptingFrames_ = false;
    bool hasAcceptedSeed_ = false;
    std::uint64_t generation_ = 0;
    OutcomeHandler outcomeHandler_;
    std::vector<PendingOutcomeDelivery> pendingOutcomeDeliveries_;
    std::optional<std::uint64_t> outcomeDeliveryGeneration_;
    std::int64_t droppedFrames_ = 0;
};

} // namespace lumadex
