#pragma once

#include "model/ExportFormat.h"
#include "render/ImageRendererServiceProtocol.h"

#include <QFuture>
#include <QImage>
#include <QObject>
#include <expected>
#include <functional>
#include <memory>
#include <optional>

namespace lumadex {

class EditorAnnotationMode;
class WatermarkViewModel;
struct EditorEdit;

using ExportResult = std::expected<void, ExportError>;

// The deliveries of the finished picture: a file, the clipboard, a pinned window, the picture
// for sharing, and the picture the history keeps when the editor closes. Each renders exactly
// what the canvas shows at the screenshot's pixel density.
//
// The values are taken on the GUI thread (annotations synced, screenshot watermarked, style
// copied); the composite is drawn on the renderer's queue and the result comes back with a
// queued call, so the window keeps painting, its progress pill included. isExporting counts the
// running export, copy and share renders and stays true until the last one ends. A failed render
// ends in renderingFailed; nothing empty is ever written, copied, pinned or shared.
class EditorExport : public QObject {
    Q_OBJECT

public:
    struct Host {
        // Records the edit with the picture shown for it.
        std::function<void(const QImage& rendered)> saveToHistory;
        // The close-time record: the rendered edit, or none when the render failed.
        std::function<void(const std::optional<QImage>& rendered)> saveToHistoryOnClose;
        // Opens a pinned window showing the picture (brought to the front).
        std::function<void(const QImage& image)> pinScreenshot;
    };

    EditorExport(EditorEdit& edit, EditorAnnotationMode& annotationMode,
                 WatermarkViewModel& watermark,
                 std::shared_ptr<ImageRendererServiceProtocol> renderer, Host host,
                 QObject* parent = nullptr);

    // The composite; renderingFailed without a screenshot. Its only state change is the sync of
    // the annotations. The future finishes on the GUI thread.
    QFuture<RenderResult> renderStyledImage();
    // Renders and writes `path` (PNG, JPEG at 0.9, WebP), then records the history.
    QFuture<ExportResult> exportImage(ExportFormat format, const QString& path);
    // Renders and replaces the clipboard's content, then records the history.
    QFuture<ExportResult> copyToClipboard();
    // Renders and pins the picture, then tells the user in the toast or the error line. Nothing
    // without a screenshot.
    QFuture<void> pinToDesktop();
    // The composite for the system share; nothing is recorded.
    QFuture<RenderResult> renderImageForSharing();
    // Records the rendered edit once, when the editor closes (see Host::saveToHistoryOnClose).
    QFuture<void> saveToHistoryOnClose();

private:
    // Counts a render for isExporting until the returned future's work is done.
    template <typename T> QFuture<T> counted(QFuture<T> work);
    QFuture<RenderResult> failedRender() const;
    // Steps on the GUI thread (sync, watermark, copy of the values), then the composite on the
    // renderer's queue; the future may finish there. A cancelled or empty render is a failure.
    QFuture<RenderResult> startRender();

    EditorEdit& edit_;
    EditorAnnotationMode& annotationMode_;
    WatermarkViewModel& watermark_;
    std::shared_ptr<ImageRendererServiceProtocol> renderer_;
    Host host_;
    int runningRenders_ = 0;
};

} // namespace lumadex
