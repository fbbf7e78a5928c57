#pragma once

#include "editor/annotation-editing/AlignmentGuideService.h"
#include "model/AnyAnnotation.h"

#include <QUuid>
#include <functional>
#include <optional>
#include <vector>

namespace lumadex {

// What a moved annotation's frame is compared with for alignment guides: every other
// annotation with its bounds on the canvas, in layer order. Worked out once for a move and
// kept while only the moved annotation changes: a drag step moves just that one, and working
// out the bounds of every annotation at every step (a stroke's over all its points) was a
// good part of the step.
class GuideCandidates {
public:
    using CanvasBounds = std::function<QRectF(const AnyAnnotation&)>;

    // The candidates for a frame of `movingId` against `layer`; built again when the layer
    // changed since they were built for it.
    const std::vector<GuideCandidate>& against(const QUuid& movingId,
                                               const std::vector<AnyAnnotation>& layer,
                                               const CanvasBounds& canvasBounds);
    // The layer changed: only the annotation `soleId` (which the kept candidates leave out when
    // it is the one they were built for), or, with none, anything.
    void layerChanged(const std::optional<QUuid>& soleId = std::nullopt);

private:
    std::optional<QUuid> builtFor_; // none: nothing kept
    std::vector<GuideCandidate> candidates_;
};

} // namespace lumadex
