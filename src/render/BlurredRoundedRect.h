#pragma once

#include "render/ShadowCoverage.h"

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <vector>

namespace lumadex {

// The coverage of an opaque rounded rectangle blurred by a Gaussian, computed from its outline:
// a blurred rectangle is the product of two one-dimensional error-function profiles, and each
// rounded corner takes away the blurred area between the corner's square and its quarter
// circle, summed over thin rows of that area. Exact up to those rows' height.
class BlurredRoundedRect final : public ShadowCoverage {
public:
    // `rect` and `radius` in device pixels; the coverage is asked at device pixels inside
    // `area`, for the rectangle moved by `offset`; `sigma` is the Gaussian's standard deviation.
    BlurredRoundedRect(const QRectF& rect, double radius, double sigma, QPointF offset,
                       const QRect& area);

    void row(int y, int left, int width, float* out) const override;
    void hidden(int y, int left, int width, std::uint8_t* out) const override;

private:
    struct Corner {
        int firstColumn = 0; // device columns and rows the corner reaches, within the area
        int columns = 0;
        int firstRow = 0;
        int rows = 0;
        std::vector<float> columnTerms; // [strip][column]: the strip's blurred width profile
        std::vector<float> rowWeights;  // [strip][row]: the Gaussian's weight of the strip
    };
    void addCorner(double cornerX, double cornerY, bool mirrorX, bool mirrorY);

    QRectF rect_;
    double radius_;
    double sigma_;
    QPointF offset_;
    QRect area_;
    int strips_ = 0;
    std::vector<float> columnProfile_; // by area column
    std::vector<float> rowProfile_;    // by area row
    std::vector<Corner> corners_;
};

} // namespace lumadex
