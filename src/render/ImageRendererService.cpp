#include "render/ImageRendererService.h"

#include "render/ImageEncoding.h"
#include "render/SerialQueue.h"

#include <QCoreApplication>
#include <QFuture>
#include <QThread>

#include <cstdio>

namespace lumadex {

ImageRendererService::ImageRendererService(BlurEffectRenderer& blurEffectRenderer)
    : blurEffectRenderer_(blurEffectRenderer) {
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

QFuture<RenderResult> ImageRendererService::renderComposite(
    const Picture& /*screenshot*/, const BackdropSettings& /*backdrop*/,
    const MockupSettings& /*mockup*/, FrameStyle /*frameStyle*/, double /*frameScale*/,
    QSizeF /*canvasSize*/, double /*rotationDegrees*/,
    const std::vector<AnyAnnotation>& /*annotations*/) {
    // The composite render (backdrop, framed screenshot, blur regions, annotations, rotation) is
    // not built yet; it arrives with its stages. Failing here keeps callers from exporting an
    // unstyled picture as if it were the finished one.
    std::fprintf(stderr, "[ImageRendererService] the composite render is not available yet\n");
    return QtFuture::makeReadyFuture(RenderResult(std::unexpected(ExportError::renderingFailed())));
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
