#pragma once

#include "redaction/SensitiveInfoDetectorProtocol.h"

#include "model/Annotations.h"

#include <QSizeF>
#include <vector>

namespace lumadex {

// Turns findings into blur regions over the image.
class RedactionServiceProtocol {
public:
    virtual ~RedactionServiceProtocol() = default;
    // One blur region per area, in image points: each box grown by `margin`, kept inside the
    // image, overlapping boxes merged. No findings give no regions.
    virtual std::vector<BlurAnnotation>
    createBlurAnnotations(const std::vector<SensitiveInfoDetection>& detections,
                          const QSizeF& imageSize, double margin) const = 0;
};

// The standard redaction: Gaussian blur regions of radius `defaultBlurRadius`.
class RedactionService final : public RedactionServiceProtocol {
public:
    explicit RedactionService(double defaultBlurRadius = 15)
        : defaultBlurRadius_(defaultBlurRadius) {}

    double defaultBlurRadius() const { return defaultBlurRadius_; }
    std::vector<BlurAnnotation>
    createBlurAnnotations(const std::vector<SensitiveInfoDetection>& detections,
                          const QSizeF& imageSize, double margin) const override;

private:
    double defaultBlurRadius_;
};

} // namespace lumadex
