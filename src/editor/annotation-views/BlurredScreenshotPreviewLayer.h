#pragma once

#include "model/Annotations.h"
#include "model/WatermarkSettings.h"

#include <QGraphicsObject>
#include <QImage>
#include <QRect>
#include <QThreadPool>
#include <functional>
#include <optional>
#include <vector>

namespace lumadex {

// Shows the screenshot blurred, pixelated or filled inside every blur region, as the export
// hides it: once per distinct request a worker renders the patch of the screenshot (with the
// watermark first, when it is on) that the regions change, at a cost that follows the regions'
// area rather than the screenshot's, and each region shows its piece of that patch, clipped to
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
    // Part of the rendered screenshot: `image` belongs at `area`, in the screenshot's pixels.
    // A null image shows nothing.
    struct Patch {
        QImage image;
        QRect area;
    };
    struct RenderedResult {
        RenderRequest request;
        Patch patch; // every region applied, at the screenshot's own resolution
    };
    // Makes the rendered patch of a request; runs on a worker thread.
    using Render = std::function<Patch(const QImage& screenshot, const RenderRequest& request)>;

    // The export's way: the watermark drawn onto the screenshot, then the shared blur renderer's
    // patch of the regions read as points of the screenshot (top-left origin).
    static Patch renderBlurred(const QImage& screenshot, const RenderRequest& request);

    // The worker's whole job for one request: the render, its colours made opaque where it
    // shows anything (see the source).
    static Patch previewPatch(const Render& render, const QImage& screenshot,
                              const RenderRequest& request);

    // The previews' own worker. Not Qt's global pool: a preview waits there for the blur
    // renderer's queue, whose image work may need a global-pool thread, and on a machine with
    // one or two cores every such thread could be a waiting preview.
    static QThreadPool& workers();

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
