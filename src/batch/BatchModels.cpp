#include "batch/BatchModels.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace lumadex {

QString BatchExportStatus::displayName() const {
    switch (kind) {
    case Case::success:
        return QCoreApplication::translate("BatchExportStatus", "Success");
    case Case::failed:
        return QCoreApplication::translate("BatchExportStatus", "Failed");
    case Case::pending:
        return QCoreApplication::translate("BatchExportStatus", "Pending");
    case Case::exporting:
        return QCoreApplication::translate("BatchExportStatus", "Exporting...");
    }
    return {};
}

QString BatchItem::baseName() const {
    return QFileInfo(originalURL).completeBaseName();
}

QImage makeBatchThumbnail(const QImage& image, QSizeF bounds) {
    const QSizeF points = image.deviceIndependentSize();
    if (image.isNull() || points.width() <= 0 || points.height() <= 0) {
        return {};
    }
    const double aspect = points.width() / points.height();
    const QSizeF size = aspect > 1 ? QSizeF(bounds.width(), bounds.width() / aspect)
                                   : QSizeF(bounds.height() * aspect, bounds.height());
    QImage thumbnail(std::max(1, static_cast<int>(std::lround(size.width()))),
                     std::max(1, static_cast<int>(std::lround(size.height()))),
                     QImage::Format_ARGB32_Premultiplied);
    thumbnail.fill(Qt::transparent);
    QPainter painter(&thumbnail);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(thumbnail.rect()), image);
    return thumbnail;
}

} // namespace lumadex
