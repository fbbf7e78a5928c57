#include "render/ExportError.h"

#include <QCoreApplication>

namespace lumadex {

QString displayName(ExportFormat format) {
    switch (format) {
    case ExportFormat::png:
        return QStringLiteral("PNG");
    case ExportFormat::jpeg:
        return QStringLiteral("JPEG");
    case ExportFormat::webp:
        return QStringLiteral("WebP");
    }
    return QStringLiteral("PNG");
}

namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("ExportError", text);
}
} // namespace

QString ExportError::message() const {
    switch (code) {
    case Code::fileWriteFailed:
        return tr("Failed to write file: %1").arg(path);
    case Code::unsupportedFormat:
        if (format == ExportFormat::webp) {
            return tr("WebP export is not available on this macOS runtime. Please export as PNG "
                      "or JPEG.");
        }
        return tr("Unsupported export format: %1").arg(displayName(format));
    case Code::renderingFailed:
        return tr("Image rendering failed");
    case Code::clipboardFailed:
        return tr("Failed to copy to clipboard");
    case Code::invalidFormat:
        return tr("Unsupported export format");
    case Code::insufficientDiskSpace:
        return tr("Insufficient disk space");
    case Code::userCancelled:
        return tr("Export cancelled by user");
    case Code::webpDimensionsTooLarge:
        return tr("WebP images can be at most 16383 pixels wide and high. Please export as PNG "
                  "or JPEG.");
    }
    return tr("Image rendering failed");
}

} // namespace lumadex
