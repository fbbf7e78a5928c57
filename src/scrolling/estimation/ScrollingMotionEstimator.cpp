#include "scrolling/estimation/ScrollingMotionEstimator.h"

#include "scrolling/estimation/BriefDescriptor.h"
#include "scrolling/estimation/FeatureMatching.h"
#include "scrolling/estimation/FixedBands.h"
#include "scrolling/estimation/GrayFrame.h"
#include "scrolling/estimation/MotionVote.h"
#include "scrolling/estimation/PhotometricMeasures.h"
#include "scrolling/estimation/PhotometricMotionSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

namespace lumadex {

using namespace motionEstimation;

namespace {

// Which frame a grey frame and its feature list were made from: the frame's QImage::cacheKey
// (0 for none; any change to an image's pixels gives it a new key).
struct Origin {
    qint64 key = 0;
    bool hasFeatures = false;
};

// Everything one estimate needs beyond its inputs, kept per thread so that a stream of frames
// reuses the same memory. The grey frames and features of the last pair stay for the next
// call: in a stream the current frame comes back as the next previous one (or the previous
// one stays the reference), so each frame is analysed once instead of twice.
struct Workspace {
    std::optional<ScrollingMotionEstimatorConfig> config; // what the frames below were made with
    Origin previousOrigin;
    Origin currentOrigin;
    GrayFrameMaker grayFrameMaker;
    GrayFrame previous;
    GrayFrame current;
    FeatureExtractor featureExtractor;
    std::vector<Feature> previousFeatures;
    std::vector<Feature> currentFeatures;
    FeatureMatcher matcher;
    std::vector<FeatureMatch> matches;
    std::vector<FeatureMatch> moving;
    std::vector<FeatureMatch> stationary;
    MotionVoter voter;
    std::vector<char> isInlier; // by previous feature index
    std::vector<FeatureMatch> stillFeatures;
    ShiftVerifier verifier;
    PhotometricMotionSearch photometricSearch;
};

// `frame` made from `image` unless it already was.
bool makeGrey(Workspace& w, const QImage& image, GrayFrame& frame, Origin& origin) {
    const qint64 key = image.cacheKey();
    if (origin.key == key) {
        return true;
    }
    origin = {};
    if (!w.grayFrameMaker.make(image, w.config->maximumAnalysisWidth, frame)) {
        return false;
    }
    origin.key = key;
    return true;
}

// The grey frames of both images in w.previous and w.current, reusing those of the last call.
bool prepareGrey(Workspace& w, const QImage& previous, const QImage& current,
                 const ScrollingMotionEstimatorConfig& config) {
    if (w.config != config) {
        w.config = config;
        w.previousOrigin = {};
        w.currentOrigin = {};
    }
    const qint64 previousKey = previous.cacheKey();
    if (w.previousOrigin.key != previousKey && w.currentOrigin.key == previousKey) {
        std::swap(w.previous, w.current);
        std::swap(w.previousFeatures, w.currentFeatures);
        std::swap(w.previousOrigin, w.currentOrigin);
    }
    return makeGrey(w, previous, w.previous, w.previousOrigin) &&
           makeGrey(w, current, w.current, w.currentOrigin);
}

void extractFeatures(Workspace& w, const GrayFrame& frame, Origin& origin,
                     std::vector<Feature>& features) {
    if (!origin.hasFeatures) {
        w.featureExtractor.extract(frame, *w.config, features);
        origin.hasFeatures = true;
    }
}

int rounded(double value) {
    return int(std::lround(value));
}

// The vote sees corners only on the grid of `detectionStride` rows, so its shift can miss the
// true one by up to a stride less one row, and at the analysis scale of a wide frame every odd
// shift would be off by one (a seam of two frame rows, or a rejected motion on sharp text). The
// pixels decide among the neighbouring shifts; ties keep the vote's.
int refinedShift(Workspace& w, int voted, ShiftBounds bounds,
                 const ScrollingMotionEstimatorConfig& config) {
    const int reach = std::max(config.detectionStride, 1) - 1;
    int best = voted;
    double bestMean = w.verifier.verify(w.previous, w.current, voted, 0, 0).trimmedMean;
    for (int shift = std::max(voted - reach, bounds.minimum);
         shift <= std::min(voted + reach, bounds.maximum); ++shift) {
        if (shift == voted) {
            continue;
        }
        const double mean = w.verifier.verify(w.previous, w.current, shift, 0, 0).trimmedMean;
        if (mean < bestMean) {
            best = shift;
            bestMean = mean;
        }
    }
    return best;
}

// Fixed insets in frame pixels: the larger of the feature and the row evidence of each band.
// Features that moved with the vote are no evidence of a fixed band, even when the scroll is
// small enough for them to count as stationary too: otherwise a slow scroll would report a
// quarter of the frame as fixed at both ends.
FixedBands fixedInsets(Workspace& w, const MotionVote& vote, int shift,
                       const ScrollingMotionEstimatorConfig& config) {
    w.isInlier.assign(w.previousFeatures.size(), 0);
    for (const FeatureMatch& inlier : vote.inliers) {
        w.isInlier[std::size_t(inlier.previousIndex)] = 1;
    }
    w.stillFeatures.clear();
    for (const FeatureMatch& match : w.stationary) {
        if (!w.isInlier[std::size_t(match.previousIndex)]) {
            w.stillFeatures.push_back(match);
        }
    }
    const double scale = w.current.sourceScaleY;
    const FixedBands byFeatures = featureBands(w.stillFeatures, w.currentFeatures, w.current.width,
                                               w.current.height, scale, config.briefRadius);
    const FixedBands byRows = photometricBands(w.previous, w.current, shift);
    return {std::max(rounded(byRows.top * scale), byFeatures.top),
            std::max(rounded(byRows.bottom * scale), byFeatures.bottom)};
}

} // namespace

ScrollingMotionEstimate ScrollingMotionEstimator::estimate(const QImage& previous,
                                                           const QImage& current,
                                                           std::optional<int> expectedDeltaY,
                                                           double overlapRatio) const {
    using Kind = ScrollingMotionEstimate::Kind;
    using Method = ScrollingMotionEstimate::Method;
    if (previous.size() != current.size() || current.width() < 1 || current.height() < 1) {
        return {Kind::inconclusive, Method::none};
    }
    thread_local Workspace w;
    if (!prepareGrey(w, previous, current, config_) || w.previous.width != w.current.width ||
        w.previous.height != w.current.height) {
        return {Kind::failed, Method::none};
    }
    const int frameHeight = current.height();

    const double still =
        meanAbsoluteDifference(w.previous, w.current, 0, config_.pixelFallbackColumns);
    if (still <= 0.5) {
        ScrollingMotionEstimate identical{Kind::stationary, Method::identical};
        identical.overlapPixels = frameHeight;
        identical.confidence = 1;
        return identical;
    }
    const double ratio = std::clamp(overlapRatio, 0.05, 0.95);

    extractFeatures(w, w.previous, w.previousOrigin, w.previousFeatures);
    extractFeatures(w, w.current, w.currentOrigin, w.currentFeatures);
    w.matcher.match(w.previousFeatures, w.currentFeatures, config_, w.matches);
    const int matchCount = int(w.matches.size());
    const ShiftBounds bounds = shiftBounds(w.previous, ratio, config_);
    if (matchCount < config_.minimumFeatureMatches) {
        return w.photometricSearch.estimate(w.previous, w.current, bounds, expectedDeltaY,
                                            frameHeight, matchCount, config_);
    }

    selectMovingMatches(w.matches, bounds.minimum, bounds.maximum, config_, w.moving);
    selectStationaryMatches(w.matches, config_, w.stationary);
    if (const auto vote = w.voter.vote(w.moving, w.previous.width, w.previous.height, config_)) {
        const int dy = refinedShift(w, vote->dy, bounds, config_);
        const FixedBands insets = fixedInsets(w, *vote, dy, config_);
        const double scale = w.current.sourceScaleY;
        const ShiftVerification check = w.verifier.verify(
            w.previous, w.current, dy, rounded(insets.top / scale), rounded(insets.bottom / scale));
        const int inliers = int(vote->inliers.size());
        const double confidence =
            std::min(0.45 * std::min(inliers / double(std::max(matchCount, 1)) / 0.55, 1.0) +
                         0.25 * std::min(vote->coverage / 0.3, 1.0) + 0.2 * check.confidence +
                         0.1 * check.goodFraction,
                     1.0);
        ScrollingMotionEstimate motion{Kind::moved, Method::features};
        motion.deltaX = rounded(vote->dx * w.previous.sourceScaleX);
        motion.deltaY = rounded(dy * w.previous.sourceScaleY);
        motion.overlapPixels = std::max(frameHeight - motion.deltaY, 0);
        motion.confidence = confidence;
        motion.featureMatchCount = matchCount;
        motion.inlierCount = inliers;
        motion.fixedTopInset = insets.top;
        motion.fixedBottomInset = insets.bottom;
        if (std::abs(vote->dx) > config_.horizontalTolerance) {
            motion.kind = Kind::horizontal;
            return motion;
        }
        const bool accepted = inliers >= config_.minimumMovingInliers &&
                              vote->coverage >= config_.minimumMovingCoverage &&
                              confidence >= config_.minimumFeatureConfidence &&
                              check.confidence >= config_.minimumPhotometricConfidence &&
                              check.goodFraction >= 0.38;
        if (accepted) {
            return motion;
        }
    }

    const int stationaryCount = int(w.stationary.size());
    if (stationaryCount >= config_.minimumFeatureMatches && still <= 12) {
        const FixedBands insets =
            featureBands(w.stationary, w.currentFeatures, w.current.width, w.current.height,
                         w.current.sourceScaleY, config_.briefRadius);
        ScrollingMotionEstimate stationary{Kind::stationary, Method::features};
        stationary.overlapPixels = frameHeight;
        stationary.confidence = std::min(stationaryCount / 30.0, 1.0);
        stationary.featureMatchCount = matchCount;
        stationary.inlierCount = stationaryCount;
        stationary.fixedTopInset = insets.top;
        stationary.fixedBottomInset = insets.bottom;
        return stationary;
    }
    ScrollingMotionEstimate inconclusive{Kind::inconclusive, Method::none};
    inconclusive.featureMatchCount = matchCount;
    return inconclusive;
}

} // namespace lumadex
