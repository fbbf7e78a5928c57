#pragma once

#include "batch/BatchModels.h"
#include "model/ExportFormat.h"

#include <QFuture>
#include <QString>
#include <expected>
#include <memory>

namespace lumadex {

class ImageRendererService;
class WatermarkServiceProtocol;

// The message of a failed item, or nothing.
using BatchItemOutcome = std::expected<void, QString>;

// Renders one queued image with its style (the default style when it has none) at its own pixel
// size, draws its watermark over the finished picture, encodes it and writes it to `path`
// through a save file. Started on the GUI thread, which prepares the render; the composite is
// drawn on the renderer's composite queue and encoded and written on its render queue, where the
// future finishes. Nothing is written when rendering or encoding fails.
QFuture<BatchItemOutcome> exportBatchItem(const std::shared_ptr<ImageRendererService>& renderer,
                                          std::shared_ptr<const WatermarkServiceProtocol> watermark,
                                          const BatchItem& item, const QString& path,
                                          ExportFormat format);

} // namespace lumadex
