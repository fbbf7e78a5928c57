#pragma once

#include "scrolling/ScrollingStitchOutcome.h"

#include <QFuture>
#include <QImage>
#include <QRectF>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace lumadex {

// Where a frame came from, as the stitcher reads it.
struct ScrollingFrameMetadata {
    std::int64_t sequenceNumber = 0;
    double presentationTimeSeconds = 0;
    std::optional<QRectF> contentRect;
    double scaleFactor = 1;
    std::vector<QRectF> dirtyRects;
    bool hasDirtyRectMetadata = false;
};

// One frame for the stitcher.
struct ScrollingSourceFrame {
    QImage image;
    ScrollingFrameMetadata metadata;
};

// Everything stitched so far.
struct ScrollingStitchSnapshot {
    std::optional<QImage> image;
    std::int64_t acceptedFrameCount = 0;
    std::int64_t totalHeightPixels = 0;
    std::int64_t retainedStorageBytes = 0;
    std::int64_t droppedFrameCount = 0;
    double processingTime = 0;
    double renderingTime = 0;
    std::int64_t matchFailureCount = 0;
    // No image because memory or disk ran out while rendering (not because nothing was
    // stitched).
    bool storageExhausted = false;
};

// The stitch engine's settings, in the engine's order.
struct ScrollingStitchEngineConfig {
    double minOverlapRatio = 0;
    double duplicateSimilarity = 0;
    std::int64_t minNewContentPixels = 0;
    std::int64_t bottomRepeatThreshold = 0;
    std::int64_t blendHeightPixels = 0;
    std::int64_t sampleRows = 0;
    std::int64_t sampleColumnTarget = 0;
    bool compressSegments = false;
    std::int64_t maximumOutputBytes = 0;
    std::int64_t mappedRenderingThresholdBytes = 0;

    friend bool operator==(const ScrollingStitchEngineConfig&,
                           const ScrollingStitchEngineConfig&) = default;
};

// Stitches frames one after another off the GUI thread. Futures finish off the GUI thread;
// outcomes of submitted frames reach the handler on the GUI thread, unless a later beginRun or
// reset has dropped them.
class ScrollingStitchWorkerProtocol {
public:
    using OutcomeHandler =
        std::function<void(const ScrollingSourceFrame&, const ScrollingStitchOutcome&)>;

    virtual ~ScrollingStitchWorkerProtocol() = default;
    // Drops what an earlier run left, resets the engine, installs the handler and starts
    // accepting frames.
    virtual void beginRun(OutcomeHandler handler) = 0;
    // Keeps the frame as the single pending one; ignored while no run accepts frames.
    virtual void submit(const ScrollingSourceFrame& frame) = 0;
    // The frame's outcome; none while no run accepts frames.
    virtual QFuture<std::optional<ScrollingStitchOutcome>>
    process(const ScrollingSourceFrame& frame) = 0;
    // Stops accepting frames and drops the pending frame, the handler and queued outcomes.
    virtual void reset() = 0;
    // Stops accepting frames and renders what was stitched.
    virtual QFuture<ScrollingStitchSnapshot> finish() = 0;
};

} // namespace lumadex
