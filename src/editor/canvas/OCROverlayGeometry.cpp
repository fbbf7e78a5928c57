#include "editor/canvas/OCROverlayGeometry.h"

#include <QCoreApplication>
#include <cmath>

namespace lumadex::ocroverlay {

QRectF highlightRect(const QRectF& bounds, QSizeF scale) {
    const double width = bounds.width() * scale.width();
    const double height = bounds.height() * scale.height();
    const double left = bounds.x() * scale.width();
    const double top = (1 - bounds.y() - bounds.height()) * scale.height();
    return {left, top, width, height};
}

QPointF numberBadgeCentre(const QRectF& box) {
    return box.topLeft() + QPointF(12, 10);
}

QString highlightToolTip(const QString& text) {
    return QCoreApplication::translate("OCRRegionHighlight", "Click to copy: ") + text.left(50) +
           QStringLiteral("...");
}

HighlightLook highlightLook(bool isSelected, bool isHovered) {
    if (isSelected) {
        return {0.3, 1.0, 2, true};
    }
    if (isHovered) {
        return {0.2, 0.8, 1, true};
    }
    return {0.1, 0.5, 1, false};
}

QRectF dragRect(QPointF start, QPointF current) {
    return {std::min(current.x(), start.x()), std::min(current.y(), start.y()),
            std::abs(current.x() - start.x()), std::abs(current.y() - start.y())};
}

std::optional<QRectF> releasedSelection(const QRectF& rect, QSizeF container) {
    if (!(rect.width() > 10 && rect.height() > 10) || !(container.width() > 0) ||
        !(container.height() > 0)) {
        return std::nullopt;
    }
    const double w = container.width();
    const double h = container.height();
    return QRectF(rect.x() / w, rect.y() / h, rect.width() / w, rect.height() / h);
}

QString selectionSizeText(QSizeF size) {
    return QStringLiteral("%1 \u00d7 %2")
        .arg(static_cast<long long>(std::trunc(size.width())))
        .arg(static_cast<long long>(std::trunc(size.height())));
}

QPointF selectionSizeLabelCentre(const QRectF& rect) {
    return {rect.center().x(), rect.bottom() + 20};
}

} // namespace lumadex::ocroverlay
