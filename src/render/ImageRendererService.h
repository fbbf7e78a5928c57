#pragma once

#include "render/BlurEffectRenderer.h"
#include "render/FrameView.h"
#include "render/ImageRendererServiceProtocol.h"
#include "render/KeptStage.h"
#include "render/ReusedBitmaps.h"

#include <QByteArray>
#include <QThreadPool>
#include <memory>
#include <mutex>
#include <optional>

namespace lumadex {

namespace annotations {
class AnnotationSprites;
}
struct FramedScreenshotInput;

// The object through which a screenshot and its style become finished pictures and files. Lives
// on the GUI thread; between calls it keeps the last composite's bitmaps (the composite and its
// turned copy), to paint the next composite of the same size into once the caller has let the
// last one go, and, while one document is rendered again and again, the stages that its next
// render may share (KeptStage). Whole composites are drawn one at a time on its composite queue;
// filter work of their stages runs on its own serial queue, the blur regions on the shared blur
// renderer's.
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
    RenderResult drawComposite(CompositeJob& job);

    struct BaseKey;
    struct BackdropKey;
    // Draws the stages before the blur regions: backdrop, effects, framed screenshot, overlay.
    // Returns why it failed, or nullptr.
    const char* drawBase(const CompositeJob& job, QImage& composite, double e);
    // Draws the backdrop with its effects into `composite` (transparent before), or copies the
    // kept one drawn from the same inputs. Returns why it failed, or nullptr.
    // Whether the last render request before this one was of the same document; records this.
    bool renderedAgain(qint64 document);
    const char* drawBackdropStage(const CompositeJob& job, QImage& composite, double e,
                                  const FramedScreenshotInput& card);

    BlurEffectRenderer& blurEffectRenderer_;
    ReusedBitmaps bitmaps_; // the composite's and its turned copy's memory
    // What the last render's annotations put down, laid again by the next render of the same
    // document; one render uses it at a time.
    std::mutex spritesMutex_;
    std::unique_ptr<annotations::AnnotationSprites> sprites_;
    // The last composite before its blur regions, kept for the renders of one document that
    // change only the annotations or the turn; and its backdrop with the effects, for those that
    // change only the card, frame, padding or shadow. At most these two output-sized bitmaps.
    std::mutex documentMutex_;
    std::optional<qint64> lastDocument_;
    std::unique_ptr<KeptStage<BaseKey>> keptBase_;
    std::unique_ptr<KeptStage<BackdropKey>> keptBackdrop_;
    QThreadPool renderQueue_;
    QThreadPool compositeQueue_; // whole composites, so they never wait on renderQueue_ itself
    std::shared_ptr<FrameViewRenderer> frameViewRenderer_;
};

} // namespace lumadex
