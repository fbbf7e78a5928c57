#pragma once

#include "render/BlurEffectRenderer.h"
#include "render/ImageRendererServiceProtocol.h"

#include <QByteArray>
#include <QThreadPool>
#include <memory>

namespace lumadex {

// The object through which a screenshot and its style become finished pictures and files. Lives
// on the GUI thread and keeps no state between calls; filter work of its stages runs
// synchronously on its own serial queue, the blur regions on the shared blur renderer's.
class ImageRendererService final : public ImageRendererServiceProtocol {
public:
    explicit ImageRendererService(BlurEffectRenderer& blurEffectRenderer);
    ~ImageRendererService() override;

    // A service whose teardown always runs on the GUI thread, even when the last reference is
    // dropped on another thread (it is then queued there).
    static std::shared_ptr<ImageRendererService> create(BlurEffectRenderer& blurEffectRenderer);

    // Not built yet: the composite render comes with the backdrop, frame and annotation stages.
    // Until then this always fails with renderingFailed.
    QFuture<RenderResult> renderComposite(const Picture& screenshot,
                                          const BackdropSettings& backdrop,
                                          const MockupSettings& mockup, FrameStyle frameStyle,
                                          double frameScale, QSizeF canvasSize,
                                          double rotationDegrees,
                                          const std::vector<AnyAnnotation>& annotations) override;

    std::expected<void, ExportError> exportImage(const Picture& image, const QString& path,
                                                 ExportFormat format) override;
    std::expected<void, ExportError> copyToClipboard(const Picture& image) override;

    static std::expected<QByteArray, ExportError> encodeWebP(const QImage& image);
    static double pixelScale(const Picture& image);

    BlurEffectRenderer& blurEffectRenderer() const { return blurEffectRenderer_; }
    QThreadPool& renderQueue() { return renderQueue_; }

private:
    BlurEffectRenderer& blurEffectRenderer_;
    QThreadPool renderQueue_;
};

} // namespace lumadex
