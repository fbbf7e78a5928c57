#pragma once

#include "render/BlurEffectRenderer.h"
#include "render/FrameView.h"
#include "render/ImageRendererServiceProtocol.h"

#include <QByteArray>
#include <QThreadPool>
#include <array>
#include <memory>
#include <mutex>
#include <optional>

namespace lumadex {

namespace annotations {
class AnnotationSprites;
}

// The object through which a screenshot and its style become finished pictures and files. Lives
// on the GUI thread; between calls it keeps only the last composite's bitmaps (the composite and
// its turned copy), to paint the next composite of the same size into once the caller has let
// the last one go. Whole composites are drawn one at a time on its composite queue; filter work
// of their stages runs on its own serial queue, the blur regions on the shared blur renderer's.
class ImageRendererService final : public ImageRendererServiceProtocol {
public:
    explicit ImageRendererService(BlurEffectRenderer& blurEffectRenderer);
    ~ImageRendererService() override;

    // A service whose teardown always runs on the GUI thread, even when the last reference is
    // dropped on another thread (it is then queued there).
    static std::shared_ptr<ImageRendererService> create(BlurEffectRenderer& blurEffectRenderer);

    // Backdrop, effects, the framed screenshot, overlay, blur regions, annotations and rotation.
    // Called on the GUI thread, which checks the geometry and draws the frame views (their
    // contract); the rest is drawn on the composite queue, where the future finishes, so the
    // window stays responsive. renderingFailed for an invalid geometry, a target beyond the
    // render limit, or a bitmap or painter that cannot be made.
    QFuture<RenderResult> renderComposite(const Picture& screenshot,
                                          const BackdropSettings& backdrop,
                                          const MockupSettings& mockup, FrameStyle frameStyle,
                                          double frameScale, QSizeF canvasSize,
                                          double rotationDegrees,
                                          const std::vector<AnyAnnotation>& annotations) override;

    // The same render, drawn entirely on the calling thread (the GUI thread).
    RenderResult renderCompositeNow(const Picture& screenshot, const BackdropSettings& backdrop,
                                    const MockupSettings& mockup, FrameStyle frameStyle,
                                    double frameScale, QSizeF canvasSize, double rotationDegrees,
                                    const std::vector<AnyAnnotation>& annotations);

    // Where window chrome pictures come from. By default the renderer paints its own; the
    // window-frames feature may supply the frame views the editor shows. Null restores the
    // default.
    void setFrameViewRenderer(std::shared_ptr<FrameViewRenderer> renderer);

    std::expected<void, ExportError> exportImage(const Picture& image, const QString& path,
                                                 ExportFormat format) override;
    std::expected<void, ExportError> copyToClipboard(const Picture& image) override;

    static std::expected<QByteArray, ExportError> encodeWebP(const QImage& image);
    static double pixelScale(const Picture& image);

    BlurEffectRenderer& blurEffectRenderer() const { return blurEffectRenderer_; }
    QThreadPool& renderQueue() { return renderQueue_; }

private:
    struct CompositeJob;
    std::expected<CompositeJob, ExportError>
    prepareComposite(const Picture& screenshot, const BackdropSettings& backdrop,
                     const MockupSettings& mockup, FrameStyle frameStyle, double frameScale,
                     QSizeF canvasSize, double rotationDegrees,
                     const std::vector<AnyAnnotation>& annotations);
    RenderResult drawComposite(const CompositeJob& job);

    struct BaseKey;
    // Draws the stages before the blur regions: backdrop, effects, framed screenshot, overlay.
    // Returns why it failed, or nullptr.
    const char* drawBase(const CompositeJob& job, QImage& composite, double e);
    // Copies the kept base the job took into `composite`; false when it took none.
    bool takeKeptBase(const CompositeJob& job, QImage& composite);
    void keepBase(const CompositeJob& job, const QImage& composite);

    // A bitmap: a kept one of that size when nobody holds it, else a new one; transparent
    // unless `cleared` is false (a kept one then holds an earlier render).
    std::optional<QImage> reusableBitmap(QSize pixels, bool cleared = true);
    void keepForReuse(QImage bitmap);

    BlurEffectRenderer& blurEffectRenderer_;
    std::mutex spareMutex_;
    std::array<QImage, 2> spares_;
    // What the last render's annotations put down, laid again by the next render of the same
    // document; one render uses it at a time.
    std::mutex spritesMutex_;
    std::unique_ptr<annotations::AnnotationSprites> sprites_;
    // The inputs of the last composite before its blur regions, and its picture once two
    // renders running were drawn from them.
    std::mutex baseMutex_;
    QImage keptBase_;
    std::unique_ptr<BaseKey> keptBaseKey_;
    QThreadPool renderQueue_;
    QThreadPool compositeQueue_; // whole composites, so they never wait on renderQueue_ itself
    std::shared_ptr<FrameViewRenderer> frameViewRenderer_;
};

} // namespace lumadex
