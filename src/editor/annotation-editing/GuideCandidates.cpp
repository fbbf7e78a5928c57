#include "editor/annotation-editing/GuideCandidates.h"

namespace lumadex {

const std::vector<GuideCandidate>& GuideCandidates::against(const QUuid& movingId,
                                                            const std::vector<AnyAnnotation>& layer,
                                                            const CanvasBounds& canvasBounds) {
    if (builtFor_ == movingId) {
        return candidates_;
    }
    candidates_.clear();
    candidates_.reserve(layer.size());
    for (const AnyAnnotation& annotation : layer) {
        if (annotation.id() != movingId) {
            candidates_.push_back({annotation.id(), canvasBounds(annotation)});
        }
    }
    builtFor_ = movingId;
    return candidates_;
}

void GuideCandidates::layerChanged(const std::optional<QUuid>& soleId) {
    if (!soleId || soleId != builtFor_) {
        builtFor_.reset();
    }
}

} // namespace lumadex
