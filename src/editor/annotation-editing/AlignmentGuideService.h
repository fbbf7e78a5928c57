#pragma once

#include "model/AlignmentGuide.h"

#include <QRectF>
#include <QUuid>
#include <vector>

namespace lumadex {

// An annotation to compare a moving frame with: its id and its bounds on the canvas.
struct GuideCandidate {
    QUuid id;
    QRectF bounds;
};

class AlignmentGuideServiceProtocol {
public:
    virtual ~AlignmentGuideServiceProtocol() = default;

    virtual double defaultSnapThreshold() const = 0;
    virtual std::vector<AlignmentGuide>
    findAlignmentGuides(const QRectF& movingFrame, const QUuid& excludedId,
                        const std::vector<GuideCandidate>& others) const = 0;
    virtual QRectF snapFrame(const QRectF& frame,
                             const std::vector<AlignmentGuide>& guides) const = 0;
    virtual std::vector<QRectF> align(const std::vector<QRectF>& frames,
                                      AlignmentType type) const = 0;
    virtual std::vector<QRectF> distribute(const std::vector<QRectF>& frames,
                                           DistributionType type) const = 0;
};

// Guide lines while an annotation is dragged, snapping onto them when the drag ends, and the
// alignment and distribution of a multi-selection. Pure arithmetic on canvas rectangles (y grows
// downward); holds only its snap threshold, so one instance serves the whole process.
class AlignmentGuideService : public AlignmentGuideServiceProtocol {
public:
    explicit AlignmentGuideService(double snapThreshold = 8) : snapThreshold_(snapThreshold) {}

    // The process's instance, with the threshold of 8 points.
    static const AlignmentGuideService& shared();

    // How near (inclusive, in points) a line must come to produce a guide or to snap.
    double defaultSnapThreshold() const override { return snapThreshold_; }

    // Every edge or centre line of the others within reach of one of the moving frame's six
    // lines, in the order of the others and then of the eighteen comparisons; the guide sits on
    // the other annotation's line. Guides that agree to a tenth of a point (truncated) collapse
    // into the first one. The excluded id (the moving annotation) is skipped.
    std::vector<AlignmentGuide>
    findAlignmentGuides(const QRectF& movingFrame, const QUuid& excludedId,
                        const std::vector<GuideCandidate>& others) const override;
    // The frame moved so that its nearest line (left/top edge first on a tie, then the centre,
    // then the right/bottom edge) lies on each guide within reach; the last such guide of each
    // orientation wins. Distances are measured from the frame as passed in. Size unchanged.
    QRectF snapFrame(const QRectF& frame, const std::vector<AlignmentGuide>& guides) const override;

    // One rectangle per input, same order and sizes; the outermost edge, or the mean of the
    // centres, becomes common. Fewer than two rectangles come back unchanged.
    std::vector<QRectF> align(const std::vector<QRectF>& frames, AlignmentType type) const override;
    // Centres equally spaced between the first and the last centre (a stable sort by centre);
    // fewer than three rectangles come back unchanged.
    std::vector<QRectF> distribute(const std::vector<QRectF>& frames,
                                   DistributionType type) const override;

    // Drops every guide whose orientation and position × 10 (truncated toward zero) match an
    // earlier one's.
    static std::vector<AlignmentGuide> removeDuplicateGuides(std::vector<AlignmentGuide> guides);

private:
    double snapThreshold_;
};

} // namespace lumadex
