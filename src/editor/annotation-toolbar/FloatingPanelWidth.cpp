#include "editor/annotation-toolbar/FloatingPanelWidth.h"

#include <algorithm>

namespace lumadex {

namespace {

constexpr double canvasInset = 80;
constexpr double panelInset = 24;
constexpr double widestFloor = 520;
constexpr double canvasAllowance = 20;

} // namespace

double floatingAnnotationPanelMaxWidth(QSizeF area, double floatingPanelsHeight,
                                       QSizeF canvasSize) {
    const double roomAcross = std::max(0.0, area.width() - canvasInset);
    const double roomDown =
        std::max(0.0, std::max(0.0, area.height() - floatingPanelsHeight) - canvasInset);
    double shownWidth = 0;
    if (canvasSize.width() > 0 || canvasSize.height() > 0) {
        double scale = 1;
        if (canvasSize.width() > 0) {
            scale = std::min(scale, roomAcross / canvasSize.width());
        }
        if (canvasSize.height() > 0) {
            scale = std::min(scale, roomDown / canvasSize.height());
        }
        shownWidth = canvasSize.width() * scale;
    }
    return std::max(0.0, std::min(area.width() - panelInset,
                                  std::max(widestFloor, shownWidth + canvasAllowance)));
}

} // namespace lumadex
