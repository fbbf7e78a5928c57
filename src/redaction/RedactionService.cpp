#include "redaction/RedactionServiceProtocol.h"

#include <QCoreApplication>

namespace lumadex {

void UnavailableSensitiveInfoDetector::detectSensitiveInfo(const QImage&, Completion done) {
    done(std::unexpected(SensitiveInfoDetectionError{
        SensitiveInfoDetectionError::Kind::processingFailed,
        QCoreApplication::translate("SensitiveInfoDetector",
                                    "Sensitive-information detection is not available")}));
}

std::vector<BlurAnnotation>
RedactionService::createBlurAnnotations(const std::vector<SensitiveInfoDetection>& detections,
                                        const QSizeF& imageSize, double margin) const {
    const QRectF image(QPointF(0, 0), imageSize);
    std::vector<QRectF> areas;
    for (const SensitiveInfoDetection& detection : detections) {
        const QRectF area =
            detection.boundingBox.adjusted(-margin, -margin, margin, margin).intersected(image);
        if (!area.isEmpty()) {
            areas.push_back(area);
        }
    }
    // Merging two areas can make the union reach a third: repeat until no two overlap.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < areas.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                if (areas[i].intersects(areas[j])) {
                    areas[i] = areas[i].united(areas[j]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
            }
        }
    }
    std::vector<BlurAnnotation> regions;
    for (const QRectF& area : areas) {
        BlurAnnotation blur;
        blur.id = QUuid::createUuid();
        blur.bounds = area;
        blur.blurRadius = defaultBlurRadius_;
        regions.push_back(blur);
    }
    return regions;
}

} // namespace lumadex
