#pragma once

#include "editor/core/LayoutManagers.h"

#include <optional>

namespace lumadex {

// The right-hand panel's spacing, paddings and font sizes in one layout mode. A missing font
// size means the text is not shown in that mode.
struct PanelMeasurements {
    int sectionSpacing;
    int stackPadding;
    int headerPadding;
    std::optional<double> titlePoints;
    std::optional<double> summaryPoints;
    int contentSpacingAbove;
    int contentSpacingBelow;

    bool operator==(const PanelMeasurements&) const = default;
};

// full 16 / 16 / 10, title 13, summary 12, content 8 above; compact 12 / 12 / 10, 12, 11, 8;
// minimal 8 / 8 / 8, no title or summary, 4 above; always 4 below. Titles show only where the
// mode's visible elements hold the panel labels.
PanelMeasurements panelMeasurements(LayoutMode mode);

} // namespace lumadex
