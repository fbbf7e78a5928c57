#pragma once

#include "scrolling/ScrollingStitchOutcome.h"
#include "scrolling/stitching/StitchRendering.h"

#include <QImage>
#include <cstdint>
#include <expected>

namespace lumadex {

// What the stitch worker needs of a stitch engine: frames in, outcomes out, the figures of its
// final snapshot and the rendered result. Not thread-safe: one thread at a time.
class ScrollingStitchEngineProtocol {
public:
    virtual ~ScrollingStitchEngineProtocol() = default;

    virtual std::int64_t contentHeight() const = 0;
    virtual std::int64_t footerHeight() const = 0; // 0 without a footer
    virtual std::int64_t contributedFrameCount() const = 0;
    virtual std::int64_t matchFailureCount() const = 0;
    virtual std::int64_t retainedStorageBytes() const = 0;

    virtual ScrollingStitchOutcome process(const QImage& frame) = 0;
    virtual void reset() = 0;
    virtual std::expected<QImage, StitchRenderError> makeImage() const = 0;
};

} // namespace lumadex
