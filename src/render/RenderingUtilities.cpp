#include "render/RenderingUtilities.h"

namespace lumadex {

bool hasVisiblePixels(const QImage& image) {
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        return false;
    }
    if (!image.hasAlphaChannel()) {
        return true;
    }
    const QImage argb = image.format() == QImage::Format_ARGB32_Premultiplied ||
                                image.format() == QImage::Format_ARGB32
                            ? image
                            : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int stepX = argb.width() >= 24 ? argb.width() / 24 : 1;
    const int stepY = argb.height() >= 24 ? argb.height() / 24 : 1;
    for (int y = 0; y < argb.height(); y += stepY) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); x += stepX) {
            if (qAlpha(row[x]) > 8) {
                return true;
            }
        }
    }
    return false;
}

void drawRotatedImage(QPainter& painter, const QImage& image, const QRectF& rect, double radians) {
    painter.save();
    painter.translate(rect.center());
    painter.rotate(qRadiansToDegrees(radians));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(1);
    painter.drawImage(
        QRectF(-image.width() / 2.0, -image.height() / 2.0, image.width(), image.height()), image);
    painter.restore();
}

} // namespace lumadex
