#pragma once

#include "model/WatermarkSettings.h"

#include <QGraphicsItem>
#include <QImage>
#include <QRectF>
#include <optional>

namespace lumadex {

class WatermarkServiceProtocol;

// The live watermark over the displayed screenshot: the rectangle the export uses (asked of the
// watermark service on a canvas of the image's own size) carried into the displayed size, with
// the text or picture laid out in it. Takes no pointer input.
class WatermarkOverlayItem final : public QGraphicsItem {
public:
    explicit WatermarkOverlayItem(QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override { return QRectF(QPointF(), displayedSize_); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Shows the watermark for an image of `imageSize` displayed at `displayedSize` (the item's
    // own size), or nothing when `settings` is none (the watermark is off).
    void show(const WatermarkServiceProtocol& service, std::optional<WatermarkSettings> settings,
              QSizeF imageSize, QSizeF displayedSize);

    // Where the watermark is drawn in the item; none when nothing is drawn.
    std::optional<QRectF> watermarkRect() const { return rect_; }

private:
    std::optional<WatermarkSettings> settings_;
    std::optional<QRectF> rect_;
    QSizeF displayedSize_;
    QImage picture_; // the decoded picture of an image watermark
    std::optional<QByteArray> pictureData_;
};

} // namespace lumadex
