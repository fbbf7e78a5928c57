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
    // One blur region per joined area, in image points: each box grown by `padding` and kept
    // inside the image, boxes within 2 points of each other joined. No findings give no regions.
    virtual std::vector<BlurAnnotation>
    createBlurAnnotations(const std::vector<SensitiveInfoDetection>& detections,
                          const QSizeF& imageSize, double padding) const = 0;
    // Joins every group of rectangles that meet once grown by 2 points into their union, in the
    // order each group's first rectangle came.
    virtual std::vector<QRectF> mergeOverlappingRects(std::vector<QRectF> rects) const = 0;
};

// The standard redaction: Gaussian blur regions of radius `defaultBlurRadius`, intensity 0.5.
class RedactionService final : public RedactionServiceProtocol {
public:
    // How close two areas may come before they are joined.
    static constexpr double joinDistance = 2;

    explicit RedactionService(double defaultBlurRadius = 15)
        : defaultBlurRadius_(defaultBlurRadius) {}

    double defaultBlurRadius() const { return defaultBlurRadius_; }
    std::vector<BlurAnnotation>
    createBlurAnnotations(const std::vector<SensitiveInfoDetection>& detections,
                          const QSizeF& imageSize, double padding) const override;
    std::vector<QRectF> mergeOverlappingRects(std::vector<QRectF> rects) const override;

    // A box grown by the padding with its origin moved into the image; a box cut at the left or
    // top keeps its grown size, limited only by the right and bottom edges.
    static QRectF paddedArea(const QRectF& box, const QSizeF& imageSize, double padding);

private:
    double defaultBlurRadius_;
};

} // namespace lumadex
