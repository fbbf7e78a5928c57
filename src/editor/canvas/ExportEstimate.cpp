#include "editor/canvas/ExportEstimate.h"

#include "model/Picture.h"
#include "render/ImageEncoding.h"

#include <QCoreApplication>
#include <QLocale>

namespace lumadex {

namespace {

double bytesPerPixel(ExportFormat format) {
    switch (format) {
    case ExportFormat::png:
        return 3.0;
    case ExportFormat::jpeg:
        return 0.5;
    case ExportFormat::webp:
        return 0.6;
    }
    return 3.0;
}

} // namespace

double exportPixelDensity(const QImage& pixels, QSizeF points) {
    return pixelScale(Picture{pixels, points});
}

double exportPixelDensity(const QImage& screenshot) {
    return exportPixelDensity(screenshot, screenshot.deviceIndependentSize());
}

QSize exportPixelSize(QSizeF canvasSize, double density) {
    return {static_cast<int>(canvasSize.width() * density),
            static_cast<int>(canvasSize.height() * density)};
}

std::int64_t estimatedExportBytes(QSizeF canvasSize, double density, ExportFormat format) {
    const double pixels = (canvasSize.width() * density) * (canvasSize.height() * density);
    return static_cast<std::int64_t>(pixels * bytesPerPixel(format));
}

QString exportPixelSizeText(QSize pixels) {
    return QCoreApplication::translate("ExportOptionsView", "%1 × %2")
        .arg(pixels.width())
        .arg(pixels.height());
}

QString formattedFileSize(std::int64_t bytes) {
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

} // namespace lumadex
