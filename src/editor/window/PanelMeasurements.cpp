#include "editor/window/PanelMeasurements.h"

#include <algorithm>

namespace lumadex {

PanelMeasurements panelMeasurements(LayoutMode mode) {
    const std::vector<LayoutElement> visible = visibleElements(mode);
    const bool showsLabels =
        std::ranges::find(visible, LayoutElement::panelLabels) != visible.end();
    PanelMeasurements measurements{};
    switch (mode) {
    case LayoutMode::full:
        measurements = {16, 16, 10, 13.0, 12.0, 8, 4};
        break;
    case LayoutMode::compact:
        measurements = {12, 12, 10, 12.0, 11.0, 8, 4};
        break;
    case LayoutMode::minimal:
        measurements = {8, 8, 8, std::nullopt, std::nullopt, 4, 4};
        break;
    }
    if (!showsLabels) {
        measurements.titlePoints.reset();
    }
    return measurements;
}

} // namespace lumadex
