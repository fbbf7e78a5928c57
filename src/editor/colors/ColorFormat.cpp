#include "editor/colors/ColorFormat.h"

namespace lumadex {

QString rawValue(ColorFormat format) {
    switch (format) {
    case ColorFormat::hex:
        return QStringLiteral("HEX");
    case ColorFormat::rgb:
        return QStringLiteral("RGB");
    case ColorFormat::hsl:
        return QStringLiteral("HSL");
    }
    return {};
}

std::optional<ColorFormat> colorFormatFromRawValue(const QString& raw) {
    for (ColorFormat format : {ColorFormat::hex, ColorFormat::rgb, ColorFormat::hsl}) {
        if (raw == rawValue(format)) {
            return format;
        }
    }
    return std::nullopt;
}

} // namespace lumadex
