#include "batch/BatchItemExport.h"

#include "editor/watermark/WatermarkService.h"
#include "render/ImageEncoding.h"
#include "render/ImageRendererService.h"

#include <QCoreApplication>

namespace lumadex {

namespace {

// The error's message, with the system's own words for a write that failed (a full disk).
QString failureMessage(const ExportError& error) {
    if (error.code == ExportError::Code::fileWriteFailed && !error.reason.isEmpty()) {
        return QCoreApplication::translate("BatchItemExport", "%1 (%2)")
            .arg(error.message(), error.reason);
    }
    return error.message();
}

} // namespace

QFuture<BatchItemOutcome> exportBatchItem(const std::shared_ptr<ImageRendererService>& renderer,
                                          std::shared_ptr<const WatermarkServiceProtocol> watermark,
                                          const BatchItem& item, const QString& path,
                                          ExportFormat format) {
    const EditorStyleSettings style = item.styleSettings.value_or(EditorStyleSettings{});
    const Picture picture = Picture::fromScaledImage(item.image);
    QFuture<RenderResult> rendered = renderer->renderComposite(
        picture, style.backdrop, style.mockup, style.frameStyle, 1.0, picture.pointSize, 0, {});
    // The renderer is held until the job is done: its queue runs the rest.
    return rendered.then(
        &renderer->renderQueue(),
        [renderer, watermark = std::move(watermark), settings = item.watermarkSettings, path,
         format](RenderResult composite) -> BatchItemOutcome {
            if (!composite) {
                return std::unexpected(failureMessage(composite.error()));
            }
            QImage finished = composite->pixels;
            if (settings) {
                finished = watermark->applyWatermark(finished, *settings).toImage();
            }
            if (auto written = exportImage(finished, path, format); !written) {
                return std::unexpected(failureMessage(written.error()));
            }
            return {};
        });
}

} // namespace lumadex
