#pragma once

#include <QSizeF>

namespace lumadex {

// The canvas area's rules, apart from its widgets.
namespace canvas_area {

inline constexpr int panelTopPadding = 12;
inline constexpr int panelSpacing = 8;

// The width offered to the floating annotation panel in an area of `area` points whose top
// `floatingPanelsHeight` points the floating panels take: 20 more than the width at which a
// canvas of `canvasSize` is shown fitted (80 points of margin on each axis, never enlarged),
// at least 520, at most the area's width less 24, never negative.
double annotationPanelWidth(QSizeF area, double floatingPanelsHeight, QSizeF canvasSize);

} // namespace canvas_area
} // namespace lumadex
