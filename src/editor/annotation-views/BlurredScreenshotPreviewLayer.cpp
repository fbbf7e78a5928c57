#include "editor/annotation-views/BlurredScreenshotPreviewLayer.h"

#include "editor/watermark/WatermarkService.h"
#include "model/CanvasToImageMapping.h"
#include "model/Picture.h"
#include "platform/ClipBands.h"
#include "render/BlurEffectRenderer.h"

#include <QFutureWatcher>
#include <QPainter>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

namespace lumadex {

BlurredScreenshotPreviewLayer::Patch
BlurredScreenshotPreviewLayer::renderBlurred(const QImage& screenshot,
                                             const RenderRequest& request) {
    const Picture source = Picture::fromScaledImage(
        request.watermarkEnabled ? WatermarkedImage(screenshot, request.watermarkSettings).toImage()
                                 : screenshot);
    const CanvasToImageMapping identity{source.pointSize, QRectF(QPointF(0, 0), source.pointSize)};
    auto patch =
        BlurEffectRenderer::shared().applyBlursToPatch(source, request.annotations, identity);
    if (!patch) {
        return {};
    }
    return {std::move(patch->pixels), patch->area};
}

QThreadPool& BlurredScreenshotPreviewLayer::workers() {
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setObjectName(QStringLiteral("com.lumadex.blurpreview"));
        // A stale preview may still be rendering while the newest one starts.
        p->setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
        return p;
    }();
    return *pool;
}

BlurredScreenshotPreviewLayer::BlurredScreenshotPreviewLayer(Render render, QGraphicsItem* parent)
    : QGraphicsObject(parent), render_(std::move(render)) {
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
}

void BlurredScreenshotPreviewLayer::setInputs(QImage image, std::vector<BlurAnnotation> annotations,
                                              QRectF renderedImageRect, bool watermarkEnabled,
                                              WatermarkSettings watermarkSettings) {
    RenderRequest request{image.cacheKey(), std::move(annotations), watermarkEnabled,
                          std::move(watermarkSettings)};
    // The layer spans the screenshot: it repaints only when what it shows changes, never for
    // the same inputs given again (the annotation layer gives them at every step of a drag).
    if (renderedImageRect != renderedImageRect_) {
        prepareGeometryChange();
        renderedImageRect_ = renderedImageRect;
        update();
    }
    image_ = std::move(image);
    if (!hasInputs_ || request != current_) {
        hasInputs_ = true;
        current_ = std::move(request);
        start();
        update();
    }
}

namespace {

// Near the image's edges the gaussian pass fades towards transparency. Drawn over the screenshot,
// such a region would let part of the unblurred pixels through, so the preview draws the blurred
// colours at full opacity: nothing of what a region hides shows on the canvas.
QImage opaqueBlurredColours(QImage image) {
    if (image.isNull()) {
        return image;
    }
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Most rows are opaque throughout: one pass that needs no branch finds them.
        QRgb all = 0xff000000U;
        for (int x = 0; x < width; ++x) {
            all &= row[x];
        }
        if (qAlpha(all) == 255) {
            continue;
        }
        for (int x = 0; x < width; ++x) {
            const int alpha = qAlpha(row[x]);
            if (alpha != 0 && alpha != 255) {
                row[x] = qUnpremultiply(row[x]) | 0xff000000U;
            }
        }
    }
    return image;
}

} // namespace

BlurredScreenshotPreviewLayer::Patch
BlurredScreenshotPreviewLayer::previewPatch(const Render& render, const QImage& screenshot,
                                            const RenderRequest& request) {
    Patch patch = render(screenshot, request);
    patch.image = opaqueBlurredColours(std::move(patch.image));
    return patch;
}

void BlurredScreenshotPreviewLayer::start() {
    const quint64 generation = ++generation_;
    if (current_.annotations.empty()) {
        renderedResult_.reset();
        return;
    }
    // One turn of the event loop first: a burst of changes starts only its last render.
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
            if (generation == generation_) {
                launch(generation);
            }
        },
        Qt::QueuedConnection);
}

void BlurredScreenshotPreviewLayer::launch(quint64 generation) {
    auto* watcher = new QFutureWatcher<Patch>(this);
    connect(watcher, &QFutureWatcher<Patch>::finished, this,
            [this, watcher, generation, request = current_] {
                watcher->deleteLater();
                if (generation != generation_) {
                    return; // a newer request was made while this one rendered
                }
                renderedResult_ = RenderedResult{request, watcher->result()};
                update();
                emit renderStored();
            });
    watcher->setFuture(
        QtConcurrent::run(&workers(), [render = render_, image = image_, request = current_] {
            return previewPatch(render, image, request);
        }));
}

bool BlurredScreenshotPreviewLayer::showsPreview() const {
    return renderedResult_ && renderedResult_->request == current_;
}

QRectF BlurredScreenshotPreviewLayer::boundingRect() const {
    return renderedImageRect_.normalized();
}

void BlurredScreenshotPreviewLayer::paint(QPainter* painter, const QStyleOptionGraphicsItem*,
                                          QWidget*) {
    if (!showsPreview()) {
        return;
    }
    const QRectF target = renderedImageRect_;
    const Patch& patch = renderedResult_->patch;
    if (patch.image.isNull() || image_.width() <= 0 || image_.height() <= 0) {
        return;
    }
    // The patch's pixels mapped from the screenshot's pixels to where the screenshot is drawn.
    const double kx = target.width() / image_.width();
    const double ky = target.height() / image_.height();
    const QRectF patchTarget(target.left() + patch.area.x() * kx,
                             target.top() + patch.area.y() * ky, patch.area.width() * kx,
                             patch.area.height() * ky);
    const CanvasToImageMapping mapping{image_.deviceIndependentSize(), target};
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    for (const BlurAnnotation& region : current_.annotations) {
        const std::optional<QRectF> mapped = mapping.mapRect(region.bounds);
        if (!mapped) {
            continue;
        }
        const QRectF piece = mapped->intersected(patchTarget);
        if (piece.isEmpty()) {
            continue;
        }
        painter->setClipRect(piece);
        paintInClipBands(*painter, painter->deviceTransform().mapRect(piece).toAlignedRect(),
                         [&] { painter->drawImage(patchTarget, patch.image); });
    }
    painter->restore();
}

} // namespace lumadex
