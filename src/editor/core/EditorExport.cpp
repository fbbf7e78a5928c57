#include "editor/core/EditorExport.h"

#include "editor/core/EditorAnnotationMode.h"
#include "editor/core/EditorEdit.h"
#include "editor/watermark/WatermarkViewModel.h"

namespace lumadex {

namespace {

RenderResult renderingFailed() {
    return std::unexpected(ExportError::renderingFailed());
}

} // namespace

EditorExport::EditorExport(EditorEdit& edit, EditorAnnotationMode& annotationMode,
                           WatermarkViewModel& watermark,
                           std::shared_ptr<ImageRendererServiceProtocol> renderer, Host host,
                           QObject* parent)
    : QObject(parent), edit_(edit), annotationMode_(annotationMode), watermark_(watermark),
      renderer_(std::move(renderer)), host_(std::move(host)) {}

QFuture<RenderResult> EditorExport::failedRender() const {
    return QtFuture::makeReadyFuture(renderingFailed());
}

QFuture<RenderResult> EditorExport::startRender() {
    if (edit_.screenshot.get().isNull()) {
        return failedRender();
    }
    // Everything is read here, on the GUI thread; nothing is read from the edit afterwards.
    const QList<AnyAnnotation> annotations = annotationMode_.currentAnnotations(true);
    const Picture screenshot =
        Picture::fromScaledImage(watermark_.applyWatermark(edit_.screenshot.get()));
    const CanvasState canvas = edit_.canvasState.get();
    return renderer_
        ->renderComposite(screenshot, edit_.backdrop.get(), edit_.mockup.get(),
                          edit_.frameStyle.get(), edit_.frameScale.get(), canvas.canvasSize,
                          canvas.transform.rotation,
                          std::vector<AnyAnnotation>(annotations.begin(), annotations.end()))
        .then([](RenderResult result) {
            // An empty picture is a failed render, never something to deliver.
            return result && result->isNull() ? renderingFailed() : result;
        })
        .onCanceled([] { return renderingFailed(); });
}

template <typename T> QFuture<T> EditorExport::counted(QFuture<T> work) {
    ++runningRenders_;
    edit_.isExporting.set(true);
    const auto finish = [this] {
        --runningRenders_;
        edit_.isExporting.set(runningRenders_ > 0);
    };
    return work.then(this, [finish](T result) {
        finish();
        return result;
    });
}

QFuture<RenderResult> EditorExport::renderStyledImage() {
    return startRender().then(this, [](RenderResult result) { return result; });
}

QFuture<ExportResult> EditorExport::exportImage(ExportFormat format, const QString& path) {
    if (edit_.screenshot.get().isNull()) {
        return QtFuture::makeReadyFuture(ExportResult(std::unexpected(renderingFailed().error())));
    }
    auto renderer = renderer_;
    // The file is encoded and written where the render finished, off the GUI thread.
    auto written = startRender().then([renderer, format, path](RenderResult rendered) {
        if (!rendered) {
            return rendered;
        }
        if (auto saved = renderer->exportImage(*rendered, path, format); !saved) {
            return RenderResult(std::unexpected(saved.error()));
        }
        return rendered;
    });
    return counted(written.then(this, [this](RenderResult rendered) -> ExportResult {
        if (!rendered) {
            return std::unexpected(rendered.error());
        }
        host_.saveToHistory(rendered->pixels);
        return {};
    }));
}

QFuture<ExportResult> EditorExport::copyToClipboard() {
    if (edit_.screenshot.get().isNull()) {
        return QtFuture::makeReadyFuture(ExportResult(std::unexpected(renderingFailed().error())));
    }
    // The clipboard belongs to the GUI thread.
    return counted(startRender().then(this, [this](RenderResult rendered) -> ExportResult {
        if (!rendered) {
            return std::unexpected(rendered.error());
        }
        if (auto copied = renderer_->copyToClipboard(*rendered); !copied) {
            return copied;
        }
        host_.saveToHistory(rendered->pixels);
        return {};
    }));
}

QFuture<void> EditorExport::pinToDesktop() {
    if (edit_.screenshot.get().isNull()) {
        return QtFuture::makeReadyFuture();
    }
    return startRender().then(this, [this](RenderResult rendered) {
        if (!rendered) {
            edit_.errorMessage.set(
                tr("Failed to pin screenshot: %1").arg(rendered.error().message()));
            return;
        }
        host_.pinScreenshot(rendered->pixels);
        edit_.toastMessage.set(tr("Screenshot pinned to desktop"));
    });
}

QFuture<RenderResult> EditorExport::renderImageForSharing() {
    if (edit_.screenshot.get().isNull()) {
        return failedRender();
    }
    return counted(startRender());
}

QFuture<void> EditorExport::saveToHistoryOnClose() {
    return startRender().then(this, [this](RenderResult rendered) {
        host_.saveToHistoryOnClose(rendered ? std::optional<QImage>(rendered->pixels)
                                            : std::nullopt);
    });
}

} // namespace lumadex
