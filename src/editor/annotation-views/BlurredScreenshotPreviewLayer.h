#pragma once

#include "model/Annotations.h"
#include "model/WatermarkSettings.h"

#include <QGraphicsObject>
#include <QImage>
#include <functional>
#include <optional>
#include <vector>

namespace lumadex {

// Shows the screenshot blurred, pixelated or filled inside every blur region, as the export
// hides it: the whole screenshot (with the watermark first, when it is on) is rendered once per
// distinct request on a worker, and each region shows its piece of that one image, clipped to
// the region and to the screenshot with hard edges. A region shows nothing until the render for
// the current inputs is stored: an older render is never drawn for newer inputs, and one that
// finishes after a newer request was made is dropped. Moving the screenshot's rectangle alone
// re-places the pieces without a render. It takes no pointer input.
class BlurredScreenshotPreviewLayer final : public QGraphicsObject {
    Q_OBJECT

public:
    // What one render is made of. The screenshot counts by identity (its cache key: another
    // image with the same pixels is another request); regions compare by id, bounds, radius,
    // type and intensity, in order; the watermark by its switch and every setting.
    struct RenderRequest {
        qint64 imageIdentity = 0;
        std::vector<BlurAnnotation> annotations;
        bool watermarkEnabled = false;
        WatermarkSettings watermarkSettings;
        bool operator==(const RenderRequest&) const = default;
    };
    struct RenderedResult {
        RenderRequest request;
        QImage image; // the whole screenshot with every region applied, at its own resolution
    };
    // Makes the rendered screenshot of a request; runs on a worker thread.
    using Render = std::function<QImage(const QImage& screenshot, const RenderRequest& request)>;

    // The export's way: the watermark drawn onto the screenshot, then the shared blur renderer
    // with the regions read as points of the screenshot (top-left origin).
    static QImage renderBlurred(const QImage& screenshot, const RenderRequest& request);

    explicit BlurredScreenshotPreviewLayer(Render render = renderBlurred,
                                           QGraphicsItem* parent = nullptr);

    // The screenshot (its device pixel ratio gives its size in points, the space of the regions'
    // bounds), the regions in stacking order, where the screenshot is drawn in this layer's
    // coordinates, and the watermark.
    void setInputs(QImage image, std::vector<BlurAnnotation> annotations, QRectF renderedImageRect,
                   bool watermarkEnabled, WatermarkSettings watermarkSettings);

    // The last stored render; it is drawn only while its request is the current one.
    const std::optional<RenderedResult>& renderedResult() const { return renderedResult_; }
    bool showsPreview() const;

    QPainterPath shape() const override { return {}; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    // A render for the current request was stored.
    void renderStored();

private:
    void start();
    void launch(quint64 generation);

    Render render_;
    QImage image_;
    QRectF renderedImageRect_;
    RenderRequest current_;
    bool hasInputs_ = false;
    quint64 generation_ = 0; // names the latest request; an older render is stale
    std::optional<RenderedResult> renderedResult_;
};

} // namespace lumadex
