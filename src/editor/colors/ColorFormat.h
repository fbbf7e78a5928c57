#pragma once

#include <QString>
#include <optional>

namespace lumadex {

// The text notations of a picked colour, in their fixed order.
enum class ColorFormat { hex, rgb, hsl };

// "HEX", "RGB", "HSL": the stored form of the preferred format.
QString rawValue(ColorFormat format);
// Exact, case-sensitive match of a stored form; nothing for any other text.
std::optional<ColorFormat> colorFormatFromRawValue(const QString& raw);

} // namespace lumadex
