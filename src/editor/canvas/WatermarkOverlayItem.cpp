#include "editor/canvas/WatermarkOverlayItem.h"

#include "editor/watermark/WatermarkService.h"
#include "model/CanvasToImageMapping.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lumadex {
namespace {

double clampedOpacity(double opacity) {
    return std::isnan(opacity) ? 0 : std::clamp(opacity, 0.0, 1.0);
}

// One line at 0.7 x the rectangle's height, shrunk to at most half that size to fit the width,
// then cut off; centred in the rectangle.
void paintText(QPainter& painter, const WatermarkSettings& settings, const QRectF& rect) {
    QFont font(settings.fontName);
    const double full = 0.7 * rect.height();
    if (!(full > 0)) {
        return;
    }
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(full))));
    const double width = QFontMetricsF(font).horizontalAdvance(settings.textContent);
    if (width > rect.width() && width > 0) {
        const double shrunk = full * std::max(0.5, rect.width() / width);
        font.setPixelSize(std::max(1, static_cast<int>(std::floor(shrunk))));
    }
    const QFontMetricsF metrics(font);
    const QString line =
        metrics.elidedText(settings.textContent, Qt::ElideRight, rect.width(), Qt::TextSingleLine);
    const CodableColor& c = settings.textColor;
    QColor color = QColor::fromRgbF(static_cast<float>(c.red), static_cast<float>(c.green),
                                    static_cast<float>(c.blue));
    color.setAlphaF(static_cast<float>(clampedOpacity(c.alpha) * clampedOpacity(settings.opacity)));
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, line);
}

} // namespace

WatermarkOverlayItem::WatermarkOverlayItem(QGraphicsItem* parent) : QGraphicsItem(parent) {
    setAcceptedMouseButtons(Qt::NoButton);
}

void WatermarkOverlayItem::show(const WatermarkServiceProtocol& service,
                                std::optional<WatermarkSettings> settings, QSizeF imageSize,
                                QSizeF displayedSize) {
    prepareGeometryChange();
    displayedSize_ = displayedSize;
    settings_ = std::move(settings);
    rect_.reset();
    if (settings_) {
        const QRectF r =
            service.calculateWatermarkRect(*settings_, imageSize.width(), imageSize.height());
        const CanvasToImageMapping mapping{imageSize, QRectF(QPointF(), displayedSize)};
        rect_ = mapping.mapRect(r);
        if (settings_->type == WatermarkType::image && settings_->imageData != pictureData_) {
            pictureData_ = settings_->imageData;
            picture_ = pictureData_ ? QImage::fromData(*pictureData_) : QImage();
        }
    }
    update();
}

void WatermarkOverlayItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (!settings_ || !rect_) {
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    if (settings_->type == WatermarkType::text) {
        paintText(*painter, *settings_, *rect_);
        return;
    }
    if (picture_.isNull() || picture_.width() <= 0 || picture_.height() <= 0) {
        return;
    }
    QSizeF fitted = QSizeF(picture_.size()).scaled(rect_->size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(), fitted);
    target.moveCenter(rect_->center());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setOpacity(clampedOpacity(settings_->opacity));
    painter->drawImage(target, picture_);
}

} // namespace lumadex
