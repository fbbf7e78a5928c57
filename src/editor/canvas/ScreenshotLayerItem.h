#pragma once

#include "model/MockupSettings.h"
#include "render/AsyncLayerRenderer.h"
#include "render/FrameView.h"

#include <QGraphicsObject>
#include <QImage>
#include <QRectF>
#include <memory>
#include <optional>

namespace lumadex {

// How the screenshot is framed on the canvas, in displayed points.
struct ScreenshotFraming {
    QImage screenshot;
    QRectF screenshotRect; // where the image lies in the canvas content
    MockupSettings mockup;
    FrameStyle frameStyle = FrameStyle::none;
    double frameScale = 1;
    double displayScale = 1; // displayed points per canvas unit
};

// Layer 2 with a screenshot: its shadow, its window chrome or rounded clip and the image, drawn
// by the export's own framing code into a cached picture. The picture is made at the displayed
// size times the zoom and the device pixel ratio, never finer than the screenshot's own pixels,
// and made again only when one of those changes, so a repaint is a plain copy. The window chrome
// is drawn on the GUI thread (the frame renderer's contract), the rest on the layer's own
// thread; until a new picture arrives the last one is shown in the new place.
class ScreenshotLayerItem final : public QGraphicsObject {
    Q_OBJECT

public:
    ScreenshotLayerItem(std::shared_ptr<FrameViewRenderer> frameRenderer,
                        QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override { return bounds_; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Shows the framing; `pixelsPerPoint` is the zoom times the device pixel ratio.
    void show(const ScreenshotFraming& framing, double pixelsPerPoint);

    const QImage& picture() const { return renderer_.picture(); }
    // Device pixels per displayed point of the cached picture.
    double pictureScale() const;
    void waitForRender() { renderer_.waitForRender(); }

private:
    struct Key {
        qint64 image = 0;
        QRectF rect;
        MockupSettings mockup;
        FrameStyle frameStyle = FrameStyle::none;
        double frameScale = 1;
        double displayScale = 1;
        double pixelsPerPoint = 1;
        QRectF bounds; // the area the picture covers
        bool operator==(const Key&) const = default;
    };

    std::shared_ptr<FrameViewRenderer> frameRenderer_;
    QRectF bounds_;
    AsyncLayerRenderer<Key> renderer_;
};

} // namespace lumadex
