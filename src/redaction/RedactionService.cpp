#include "redaction/RedactionServiceProtocol.h"

#include "model/geometry.h"

#include <algorithm>

namespace lumadex {

QRectF RedactionService::paddedArea(const QRectF& box, const QSizeF& imageSize, double padding) {
    const QRectF grown = geometry::outset(geometry::standardized(box), padding, padding);
    const double x = std::max(0.0, grown.x());
    const double y = std::max(0.0, grown.y());
    return QRectF(x, y, std::max(0.0, std::min(imageSize.width() - x, grown.width())),
                  std::max(0.0, std::min(imageSize.height() - y, grown.height())));
}

std::vector<BlurAnnotation>
RedactionService::createBlurAnnotations(const std::vector<SensitiveInfoDetection>& detections,
                                        const QSizeF& imageSize, double padding) const {
    std::vector<QRectF> areas;
    for (const SensitiveInfoDetection& detection : detections) {
        const QRectF area = paddedArea(detection.boundingBox, imageSize, padding);
        // A box wholly outside the image leaves nothing to blur.
        if (!geometry::isEmpty(area)) {
            areas.push_back(area);
        }
    }
    std::vector<BlurAnnotation> regions;
    for (const QRectF& area : mergeOverlappingRects(std::move(areas))) {
        BlurAnnotation blur;
        blur.id = QUuid::createUuid();
        blur.bounds = area;
        blur.blurRadius = defaultBlurRadius_;
        blur.color = CodableColor{0, 0, 0, 0};
        blur.strokeWidth = 0;
        blur.blurType = BlurType::gaussian;
        blur.intensity = 0.5;
        regions.push_back(blur);
    }
    return regions;
}

std::vector<QRectF> RedactionService::mergeOverlappingRects(std::vector<QRectF> rects) const {
    std::vector<QRectF> joined;
    std::vector<QRectF> remaining = std::move(rects);
    while (!remaining.empty()) {
        QRectF current = remaining.front();
        remaining.erase(remaining.begin());
        // A join can bring the group within reach of a rectangle passed over earlier in the
        // pass: passes repeat until one joins nothing.
        for (bool joinedAny = true; joinedAny && !remaining.empty();) {
            joinedAny = false;
            std::vector<QRectF> kept;
            for (const QRectF& rect : remaining) {
                if (geometry::intersects(geometry::outset(current, joinDistance, joinDistance),
                                         rect)) {
                    current = geometry::united(current, rect);
                    joinedAny = true;
                } else {
                    kept.push_back(rect);
                }
            }
            remaining = std::move(kept);
        }
        joined.push_back(current);
    }
    return joined;
}

} // namespace lumadex
