#include "model/ExportFormat.h"

namespace lumadex {

std::string_view rawValue(ExportFormat format) {
    switch (format) {
    case ExportFormat::png:
        return "png";
    case ExportFormat::jpeg:
        return "jpeg";
    case ExportFormat::webp:
        return "webp";
    }
    return "png";
}

std::optional<ExportFormat> exportFormatFromRawValue(std::string_view raw) {
    for (ExportFormat format : allExportFormats) {
        if (rawValue(format) == raw) {
            return format;
        }
    }
    return std::nullopt;
}

QString fileExtension(ExportFormat format) {
    const std::string_view raw = rawValue(format);
    return QString::fromLatin1(raw.data(), static_cast<qsizetype>(raw.size()));
}

} // namespace lumadex
