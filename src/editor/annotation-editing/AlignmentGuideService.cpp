#include "editor/annotation-editing/AlignmentGuideService.h"

#include "model/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <utility>

namespace lumadex {

namespace {

using GuideType = AlignmentGuide::GuideType;

// minX, midX, maxX (vertical lines) or minY, midY, maxY (horizontal lines) of a rectangle.
std::array<double, 3> lines(const QRectF& r, GuideOrientation orientation) {
    if (orientation == GuideOrientation::vertical) {
        return {geometry::minX(r), geometry::midX(r), geometry::maxX(r)};
    }
    return {geometry::minY(r), geometry::midY(r), geometry::maxY(r)};
}

constexpr std::array<GuideType, 3> guideTypes{GuideType::leading, GuideType::center,
                                              GuideType::trailing};

// The new leading coordinate of a frame whose lines are `frameLines` and whose extent along the
// axis is `extent`, for a guide at `position`; none when the guide is out of reach.
std::optional<double> snappedOrigin(const std::array<double, 3>& frameLines, double extent,
                                    double position, double threshold) {
    const double dL = std::fabs(frameLines[0] - position);
    const double dC = std::fabs(frameLines[1] - position);
    const double dR = std::fabs(frameLines[2] - position);
    if (dL <= threshold && dL <= dC && dL <= dR) {
        return position;
    }
    if (dC <= threshold && dC <= dL && dC <= dR) {
        return position - extent / 2;
    }
    if (dR <= threshold) {
        return position - extent;
    }
    return std::nullopt;
}

std::vector<QRectF> standardizedCopies(const std::vector<QRectF>& frames) {
    std::vector<QRectF> copies;
    copies.reserve(frames.size());
    for (const QRectF& r : frames) {
        copies.push_back(geometry::standardized(r));
    }
    return copies;
}

QRectF withOrigin(const QRectF& r, double x, double y) {
    return QRectF(x, y, r.width(), r.height());
}

// The rectangles with their centres spaced evenly along one axis, input order kept.
std::vector<QRectF> distributeAlong(const std::vector<QRectF>& frames, bool horizontal) {
    const auto centre = [horizontal](const QRectF& r) {
        return horizontal ? geometry::midX(r) : geometry::midY(r);
    };
    std::vector<std::size_t> order(frames.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return centre(frames[a]) < centre(frames[b]);
    });
    const double first = centre(frames[order.front()]);
    const double last = centre(frames[order.back()]);
    const double step = (last - first) / static_cast<double>(frames.size() - 1);
    std::vector<QRectF> result = standardizedCopies(frames);
    for (std::size_t k = 0; k < order.size(); ++k) {
        QRectF& r = result[order[k]];
        const double target = first + static_cast<double>(k) * step;
        r = horizontal ? withOrigin(r, target - r.width() / 2, r.y())
                       : withOrigin(r, r.x(), target - r.height() / 2);
    }
    return result;
}

// The line every rectangle is aligned on: the outermost edge, or the plain mean of the centres
// (summed in list order), which need not be the middle of the rectangles' union.
double alignmentReference(const std::vector<QRectF>& frames, AlignmentType type) {
    double (*line)(const QRectF&) = nullptr;
    switch (type) {
    case AlignmentType::left:
        line = geometry::minX;
        break;
    case AlignmentType::centerH:
        line = geometry::midX;
        break;
    case AlignmentType::right:
        line = geometry::maxX;
        break;
    case AlignmentType::top:
        line = geometry::minY;
        break;
    case AlignmentType::centerV:
        line = geometry::midY;
        break;
    case AlignmentType::bottom:
        line = geometry::maxY;
        break;
    }
    double reference = line(frames.front());
    double sum = 0;
    for (const QRectF& r : frames) {
        const double value = line(r);
        sum += value;
        if (type == AlignmentType::left || type == AlignmentType::top) {
            reference = std::min(reference, value);
        } else if (type == AlignmentType::right || type == AlignmentType::bottom) {
            reference = std::max(reference, value);
        }
    }
    if (type == AlignmentType::centerH || type == AlignmentType::centerV) {
        return sum / static_cast<double>(frames.size());
    }
    return reference;
}

} // namespace

const AlignmentGuideService& AlignmentGuideService::shared() {
    static const AlignmentGuideService service;
    return service;
}

std::vector<AlignmentGuide>
AlignmentGuideService::findAlignmentGuides(const QRectF& movingFrame, const QUuid& excludedId,
                                           const std::vector<GuideCandidate>& others) const {
    std::vector<AlignmentGuide> guides;
    const std::array<double, 3> movingX = lines(movingFrame, GuideOrientation::vertical);
    const std::array<double, 3> movingY = lines(movingFrame, GuideOrientation::horizontal);
    for (const GuideCandidate& other : others) {
        if (other.id == excludedId) {
            continue;
        }
        for (const auto& [orientation, moving] :
             {std::pair{GuideOrientation::vertical, movingX},
              std::pair{GuideOrientation::horizontal, movingY}}) {
            const std::array<double, 3> target = lines(other.bounds, orientation);
            for (double line : moving) {
                for (std::size_t i = 0; i < 3; ++i) {
                    if (std::fabs(line - target[i]) <= snapThreshold_) {
                        guides.push_back({target[i], orientation, other.id, guideTypes[i]});
                    }
                }
            }
        }
    }
    return removeDuplicateGuides(std::move(guides));
}

std::vector<AlignmentGuide>
AlignmentGuideService::removeDuplicateGuides(std::vector<AlignmentGuide> guides) {
    // Keyed by orientation and the position in tenths of a point, truncated toward zero. Bounds
    // are finite; a guide at a position that is not a finite number is dropped rather than keyed.
    const auto tenths = [](const AlignmentGuide& guide) { return std::trunc(guide.position * 10); };
    std::vector<AlignmentGuide> kept;
    kept.reserve(guides.size());
    for (AlignmentGuide& guide : guides) {
        const double key = tenths(guide);
        if (!std::isfinite(key)) {
            continue;
        }
        const bool seen = std::any_of(kept.begin(), kept.end(), [&](const AlignmentGuide& k) {
            return k.orientation == guide.orientation && tenths(k) == key;
        });
        if (!seen) {
            kept.push_back(std::move(guide));
        }
    }
    return kept;
}

QRectF AlignmentGuideService::snapFrame(const QRectF& frame,
                                        const std::vector<AlignmentGuide>& guides) const {
    if (guides.empty()) {
        return frame;
    }
    double x = geometry::minX(frame);
    double y = geometry::minY(frame);
    const std::array<double, 3> frameX = lines(frame, GuideOrientation::vertical);
    const std::array<double, 3> frameY = lines(frame, GuideOrientation::horizontal);
    for (const AlignmentGuide& guide : guides) {
        const bool vertical = guide.orientation == GuideOrientation::vertical;
        const auto origin =
            vertical
                ? snappedOrigin(frameX, geometry::width(frame), guide.position, snapThreshold_)
                : snappedOrigin(frameY, geometry::height(frame), guide.position, snapThreshold_);
        if (origin) {
            (vertical ? x : y) = *origin;
        }
    }
    return QRectF(x, y, geometry::width(frame), geometry::height(frame));
}

std::vector<QRectF> AlignmentGuideService::align(const std::vector<QRectF>& frames,
                                                 AlignmentType type) const {
    if (frames.size() < 2) {
        return frames;
    }
    std::vector<QRectF> result = standardizedCopies(frames);
    const double reference = alignmentReference(result, type);
    for (QRectF& r : result) {
        switch (type) {
        case AlignmentType::left:
            r.moveLeft(reference);
            break;
        case AlignmentType::centerH:
            r.moveLeft(reference - r.width() / 2);
            break;
        case AlignmentType::right:
            r.moveLeft(reference - r.width());
            break;
        case AlignmentType::top:
            r.moveTop(reference);
            break;
        case AlignmentType::centerV:
            r.moveTop(reference - r.height() / 2);
            break;
        case AlignmentType::bottom:
            r.moveTop(reference - r.height());
            break;
        }
    }
    return result;
}

std::vector<QRectF> AlignmentGuideService::distribute(const std::vector<QRectF>& frames,
                                                      DistributionType type) const {
    if (frames.size() < 3) {
        return frames;
    }
    return distributeAlong(frames, type == DistributionType::horizontal);
}

} // namespace lumadex
