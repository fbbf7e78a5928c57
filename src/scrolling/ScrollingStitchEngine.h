#pragma once

#include "scrolling/ScrollingStitchEngineProtocol.h"
#include "scrolling/ScrollingStitchWorkerProtocol.h"
#include "scrolling/estimation/ScrollingMotionEstimator.h"
#include "scrolling/stitching/FrameComparison.h"
#include "scrolling/stitching/StitchSegment.h"

#include <optional>

namespace lumadex {

// Turns the frames of one scrolled screen rectangle into one tall image. Each frame is compared
// with the last one kept; the motion estimator says how far the content moved, and only the new
// rows are appended, cut where old and new content agree best. A fixed band at the bottom (a
// status bar) is held apart and drawn once at the very bottom; a fixed band at the top never
// enters the appended rows. Every frame gets an outcome; a failure never changes what was
// stitched.
//
// A frame that brings too few new rows to append (or none) leaves the reference frame as it
// was, so content crawling a row or two per frame adds up until it can be appended instead of
// being lost between frames. The footer is taken from every appended frame, so that it always
// meets the content's last row. Not thread-safe: the stitch worker confines it to its thread.
//
// With `compressSegments` a strip is coded as PNG once its rows are final: the newest strip
// (and the footer, replaced by every appended frame) stays a bitmap until the next frame's cut
// has taken back the rows it does not keep, so no strip is decoded and coded again.
class ScrollingStitchEngine final : public ScrollingStitchEngineProtocol {
public:
    using Config = ScrollingStitchEngineConfig;

    // Without an estimator the engine makes one from the configuration.
    explicit ScrollingStitchEngine(Config config,
                                   std::optional<ScrollingMotionEstimator> estimator = {});

    // The estimator the engine makes by default.
    static ScrollingMotionEstimator defaultEstimator(const Config& config);

    const Config& config() const { return config_; }
    std::int64_t contentHeight() const override { return content_.height; }
    std::int64_t footerHeight() const override { return footer_ ? footer_->height : 0; }
    std::int64_t contributedFrameCount() const override { return contributedFrameCount_; }
    std::int64_t matchFailureCount() const override { return matchFailureCount_; }
    std::int64_t retainedStorageBytes() const override;
    const StitchContent& content() const { return content_; }
    const std::optional<StitchSegment>& reservedFooter() const { return footer_; }
    int fixedBottomInset() const { return fixedBottomInset_; }
    bool hasReachedBottom() const { return hasReachedBottom_; }

    ScrollingStitchOutcome process(const QImage& frame) override;
    void reset() override;
    std::expected<QImage, StitchRenderError> makeImage() const override;

private:
    ScrollingStitchOutcome seed(const QImage& frame);
    ScrollingStitchOutcome append(const QImage& frame, const FrameThumbnail& thumbnail,
                                  const ScrollingMotionEstimate& estimate);
    // Codes the content's last strip when it is still a bitmap and segments are compressed.
    bool sealNewestSegment(StitchContent& content) const;
    bool fitsOutput(std::int64_t totalHeight) const;

    std::int64_t totalHeight() const { return content_.height + footerHeight(); }
    ScrollingStitchOutcome rejected(ScrollingStitchDisposition disposition, double confidence,
                                    int offset) const;
    ScrollingStitchOutcome failed(ScrollingStitchDisposition disposition, double confidence,
                                  int offset);
    ScrollingStitchOutcome noProgress(bool duplicate, double confidence);

    Config config_;
    ScrollingMotionEstimator estimator_;
    StitchContent content_;
    int width_ = 0;
    std::int64_t contributedFrameCount_ = 0;
    QImage lastFrame_;
    std::optional<FrameThumbnail> lastThumbnail_;
    std::optional<int> previousDeltaY_;
    std::int64_t noProgressCount_ = 0;
    std::int64_t matchFailureCount_ = 0;
    bool hasReachedBottom_ = false;
    int fixedBottomInset_ = 0;
    std::optional<StitchSegment> footer_;
};

} // namespace lumadex
