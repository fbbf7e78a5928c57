#pragma once

#include <QString>
#include <array>
#include <optional>

namespace lumadex {

// Which view of the recognised text a results panel shows: the list of blocks or the whole text.
enum class OCRDisplayMode { blocks, fullText };

// Every mode in the order pickers list them.
inline constexpr std::array allOCRDisplayModes{OCRDisplayMode::blocks, OCRDisplayMode::fullText};

// "Blocks" or "Full Text": the stored name, also the key of the mode's title.
QString rawValue(OCRDisplayMode mode);
// The mode named exactly (case-sensitively) by `raw`; none for any other text.
std::optional<OCRDisplayMode> ocrDisplayMode(const QString& raw);
// The localised title of the mode.
QString displayTitle(OCRDisplayMode mode);

} // namespace lumadex
