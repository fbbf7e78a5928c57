#pragma once

#include "model/CodableColor.h"

namespace lumadex::namedColors {

// The standard named colours of the annotation palette, opaque sRGB.
inline constexpr CodableColor red{1, 0.23, 0.19, 1};
inline constexpr CodableColor orange{1, 0.58, 0, 1};
inline constexpr CodableColor yellow{1, 0.8, 0, 1};
inline constexpr CodableColor green{0.2, 0.78, 0.35, 1};
inline constexpr CodableColor blue{0, 0.48, 1, 1};
inline constexpr CodableColor purple{0.69, 0.32, 0.87, 1};
inline constexpr CodableColor pink{1, 0.18, 0.33, 1};
inline constexpr CodableColor white{1, 1, 1, 1};
inline constexpr CodableColor gray{0.56, 0.56, 0.58, 1};
inline constexpr CodableColor black{0, 0, 0, 1};

} // namespace lumadex::namedColors
