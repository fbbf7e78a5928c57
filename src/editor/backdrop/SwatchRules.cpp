#include "editor/backdrop/SwatchRules.h"

#include <QPainter>
#include <cmath>

namespace lumadex {

namespace {

bool within(double a, double b, double tolerance) {
    return std::fabs(a - b) < tolerance;
}

} // namespace

bool solidColorsMatch(const CodableColor& a, const CodableColor& b) {
    return within(a.red, b.red, 0.01) && within(a.green, b.green, 0.01) &&
           within(a.blue, b.blue, 0.01);
}

bool patternColorsMatch(const CodableColor& a, const CodableColor& b) {
    return within(a.red, b.red, 0.05) && within(a.green, b.green, 0.05) &&
           within(a.blue, b.blue, 0.05) && within(a.alpha, b.alpha, 0.05);
}

bool isLightColor(const CodableColor& color) {
    const double luma = 0.299 * color.red + 0.587 * color.green + 0.114 * color.blue;
    return std::isnan(luma) || luma > 0.5;
}

void paintCheckerboard(QPainter& painter, const QRectF& area) {
    constexpr double side = 4;
    const int rows = static_cast<int>(std::floor(area.height() / side));
    const int columns = static_cast<int>(std::floor(area.width() / side));
    const QColor grey(128, 128, 128, 77);
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= columns; ++c) {
            painter.fillRect(QRectF(area.left() + side * c, area.top() + side * r, side, side),
                             (r + c) % 2 == 0 ? QColor(Qt::white) : grey);
        }
    }
    painter.restore();
}

} // namespace lumadex
