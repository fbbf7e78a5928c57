#pragma once

#include <QSizeF>

namespace lumadex {

// The widest the floating annotation panel may be in an editor area of size `area` whose
// floating panels take `floatingPanelsHeight`, for a canvas of `canvasSize`: the area less 24,
// but at most the larger of 520 and the shown canvas width plus 20, and never below 0. The
// shown canvas width is the canvas fitted, never enlarged, into the area less 80 each way.
double floatingAnnotationPanelMaxWidth(QSizeF area, double floatingPanelsHeight, QSizeF canvasSize);

} // namespace lumadex
