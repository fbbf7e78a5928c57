#pragma once

#include "model/BackdropSettings.h"

namespace lumadex {

// The backdrops of the built-in themes and style presets: a solid colour, or a built-in
// gradient (with no solid colour), everything else at its default.
BackdropSettings solidBackdrop(CodableColor color);
BackdropSettings gradientBackdrop(const char* presetId);

} // namespace lumadex
