#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QWidget>

namespace lumadex::test {

// A paint device that draws nothing and adds up the device pixels that image draws cover, so a
// test can see how often a view paints its still.
class ImageDrawCounter : public QPaintDevice {
public:
    explicit ImageDrawCounter(QSize size) : size_(size) {}

    // Renders the widget whole and gives the image pixels drawn.
    static double imagePixelsDrawn(QWidget& widget) {
        ImageDrawCounter counter(widget.size());
        widget.render(&counter);
        return counter.engine_.imagePixels;
    }

    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    struct Engine : QPaintEngine {
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        Type type() const override { return User; }
        void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { add(r); }
        void drawImage(const QRectF& r, const QImage&, const QRectF&,
                       Qt::ImageConversionFlags) override {
            add(r);
        }
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF&, const QTextItem&) override {}
        // The target rectangle in device pixels, through whatever transform the painter holds.
        void add(const QRectF& r) {
            const QRectF mapped = state->transform().mapRect(r);
            imagePixels += mapped.width() * mapped.height();
        }
        double imagePixels = 0;
    };
    QSize size_;
    mutable Engine engine_;
};

} // namespace lumadex::test
