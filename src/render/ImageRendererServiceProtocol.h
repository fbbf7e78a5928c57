#pragma once

#include "model/AnyAnnotation.h"
#include "model/BackdropSettings.h"
#include "model/ExportFormat.h"
#include "model/MockupSettings.h"
#include "model/Picture.h"
#include "render/ExportError.h"

#include <QFuture>
#include <QSizeF>
#include <QString>
#include <expected>
#include <vector>

namespace lumadex {

using RenderResult = std::expected<Picture, ExportError>;

// What the editor and batch processing hold their renderer through.
class ImageRendererServiceProtocol {
public:
    virtual ~ImageRendererServiceProtocol() = default;

    // The finished picture of one edit: backdrop, framed screenshot, blur regions, annotations
    // and rotation, at the screenshot's pixel density. Called on the GUI thread; the future may
    // finish on a worker thread. Fails with renderingFailed.
    virtual QFuture<RenderResult>
    renderComposite(const Picture& screenshot, const BackdropSettings& backdrop,
                    const MockupSettings& mockup, FrameStyle frameStyle, double frameScale,
                    QSizeF canvasSize, double rotationDegrees,
                    const std::vector<AnyAnnotation>& annotations) = 0;

    // Encodes the picture's pixels and writes them to `path` (renderingFailed, fileWriteFailed).
    // Any thread: the editor writes where the render finished.
    virtual std::expected<void, ExportError> exportImage(const Picture& image, const QString& path,
                                                         ExportFormat format) = 0;

    // Replaces the clipboard's content with the picture (clipboardFailed). GUI thread.
    virtual std::expected<void, ExportError> copyToClipboard(const Picture& image) = 0;
};

} // namespace lumadex
