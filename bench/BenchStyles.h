#pragma once

#include "model/BackdropSettings.h"
#include "model/Picture.h"

#include <QSize>

// The inputs the styling benchmarks share, so their figures compare.
namespace lumadex::bench {

// Screenshot-like content at 2x (point size half the pixels): flat areas, gradients and
// text-like noise lines.
Picture styledScreenshot(QSize pixels);

// The heavy style: a blurred picture backdrop with saturation and grain, a dot pattern and a
// vignette overlay, padding 48.
BackdropSettings heavyBackdrop();

} // namespace lumadex::bench
