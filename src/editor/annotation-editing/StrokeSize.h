#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string_view>

namespace lumadex {

// The four line thicknesses of the size picker.
enum class StrokeSize { small, medium, large, extraLarge };

inline constexpr std::array<StrokeSize, 4> allStrokeSizes{
    StrokeSize::small, StrokeSize::medium, StrokeSize::large, StrokeSize::extraLarge};

// "S", "M", "L", "XL"; also the size's id.
std::string_view rawValue(StrokeSize size);
// Exact, case-sensitive match; "xl" names no size.
std::optional<StrokeSize> strokeSizeFromRawValue(std::string_view raw);
// The stroke width in points: 2, 4, 6 or 8.
double width(StrokeSize size);
// The translated name followed by the width, e.g. "Medium (4px)".
QString displayName(StrokeSize size);

} // namespace lumadex
