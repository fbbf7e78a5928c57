#include "editor/annotation-editing/RubberBandSelection.h"

#include "model/geometry.h"

#include <algorithm>
#include <cmath>

namespace lumadex {

void RubberBandSelection::begin(QPointF point) {
    isActive.set(true);
    start.set(point);
    end.set(point);
}

std::optional<QRectF> RubberBandSelection::rect() const {
    if (!isActive.get() || !start.get() || !end.get()) {
        return std::nullopt;
    }
    const QPointF from = *start.get();
    const QPointF to = *end.get();
    return QRectF(std::min(from.x(), to.x()), std::min(from.y(), to.y()),
                  std::fabs(to.x() - from.x()), std::fabs(to.y() - from.y()));
}

void RubberBandSelection::finish() {
    if (const auto band = rect()) {
        if (band->width() > minimumSide && band->height() > minimumSide) {
            selectIn(*band);
        }
    }
    reset();
}

void RubberBandSelection::reset() {
    isActive.set(false);
    start.set(std::nullopt);
    end.set(std::nullopt);
}

void RubberBandSelection::selectIn(const QRectF& rect) {
    const QRectF band = geometry::standardized(rect);
    QSet<QUuid> ids = host_.selectedAnnotations();
    const std::vector<AnyAnnotation>& annotations = host_.annotations();
    for (const AnyAnnotation& annotation : annotations) {
        // The plain bounds, without the click margin; touching counts.
        if (geometry::intersects(host_.canvasBounds(annotation), band)) {
            ids.insert(annotation.id());
        }
    }
    host_.setSelectedAnnotations(ids);
    for (auto it = annotations.rbegin(); it != annotations.rend(); ++it) {
        if (ids.contains(it->id())) {
            host_.setSelectedAnnotation(*it);
            return;
        }
    }
}

} // namespace lumadex
