#pragma once

#include <QString>
#include <optional>

namespace lumadex::zoompercentage {

// The zoom as a whole percentage: scale x 100 truncated toward zero, formatted "%lld%".
QString displayText(double scale);
// The same number without the "%", as editing starts with it.
QString editText(double scale);

// The scale a typed percentage sets: an optional single sign, then ASCII digits only, within the
// signed 64-bit range; clamped to 10 to 500, divided by 100, clamped to 0.1 to 5.0. None for any
// other text, which leaves the scale as it is.
std::optional<double> parse(const QString& text);

} // namespace lumadex::zoompercentage
