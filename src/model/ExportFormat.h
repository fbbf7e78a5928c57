#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string_view>

namespace lumadex {

// The output file formats. The raw value is what is stored and also the file extension.
enum class ExportFormat { png, jpeg, webp };

inline constexpr std::array<ExportFormat, 3> allExportFormats{ExportFormat::png, ExportFormat::jpeg,
                                                              ExportFormat::webp};

std::string_view rawValue(ExportFormat format);
// The case named by a stored raw value; nothing for a value that names no case.
std::optional<ExportFormat> exportFormatFromRawValue(std::string_view raw);
// The file extension, the raw value as text.
QString fileExtension(ExportFormat format);

} // namespace lumadex
