#include "editor/window/CanvasAreaGeometry.h"

#include <algorithm>

namespace lumadex::canvas_area {

double annotationPanelWidth(QSizeF area, double floatingPanelsHeight, QSizeF canvasSize) {
    constexpr double margin = 80;
    const double availableWidth = std::max(area.width() - margin, 0.0);
    const double availableHeight =
        std::max(std::max(area.height() - floatingPanelsHeight, 0.0) - margin, 0.0);
    double scale = 1;
    if (canvasSize.width() > 0) {
        scale = std::min(scale, availableWidth / canvasSize.width());
    }
    if (canvasSize.height() > 0) {
        scale = std::min(scale, availableHeight / canvasSize.height());
    }
    const double displayedWidth = canvasSize.width() * scale;
    return std::max(0.0, std::min(area.width() - 24, std::max(520.0, displayedWidth + 20)));
}

} // namespace lumadex::canvas_area
