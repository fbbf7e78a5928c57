#include "scrolling/ScrollingStitchEngine.h"

#include "scrolling/stitching/StitchRendering.h"

#include <algorithm>

namespace lumadex {

using Disposition = ScrollingStitchDisposition;
using Kind = ScrollingMotionEstimate::Kind;

ScrollingStitchEngine::ScrollingStitchEngine(Config config,
                                             std::optional<ScrollingMotionEstimator> estimator)
    : config_(config), estimator_(estimator.value_or(defaultEstimator(config))) {}

ScrollingMotionEstimator ScrollingStitchEngine::defaultEstimator(const Config& config) {
    ScrollingMotionEstimator::Config estimation;
    estimation.pixelFallbackRows = static_cast<int>(std::max<std::int64_t>(config.sampleRows, 4));
    estimation.pixelFallbackColumns =
        static_cast<int>(std::max<std::int64_t>(config.sampleColumnTarget, 16));
    return ScrollingMotionEstimator(estimation);
}

void ScrollingStitchEngine::reset() {
    content_ = {};
    width_ = 0;
    contributedFrameCount_ = 0;
    lastFrame_ = {};
    lastThumbnail_.reset();
    previousDeltaY_.reset();
    noProgressCount_ = 0;
    matchFailureCount_ = 0;
    hasReachedBottom_ = false;
    fixedBottomInset_ = 0;
    footer_.reset();
}

std::int64_t ScrollingStitchEngine::retainedStorageBytes() const {
    std::int64_t bytes = footer_ ? footer_->storageBytes() : 0;
    for (const StitchSegment& segment : content_.segments) {
        bytes += segment.storageBytes();
    }
    if (!lastFrame_.isNull()) {
        bytes += static_cast<std::int64_t>(lastFrame_.bytesPerLine()) * lastFrame_.height();
    }
    return bytes;
}

std::expected<QImage, StitchRenderError> ScrollingStitchEngine::makeImage() const {
    return renderStitchedImage(content_, footer_, width_,
                               {config_.maximumOutputBytes, config_.mappedRenderingThresholdBytes});
}

bool ScrollingStitchEngine::fitsOutput(std::int64_t totalHeight) const {
    return width_ >= 1 && totalHeight > 0 &&
           config_.maximumOutputBytes / (4 * static_cast<std::int64_t>(width_)) >= totalHeight;
}

ScrollingStitchOutcome ScrollingStitchEngine::rejected(Disposition disposition, double confidence,
                                                       int offset) const {
    return {
        false,       0,          false,  hasReachedBottom_, totalHeight(), contributedFrameCount_,
        disposition, confidence, offset, matchFailureCount_};
}

ScrollingStitchOutcome ScrollingStitchEngine::failed(Disposition disposition, double confidence,
                                                     int offset) {
    ++matchFailureCount_;
    return rejected(disposition, confidence, offset);
}

ScrollingStitchOutcome ScrollingStitchEngine::noProgress(bool duplicate, double confidence) {
    ++noProgressCount_;
    matchFailureCount_ = 0;
    if (noProgressCount_ >= config_.bottomRepeatThreshold) {
        hasReachedBottom_ = true;
    }
    return {false,
            0,
            duplicate,
            hasReachedBottom_,
            totalHeight(),
            contributedFrameCount_,
            duplicate ? Disposition::duplicate : Disposition::noMotion,
            confidence,
            0,
            0};
}

ScrollingStitchOutcome ScrollingStitchEngine::process(const QImage& input) {
    if (input.width() <= 0 || input.height() <= 0) {
        return rejected(Disposition::matchFailed, 0, 0);
    }
    const QImage frame = input.format() == QImage::Format_ARGB32_Premultiplied
                             ? input
                             : input.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (lastFrame_.isNull()) {
        return seed(frame);
    }
    if (frame.width() != width_ || frame.height() != lastFrame_.height()) {
        return failed(Disposition::discontinuity, 0, 0);
    }
    // The reference frame stays on every no-progress road (see the class comment).
    const std::optional<FrameThumbnail> thumbnail = makeFrameThumbnail(frame);
    const double similarity =
        thumbnail && lastThumbnail_ ? thumbnailSimilarity(*lastThumbnail_, *thumbnail) : 0;
    if (similarity >= config_.duplicateSimilarity) {
        return noProgress(true, similarity);
    }
    const ScrollingMotionEstimate estimate =
        estimator_.estimate(lastFrame_, frame, previousDeltaY_, config_.minOverlapRatio);
    switch (estimate.kind) {
    case Kind::moved:
        return append(frame, *thumbnail, estimate);
    case Kind::stationary:
        return noProgress(estimate.method == ScrollingMotionEstimate::Method::identical,
                          estimate.confidence);
    case Kind::failed:
        return failed(Disposition::matchFailed, estimate.confidence, estimate.deltaX);
    case Kind::inconclusive:
        return failed(Disposition::discontinuity, estimate.confidence, estimate.deltaX);
    case Kind::horizontal:
        return failed(Disposition::horizontalMotion, estimate.confidence, estimate.deltaX);
    }
    return failed(Disposition::matchFailed, 0, 0);
}

bool ScrollingStitchEngine::sealNewestSegment(StitchContent& content) const {
    if (!config_.compressSegments || content.segments.empty() || content.segments.back().isPng()) {
        return true;
    }
    std::optional<StitchSegment> sealed = compressStitchSegment(content.segments.back());
    if (!sealed) {
        return false;
    }
    content.segments.back() = std::move(*sealed);
    return true;
}

ScrollingStitchOutcome ScrollingStitchEngine::seed(const QImage& frame) {
    const int height = frame.height();
    if (config_.maximumOutputBytes / (4 * static_cast<std::int64_t>(frame.width())) < height) {
        return rejected(Disposition::outputLimitReached, 1, 0);
    }
    std::optional<StitchSegment> segment = makeStitchSegment(frame, 0, height, false);
    if (!segment) {
        return rejected(Disposition::matchFailed, 0, 0);
    }
    content_ = {{std::move(*segment)}, height};
    width_ = frame.width();
    contributedFrameCount_ = 1;
    lastFrame_ = frame;
    lastThumbnail_ = makeFrameThumbnail(frame);
    previousDeltaY_.reset();
    noProgressCount_ = 0;
    matchFailureCount_ = 0;
    hasReachedBottom_ = false;
    return {true, height, false, false, totalHeight(), 1, Disposition::seeded, 1, 0, 0};
}

ScrollingStitchOutcome ScrollingStitchEngine::append(const QImage& frame,
                                                     const FrameThumbnail& thumbnail,
                                                     const ScrollingMotionEstimate& estimate) {
    const int height = frame.height();
    const std::int64_t previousTotal = totalHeight();
    // The estimator's bands are generous (they reach a margin past the last fixed feature);
    // only rows that really stayed the same count, or scrolled rows would end in the footer.
    const int fixedTop = unchangedEdgeRows(lastFrame_, frame, estimate.fixedTopInset, false);
    const int detectedBottom = unchangedEdgeRows(
        lastFrame_, frame, std::min(std::max(estimate.fixedBottomInset, 0), height / 4), true);
    const int bottom = std::max(detectedBottom, fixedBottomInset_);
    const int extra = bottom - fixedBottomInset_;
    const int visible = std::max(height - bottom, 1);
    const int deltaY = refineShift(lastFrame_, frame, estimate.deltaY, fixedTop, bottom);
    const int overlap = std::clamp(std::max(height - deltaY, 0) - bottom, 0, visible);
    if (visible - overlap <= config_.minNewContentPixels) {
        return noProgress(false, estimate.confidence);
    }
    // Below a fixed header the frame must still show rows the content has: otherwise the
    // rows in between were never on screen and appending would hide the gap.
    if (overlap - 2 < fixedTop) {
        return failed(Disposition::matchFailed, estimate.confidence, estimate.deltaX);
    }
    const int cut = findCutRow(lastFrame_, frame, deltaY, overlap, fixedTop,
                               static_cast<int>(config_.blendHeightPixels),
                               static_cast<int>(config_.sampleColumnTarget));
    const std::int64_t reusable = content_.height - extra;
    const std::int64_t trim =
        extra + (reusable < 0 ? 0 : std::clamp<std::int64_t>(overlap - cut, 0, reusable));
    const int add = visible - cut;
    const std::int64_t newTotal = content_.height - trim + add + bottom;
    if (!fitsOutput(newTotal)) {
        return rejected(Disposition::outputLimitReached, estimate.confidence, estimate.deltaX);
    }
    std::optional<StitchSegment> segment = makeStitchSegment(frame, cut, add, false);
    if (!segment) {
        return failed(Disposition::matchFailed, estimate.confidence, estimate.deltaX);
    }
    std::optional<StitchContent> trimmed =
        trimStitchContent(content_, trim, config_.compressSegments);
    if (!trimmed || !sealNewestSegment(*trimmed)) {
        return failed(Disposition::matchFailed, estimate.confidence, estimate.deltaX);
    }
    std::optional<StitchSegment> footer;
    if (bottom > 0) {
        footer = makeStitchSegment(frame, height - bottom, bottom, false);
        if (!footer && bottom > fixedBottomInset_) {
            return failed(Disposition::matchFailed, estimate.confidence, estimate.deltaX);
        }
    }
    content_ = std::move(*trimmed);
    fixedBottomInset_ = bottom;
    if (footer) {
        footer_ = std::move(footer);
    }
    content_.height += segment->height;
    content_.segments.push_back(std::move(*segment));
    ++contributedFrameCount_;
    previousDeltaY_ = deltaY;
    lastFrame_ = frame;
    lastThumbnail_ = thumbnail;
    noProgressCount_ = 0;
    matchFailureCount_ = 0;
    hasReachedBottom_ = false;
    return {true,
            std::max<std::int64_t>(totalHeight() - previousTotal, 0),
            false,
            false,
            totalHeight(),
            contributedFrameCount_,
            Disposition::appended,
            estimate.confidence,
            estimate.deltaX,
            0};
}

} // namespace lumadex
