#include "scrolling/ScrollingStitchWorker.h"

#include <QCoreApplication>
#include <QPromise>
#include <chrono>

namespace lumadex {

namespace {

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

ScrollingStitchWorker::ScrollingStitchWorker(std::unique_ptr<ScrollingStitchEngineProtocol> engine)
    : engine_(std::move(engine)) {
    queue_.setObjectName("com.lumadex.scrolling.stitch-worker");
    queue_.setMaxThreadCount(1);
}

ScrollingStitchWorker::~ScrollingStitchWorker() {
    {
        std::lock_guard guard(lock_);
        abandonGeneration();
    }
    // Queued work runs to its generation check (answering waiting callers with nothing)
    // before the fields it uses go.
    queue_.waitForDone();
}

template <typename Work> void ScrollingStitchWorker::onQueue(Work work) {
    queue_.start(std::function<void()>(std::move(work)));
}

void ScrollingStitchWorker::abandonGeneration() {
    ++generation_;
    acceptingFrames_ = false;
    hasAcceptedSeed_ = false;
    pendingFrame_.reset();
    outcomeHandler_ = nullptr;
    pendingOutcomeDeliveries_.clear(); // keeps its storage
    outcomeDeliveryGeneration_.reset();
}

std::int64_t ScrollingStitchWorker::droppedFrames() const {
    std::lock_guard guard(lock_);
    return droppedFrames_;
}

void ScrollingStitchWorker::beginRun(OutcomeHandler handler) {
    std::uint64_t generation = 0;
    {
        std::lock_guard guard(lock_);
        abandonGeneration();
        generation = generation_;
    }
    // Waiting for the queue also means no drain of an earlier run still uses the engine.
    auto done = std::make_shared<QPromise<void>>();
    QFuture<void> reset = done->future();
    onQueue([this, done] {
        engine_->reset();
        processingTime_ = 0;
        done->finish();
    });
    reset.waitForFinished();
    std::lock_guard guard(lock_);
    if (generation_ == generation) {
        droppedFrames_ = 0;
        drainScheduled_ = false;
        outcomeHandler_ = std::move(handler);
        acceptingFrames_ = true;
    }
}

void ScrollingStitchWorker::reset() {
    std::lock_guard guard(lock_);
    abandonGeneration();
}

void ScrollingStitchWorker::submit(const ScrollingSourceFrame& frame) {
    std::unique_lock guard(lock_);
    if (!acceptingFrames_) {
        return;
    }
    bool takeNew = true;
    if (pendingFrame_) {
        ++droppedFrames_;
        const std::int64_t waiting = pendingFrame_->metadata.sequenceNumber;
        const std::int64_t arriving = frame.metadata.sequenceNumber;
        // Before the first accepted frame the earliest one stays, so that the capture starts
        // where the user started; afterwards the newest is what the screen shows now.
        takeNew = hasAcceptedSeed_ ? arriving >= waiting : arriving < waiting;
    }
    if (takeNew) {
        pendingFrame_ = frame;
    }
    if (drainScheduled_) {
        return;
    }
    drainScheduled_ = true;
    const std::uint64_t generation = generation_;
    guard.unlock();
    onQueue([this, generation] { drain(generation); });
}

void ScrollingStitchWorker::drain(std::uint64_t generation) {
    std::unique_lock guard(lock_);
    while (generation_ == generation && pendingFrame_) {
        ScrollingSourceFrame frame = std::move(*pendingFrame_);
        pendingFrame_.reset();
        guard.unlock();
        const ScrollingStitchOutcome outcome = stitchNow(frame.image);
        enqueueDelivery(frame, outcome, generation);
        guard.lock();
    }
    drainScheduled_ = false;
}

ScrollingStitchOutcome ScrollingStitchWorker::stitchNow(const QImage& image) {
    const auto start = std::chrono::steady_clock::now();
    ScrollingStitchOutcome outcome = engine_->process(image);
    processingTime_ += secondsSince(start);
    noteAccepted(outcome);
    return outcome;
}

void ScrollingStitchWorker::noteAccepted(const ScrollingStitchOutcome& outcome) {
    if (outcome.acceptedFrameCount > 0) {
        std::lock_guard guard(lock_);
        if (acceptingFrames_) {
            hasAcceptedSeed_ = true;
        }
    }
}

void ScrollingStitchWorker::enqueueDelivery(const ScrollingSourceFrame& frame,
                                            const ScrollingStitchOutcome& outcome,
                                            std::uint64_t generation) {
    std::unique_lock guard(lock_);
    if (generation_ != generation || !outcomeHandler_) {
        return;
    }
    PendingOutcomeDelivery delivery{frame, outcome, generation};
    auto& queue = pendingOutcomeDeliveries_;
    if (outcome.appended || queue.empty()) {
        queue.clear();
        queue.push_back(std::move(delivery));
    } else if (queue.back().outcome.appended) {
        queue.push_back(std::move(delivery));
    } else {
        queue.back() = std::move(delivery);
    }
    if (outcomeDeliveryGeneration_ == generation) {
        return; // a flush is on its way and will take this one too
    }
    outcomeDeliveryGeneration_ = generation;
    guard.unlock();
    QCoreApplication* gui = QCoreApplication::instance();
    if (gui == nullptr) {
        return;
    }
    QMetaObject::invokeMethod(
        gui,
        [self = weak_from_this(), generation] {
            if (const std::shared_ptr<ScrollingStitchWorker> worker = self.lock()) {
                worker->flushDeliveries(generation);
            }
        },
        Qt::QueuedConnection);
}

void ScrollingStitchWorker::flushDeliveries(std::uint64_t generation) {
    std::unique_lock guard(lock_);
    while (generation_ == generation && !pendingOutcomeDeliveries_.empty() &&
           pendingOutcomeDeliveries_.front().generation == generation && outcomeHandler_) {
        const PendingOutcomeDelivery delivery = std::move(pendingOutcomeDeliveries_.front());
        pendingOutcomeDeliveries_.erase(pendingOutcomeDeliveries_.begin());
        const OutcomeHandler handler = outcomeHandler_;
        guard.unlock();
        handler(delivery.frame, delivery.outcome); // may call back into the worker
        guard.lock();
    }
    if (outcomeDeliveryGeneration_ == generation) {
        outcomeDeliveryGeneration_.reset();
    }
}

QFuture<std::optional<ScrollingStitchOutcome>>
ScrollingStitchWorker::process(const ScrollingSourceFrame& frame) {
    std::uint64_t generation = 0;
    {
        std::lock_guard guard(lock_);
        if (!acceptingFrames_) {
            return QtFuture::makeReadyFuture(std::optional<ScrollingStitchOutcome>());
        }
        generation = generation_;
    }
    auto promise = std::make_shared<QPromise<std::optional<ScrollingStitchOutcome>>>();
    QFuture<std::optional<ScrollingStitchOutcome>> future = promise->future();
    promise->start();
    onQueue([this, frame, generation, promise] {
        std::optional<ScrollingStitchOutcome> outcome;
        bool current = false;
        {
            std::lock_guard guard(lock_);
            current = generation_ == generation;
        }
        if (current) {
            outcome = stitchNow(frame.image);
        }
        promise->addResult(outcome);
        promise->finish();
    });
    return future;
}

QFuture<ScrollingStitchSnapshot> ScrollingStitchWorker::finish() {
    std::uint64_t generation = 0;
    {
        std::lock_guard guard(lock_);
        acceptingFrames_ = false;
        generation = generation_;
    }
    auto promise = std::make_shared<QPromise<ScrollingStitchSnapshot>>();
    QFuture<ScrollingStitchSnapshot> future = promise->future();
    promise->start();
    onQueue([this, generation, promise] {
        ScrollingStitchSnapshot snapshot;
        bool current = false;
        {
            std::lock_guard guard(lock_);
            current = generation_ == generation;
        }
        if (current) {
            drain(generation); // a frame still waiting is stitched first
            {
                std::lock_guard guard(lock_);
                snapshot.droppedFrameCount = droppedFrames_;
            }
            const auto start = std::chrono::steady_clock::now();
            std::expected<QImage, StitchRenderError> image = engine_->makeImage();
            snapshot.renderingTime = secondsSince(start);
            if (image) {
                snapshot.image = std::move(*image);
            }
            snapshot.storageExhausted =
                !image && image.error() == StitchRenderError::storageExhausted;
            snapshot.acceptedFrameCount = engine_->contributedFrameCount();
            snapshot.totalHeightPixels = engine_->contentHeight() + engine_->footerHeight();
            snapshot.retainedStorageBytes = engine_->retainedStorageBytes();
            snapshot.processingTime = processingTime_;
            snapshot.matchFailureCount = engine_->matchFailureCount();
        }
        promise->addResult(std::move(snapshot));
        promise->finish();
    });
    return future;
}

} // namespace lumadex
