#include "render/ImageRendererService.h"

#include "render/AnnotationPainter.h"
#include "render/BackdropEffects.h"
#include "render/BackdropPainter.h"
#include "render/CanvasRenderGeometry.h"
#include "render/FramedScreenshot.h"
#include "render/ImageEncoding.h"
#include "render/RenderBitmap.h"
#include "render/RenderLimits.h"
#include "render/SerialQueue.h"

#include <QPainter>

#include <QCoreApplication>
#include <QFuture>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

namespace lumadex {

ImageRendererService::ImageRendererService(BlurEffectRenderer& blurEffectRenderer)
    : blurEffectRenderer_(blurEffectRenderer),
      frameViewRenderer_(std::make_shared<PaintedFrameViewRenderer>()) {
    makeSerialQueue(renderQueue_, QStringLiteral("com.lumadex.imagerenderer"));
}

ImageRendererService::~ImageRendererService() {
    renderQueue_.waitForDone();
}

std::shared_ptr<ImageRendererService>
ImageRendererService::create(BlurEffectRenderer& blurEffectRenderer) {
    return std::shared_ptr<ImageRendererService>(
        new ImageRendererService(blurEffectRenderer), [](ImageRendererService* service) {
            QCoreApplication* app = QCoreApplication::instance();
            if (app == nullptr || QThread::currentThread() == app->thread()) {
                delete service;
                return;
            }
            QMetaObject::invokeMethod(
                app, [service] { delete service; }, Qt::QueuedConnection);
        });
}

QFuture<RenderResult>
ImageRendererService::renderComposite(const Picture& screenshot, const BackdropSettings& backdrop,
                                      const MockupSettings& mockup, FrameStyle frameStyle,
                                      double frameScale, QSizeF canvasSize, double rotationDegrees,
                                      const std::vector<AnyAnnotation>& annotations) {
    return QtFuture::makeReadyFuture(renderCompositeNow(screenshot, backdrop, mockup, frameStyle,
                                                        frameScale, canvasSize, rotationDegrees,
                                                        annotations));
}

void ImageRendererService::setFrameViewRenderer(std::shared_ptr<FrameViewRenderer> renderer) {
    frameViewRenderer_ =
        renderer ? std::move(renderer) : std::make_shared<PaintedFrameViewRenderer>();
}

RenderResult ImageRendererService::renderCompositeNow(
    const Picture& screenshot, const BackdropSettings& backdrop, const MockupSettings& mockup,
    FrameStyle frameStyle, double frameScale, QSizeF canvasSize, double rotationDegrees,
    const std::vector<AnyAnnotation>& annotations) {
    const auto fail = [](const char* why) {
        std::fprintf(stderr, "[ImageRendererService] rendering failed: %s\n", why);
        return RenderResult(std::unexpected(ExportError::renderingFailed()));
    };
    const double s = lumadex::pixelScale(screenshot);
    const QSizeF target(canvasSize.width() * s, canvasSize.height() * s);
    CanvasRenderGeometry geometry;
    geometry.referenceCanvasSize = canvasSize;
    geometry.targetSize = target;
    geometry.imageSize = screenshot.pointSize;
    geometry.padding =
        std::isnan(backdrop.padding) ? 100 : std::clamp(backdrop.padding, 0.0, 100.0);
    geometry.frameStyle = frameStyle;
    geometry.frameScale = frameScale;
    if (!geometry.isValid()) {
        return fail("invalid geometry");
    }
    // The whole composite is one bitmap of the target size: refuse it before any stage
    // allocates.
    const auto pixels = renderPixelSize(target);
    if (!pixels) {
        return fail("the canvas exceeds the render limit");
    }
    const QRectF r = geometry.screenshotRect();

    std::vector<BlurAnnotation> blurs;
    std::vector<AnyAnnotation> others;
    for (const AnyAnnotation& annotation : annotations) {
        if (const auto* blur = annotation.as<BlurAnnotation>()) {
            blurs.push_back(*blur);
        } else {
            others.push_back(annotation);
        }
    }

    const double e = std::max(std::min(target.width() / std::max(canvasSize.width(), 1.0),
                                       target.height() / std::max(canvasSize.height(), 1.0)),
                              std::numeric_limits<double>::denorm_min());
    // One bitmap carries every stage: the backdrop is painted straight into it, its effects,
    // the framed screenshot, the overlay, the blur regions and the annotations follow in place,
    // and a stage with nothing to do leaves it untouched.
    std::optional<QImage> composite = reusableBitmap(*pixels);
    if (!composite) {
        return fail("no bitmap for the composite");
    }
    const QRectF canvasRect(composite->rect());
    backdrop::drawBackdrop(*composite, backdrop, canvasRect, e, renderQueue_);
    if (!backdrop::applyBackdropEffectsInPlace(*composite, backdrop.effects, e, renderQueue_)) {
        return fail("no bitmap for the backdrop effects");
    }
    {
        QPainter painter(&*composite);
        if (!painter.isActive()) {
            return fail("no painter for the composite");
        }
        FramedScreenshotInput input;
        input.frameStyle = frameStyle;
        input.screenshot = screenshot.pixels;
        input.mockup = mockup;
        input.canvasRect = canvasRect;
        input.frameScale = frameScale;
        input.pixelScale = target.width() / std::max(canvasSize.width(), 1.0);
        input.screenshotRect = r;
        framing::drawFramedScreenshot(painter, input, frameViewRenderer_.get());
    }
    if (backdrop.overlay && backdrop.overlay->type != OverlayType::none &&
        backdrop.overlay->position == OverlayPosition::overlay) {
        backdrop::drawOverlay(*composite, backdrop.overlay->type, backdrop.overlay->opacity,
                              canvasRect);
    }

    CanvasToImageMapping mapping{screenshot.pointSize, r};
    blurEffectRenderer_.applyBlursInPlace(*composite, QSizeF(*pixels), blurs, mapping);
    if (!others.empty()) {
        QPainter painter(&*composite);
        if (!painter.isActive()) {
            return fail("no painter for the annotations");
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        annotations::drawAnnotations(painter, others, geometry);
    }
    std::optional<QImage> rotated = annotations::rotateImage(
        *composite, rotationDegrees, [this](QSize size) { return reusableBitmap(size); });
    if (!rotated || rotated->isNull()) {
        return fail("no bitmap for the rotation");
    }
    // Both kept for the next render (the result's shared with the caller until it lets go).
    const bool turned = rotated->constBits() != composite->constBits();
    keepForReuse(std::move(*composite));
    if (turned) {
        keepForReuse(*rotated);
    }
    return Picture::fromPixels(std::move(*rotated));
}

std::optional<QImage> ImageRendererService::reusableBitmap(QSize pixels) {
    // A kept bitmap of the size is taken again when nobody holds it any more: fresh memory
    // costs far more than clearing memory already in use.
    QImage reused;
    {
        const std::lock_guard lock(spareMutex_);
        for (QImage& spare : spares_) {
            if (spare.size() == pixels && spare.isDetached()) {
                reused = std::exchange(spare, QImage());
                break;
            }
        }
    }
    if (!reused.isNull()) {
        reused.fill(Qt::transparent);
        return reused;
    }
    return makeRenderBitmap(pixels);
}

void ImageRendererService::keepForReuse(QImage bitmap) {
    const std::lock_guard lock(spareMutex_);
    // At most the composite and its turned copy: the oldest kept bitmap makes room.
    std::ranges::rotate(spares_, spares_.begin() + 1);
    spares_.back() = std::move(bitmap);
}

std::expected<void, ExportError>
ImageRendererService::exportImage(const Picture& image, const QString& path, ExportFormat format) {
    return lumadex::exportImage(image.pixels, path, format);
}

std::expected<void, ExportError> ImageRendererService::copyToClipboard(const Picture& image) {
    return lumadex::copyToClipboard(image.pixels);
}

std::expected<QByteArray, ExportError> ImageRendererService::encodeWebP(const QImage& image) {
    return lumadex::encodeWebP(image);
}

double ImageRendererService::pixelScale(const Picture& image) {
    return lumadex::pixelScale(image);
}

} // namespace lumadex
