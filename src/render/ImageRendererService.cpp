#include "render/ImageRendererService.h"

#include "render/AnnotationPainter.h"
#include "render/AnnotationSprites.h"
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
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <typeinfo>
#include <utility>

namespace lumadex {

namespace {

// Hands back the frame pictures drawn on the GUI thread before the render left it, so that the
// composite can be drawn elsewhere: a request with content gets the framed screenshot, one
// without gets the chrome alone.
class PreparedFrameViewRenderer final : public FrameViewRenderer {
public:
    PreparedFrameViewRenderer(std::optional<QImage> framed, std::optional<QImage> chromeOnly)
        : framed_(std::move(framed)), chromeOnly_(std::move(chromeOnly)) {}

    std::optional<QImage> render(const FrameView& view) override {
        return view.content.isNull() ? chromeOnly_ : framed_;
    }

private:
    std::optional<QImage> framed_;
    std::optional<QImage> chromeOnly_;
};

// Whether drawing the backdrop costs more than copying a kept one: anything beyond a plain fill.
bool worthKeeping(const BackdropSettings& backdrop) {
    const bool plain = backdrop.type == BackdropType::none || backdrop.type == BackdropType::solid;
    const bool patterned = backdrop.pattern && backdrop.pattern->type != PatternType::none;
    const bool underlay = backdrop.overlay && backdrop.overlay->type != OverlayType::none &&
                          backdrop.overlay->position == OverlayPosition::underlay;
    return !plain || patterned || underlay || backdrop::effectsAreActive(backdrop.effects);
}

RenderResult renderingFailed(const char* why) {
    std::fprintf(stderr, "[ImageRendererService] rendering failed: %s\n", why);
    return RenderResult(std::unexpected(ExportError::renderingFailed()));
}

} // namespace

// Everything the composite's stages up to the overlay read; blur regions and annotations come
// after them. The screenshot is known by its cache key, which changes with any write to it.
struct ImageRendererService::BaseKey {
    qint64 screenshot = 0;
    double pointWidth = 0;
    double pointHeight = 0;
    BackdropSettings backdrop;
    MockupSettings mockup;
    FrameStyle frameStyle = FrameStyle::none;
    double frameScale = 1;
    double canvasWidth = 0;
    double canvasHeight = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    ColorScheme scheme = ColorScheme::light;
    bool operator==(const BaseKey&) const = default;
};

// Everything the backdrop and its effects read: not the padding, the card, the frame or the
// overlay laid over the card. The screenshot's key names the document, so that another
// document's render never finds it.
struct ImageRendererService::BackdropKey {
    qint64 screenshot = 0;
    BackdropSettings backdrop;
    int pixelWidth = 0;
    int pixelHeight = 0;
    double scale = 0;
    bool operator==(const BackdropKey&) const = default;
};

// One composite's inputs, checked and ready to draw on any thread.
struct ImageRendererService::CompositeJob {
    Picture screenshot;
    BackdropSettings backdrop;
    MockupSettings mockup;
    FrameStyle frameStyle = FrameStyle::none;
    double frameScale = 1;
    QSizeF canvasSize;
    double rotationDegrees = 0;
    std::vector<AnyAnnotation> annotations;
    CanvasRenderGeometry geometry;
    QSize pixels;
    std::shared_ptr<FrameViewRenderer> frames;
    // Set when the frame pictures follow from the inputs alone (no frame, or the service's own
    // painter), so that equal inputs give an equal composite before the blur regions.
    std::optional<BaseKey> baseKey;
    // The kept picture before the blur regions when it was drawn from the same inputs; the
    // frame pictures are then not drawn at all.
    QImage keptBase;
    // Whether the render before this one drew the same screenshot, as while the user edits it:
    // only then are this render's stages kept for the next.
    bool sameDocumentAgain = false;
};

ImageRendererService::ImageRendererService(BlurEffectRenderer& blurEffectRenderer)
    : blurEffectRenderer_(blurEffectRenderer),
      sprites_(std::make_unique<annotations::AnnotationSprites>()),
      keptBase_(std::make_unique<KeptStage<BaseKey>>()),
      keptBackdrop_(std::make_unique<KeptStage<BackdropKey>>()),
      frameViewRenderer_(std::make_shared<PaintedFrameViewRenderer>()) {
    makeSerialQueue(renderQueue_, QStringLiteral("com.lumadex.imagerenderer"));
    makeSerialQueue(compositeQueue_, QStringLiteral("com.lumadex.imagerenderer.composite"));
}

ImageRendererService::~ImageRendererService() {
    compositeQueue_.waitForDone();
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
    auto job = prepareComposite(screenshot, backdrop, mockup, frameStyle, frameScale, canvasSize,
                                rotationDegrees, annotations);
    if (!job) {
        return QtFuture::makeReadyFuture(RenderResult(std::unexpected(job.error())));
    }
    // The destructor waits for this queue, so the service outlives every job on it.
    return QtConcurrent::run(
        &compositeQueue_, [this, job = std::move(*job)]() mutable { return drawComposite(job); });
}

void ImageRendererService::setFrameViewRenderer(std::shared_ptr<FrameViewRenderer> renderer) {
    frameViewRenderer_ =
        renderer ? std::move(renderer) : std::make_shared<PaintedFrameViewRenderer>();
}

RenderResult ImageRendererService::renderCompositeNow(
    const Picture& screenshot, const BackdropSettings& backdrop, const MockupSettings& mockup,
    FrameStyle frameStyle, double frameScale, QSizeF canvasSize, double rotationDegrees,
    const std::vector<AnyAnnotation>& annotations) {
    auto job = prepareComposite(screenshot, backdrop, mockup, frameStyle, frameScale, canvasSize,
                                rotationDegrees, annotations);
    if (!job) {
        return std::unexpected(job.error());
    }
    return drawComposite(*job);
}

std::expected<ImageRendererService::CompositeJob, ExportError>
ImageRendererService::prepareComposite(const Picture& screenshot, const BackdropSettings& backdrop,
                                       const MockupSettings& mockup, FrameStyle frameStyle,
                                       double frameScale, QSizeF canvasSize, double rotationDegrees,
                                       const std::vector<AnyAnnotation>& annotations) {
    const double s = lumadex::pixelScale(screenshot);
    const QSizeF target(canvasSize.width() * s, canvasSize.height() * s);
    CompositeJob job{
        screenshot,  backdrop, mockup, frameStyle, frameScale, canvasSize, rotationDegrees,
        annotations, {},       {},     {},         {},         {}};
    CanvasRenderGeometry& geometry = job.geometry;
    geometry.referenceCanvasSize = canvasSize;
    geometry.targetSize = target;
    geometry.imageSize = screenshot.pointSize;
    geometry.padding =
        std::isnan(backdrop.padding) ? 100 : std::clamp(backdrop.padding, 0.0, 100.0);
    geometry.frameStyle = frameStyle;
    geometry.frameScale = frameScale;
    if (!geometry.isValid()) {
        return std::unexpected(renderingFailed("invalid geometry").error());
    }
    // The whole composite is one bitmap of the target size: refuse it before any stage
    // allocates.
    const auto pixels = renderPixelSize(target);
    if (!pixels) {
        return std::unexpected(renderingFailed("the canvas exceeds the render limit").error());
    }
    job.pixels = *pixels;

    if (frameStyle == FrameStyle::none ||
        typeid(*frameViewRenderer_) == typeid(PaintedFrameViewRenderer)) {
        job.baseKey = BaseKey{screenshot.pixels.cacheKey(),
                              screenshot.pointSize.width(),
                              screenshot.pointSize.height(),
                              backdrop,
                              mockup,
                              frameStyle,
                              frameScale,
                              canvasSize.width(),
                              canvasSize.height(),
                              job.pixels.width(),
                              job.pixels.height(),
                              framing::currentColorScheme()};
    }
    job.sameDocumentAgain = renderedAgain(screenshot.pixels.cacheKey());
    if (!job.sameDocumentAgain || !job.baseKey) {
        keptBase_->clear();
    }
    if (!job.sameDocumentAgain) {
        keptBackdrop_->clear();
    }
    if (job.baseKey) {
        job.keptBase = keptBase_->find(*job.baseKey).picture;
        if (job.keptBase.size() != job.pixels) {
            job.keptBase = QImage();
        }
    }

    // Frame views are drawn on the GUI thread only: draw the ones the framing asks for now.
    const QRectF r = geometry.screenshotRect();
    if (job.keptBase.isNull() && frameStyle != FrameStyle::none && !screenshot.isNull() &&
        r.width() > 0 && r.height() > 0) {
        const double chromeScale = frameScale * target.width() / std::max(canvasSize.width(), 1.0);
        // The frame picture is let go once the base is drawn, so it borrows the larger of the
        // kept blocks and leaves the composite's to the composite; the turn takes it back after.
        const framing::FrameBitmapSource bitmaps = [this](QSize size) {
            return bitmaps_.take(size, ReusedBitmaps::Fit::largest);
        };
        auto framed =
            framing::renderFrameImage(frameViewRenderer_.get(), screenshot.pixels, frameStyle,
                                      r.width(), r.height(), chromeScale, bitmaps);
        auto chromeOnly =
            framed ? std::nullopt
                   : framing::renderFrameChrome(frameViewRenderer_.get(), frameStyle, r.width(),
                                                r.height(), chromeScale, bitmaps);
        job.frames =
            std::make_shared<PreparedFrameViewRenderer>(std::move(framed), std::move(chromeOnly));
    }
    return job;
}

RenderResult ImageRendererService::drawComposite(CompositeJob& job) {
    const CanvasRenderGeometry& geometry = job.geometry;
    const QSizeF target = geometry.targetSize;
    const QSizeF canvasSize = job.canvasSize;
    const QRectF r = geometry.screenshotRect();

    std::vector<BlurAnnotation> blurs;
    std::vector<AnyAnnotation> others;
    for (const AnyAnnotation& annotation : job.annotations) {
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
    // and a stage with nothing to do leaves it untouched. The part before the blur regions, or
    // else the backdrop with its effects, is taken from an earlier render of the same document
    // that read the same inputs, as while the user annotates or restyles the card.
    std::optional<QImage> composite = bitmaps_.take(job.pixels);
    if (!composite) {
        return renderingFailed("no bitmap for the composite");
    }
    if (!job.keptBase.isNull()) {
        copyKeptPicture(job.keptBase, *composite);
    } else {
        if (const char* failure = drawBase(job, *composite, e)) {
            return renderingFailed(failure);
        }
        if (job.baseKey && job.sameDocumentAgain) {
            keptBase_->keep(*job.baseKey, *composite);
        }
    }
    // The frame pictures are drawn in: their memory serves the turn below.
    job.frames.reset();

    CanvasToImageMapping mapping{job.screenshot.pointSize, r};
    blurEffectRenderer_.applyBlursInPlace(*composite, QSizeF(job.pixels), blurs, mapping);
    if (!others.empty()) {
        const std::lock_guard lock(spritesMutex_);
        sprites_->draw(*composite, others, geometry);
    }
    std::optional<QImage> rotated = annotations::rotateImage(
        *composite, job.rotationDegrees, [this](QSize size) { return bitmaps_.take(size); });
    if (!rotated || rotated->isNull()) {
        return renderingFailed("no bitmap for the rotation");
    }
    // The memory of both goes back to bitmaps_ once the caller lets the result go.
    return Picture::fromPixels(std::move(*rotated));
}

const char* ImageRendererService::drawBase(const CompositeJob& job, QImage& composite, double e) {
    const CanvasRenderGeometry& geometry = job.geometry;
    const BackdropSettings& backdrop = job.backdrop;
    const QRectF canvasRect(composite.rect());
    FramedScreenshotInput input;
    input.frameStyle = job.frameStyle;
    input.screenshot = job.screenshot.pixels;
    input.mockup = job.mockup;
    input.canvasRect = canvasRect;
    input.frameScale = job.frameScale;
    input.pixelScale = geometry.targetSize.width() / std::max(job.canvasSize.width(), 1.0);
    input.screenshotRect = geometry.screenshotRect();
    if (const char* failure = drawBackdropStage(job, composite, e, input)) {
        return failure;
    }
    {
        QPainter painter(&composite);
        if (!painter.isActive()) {
            return "no painter for the composite";
        }
        framing::drawFramedScreenshot(painter, input, job.frames.get());
    }
    if (backdrop.overlay && backdrop.overlay->type != OverlayType::none &&
        backdrop.overlay->position == OverlayPosition::overlay) {
        backdrop::drawOverlay(composite, backdrop.overlay->type, backdrop.overlay->opacity,
                              canvasRect);
    }
    return nullptr;
}

bool ImageRendererService::renderedAgain(qint64 document) {
    const std::lock_guard lock(documentMutex_);
    const bool again = lastDocument_ == document;
    lastDocument_ = document;
    return again;
}

const char* ImageRendererService::drawBackdropStage(const CompositeJob& job, QImage& composite,
                                                    double e, const FramedScreenshotInput& card) {
    BackdropKey key{job.screenshot.pixels.cacheKey(), job.backdrop, composite.width(),
                    composite.height(), e};
    key.backdrop.padding = 0;
    if (key.backdrop.overlay && key.backdrop.overlay->position == OverlayPosition::overlay) {
        key.backdrop.overlay.reset(); // laid over the card later
    }
    const BackdropSettings& backdrop = job.backdrop;
    // The effects are left out where the card then covers the backdrop opaque; a kept backdrop
    // serves any card that covers at least what its effects left out.
    const QRect covered = backdrop::effectsAreActive(backdrop.effects)
                              ? framing::opaqueInterior(card, job.frames.get())
                              : QRect();
    {
        // Let go before the stage is kept anew, so that it is written over in place.
        const auto kept = keptBackdrop_->find(key);
        if (kept.picture.size() == composite.size() &&
            (kept.unpainted.isEmpty() || covered.contains(kept.unpainted))) {
            copyKeptPicture(kept.picture, composite);
            return nullptr;
        }
    }
    composite.fill(Qt::transparent);
    backdrop::drawBackdrop(composite, backdrop, QRectF(composite.rect()), e, renderQueue_);
    if (!backdrop::applyBackdropEffectsInPlace(composite, backdrop.effects, e, renderQueue_,
                                               covered)) {
        return "no bitmap for the backdrop effects";
    }
    if (job.sameDocumentAgain && worthKeeping(backdrop)) {
        keptBackdrop_->keep(key, composite, covered);
    }
    return nullptr;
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
