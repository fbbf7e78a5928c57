#include "ocr/OCRDisplayMode.h"

#include <QCoreApplication>

namespace lumadex {

QString rawValue(OCRDisplayMode mode) {
    return mode == OCRDisplayMode::blocks ? QStringLiteral("Blocks") : QStringLiteral("Full Text");
}

std::optional<OCRDisplayMode> ocrDisplayMode(const QString& raw) {
    for (OCRDisplayMode mode : allOCRDisplayModes) {
        if (rawValue(mode) == raw) {
            return mode;
        }
    }
    return std::nullopt;
}

QString displayTitle(OCRDisplayMode mode) {
    return QCoreApplication::translate("OCRDisplayMode", rawValue(mode).toUtf8().constData());
}

} // namespace lumadex
