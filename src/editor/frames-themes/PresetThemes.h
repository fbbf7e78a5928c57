#pragma once

#include "model/Theme.h"

#include <vector>

namespace lumadex::themes {

// The twelve built-in style presets of the theme panel, in the panel's order ("clean" first).
const std::vector<PresetTheme>& presetThemes();

// The preset's help text: its name, its backdrop, then its frame, blur, noise and pattern when
// it has them, one per line.
QString themeDescription(const PresetTheme& preset);

} // namespace lumadex::themes
