#pragma once

#include "model/CanvasState.h"

#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <optional>

namespace lumadex {

// Pan, zoom and crop state of a canvas with its sizes and gesture flags. The editor keeps its
// canvas geometry in EditorViewModel::canvasState instead, so nothing creates one; the type
// fixes its shape. GUI thread only.
class CanvasViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(ImageTransform imageTransform MEMBER imageTransform NOTIFY changed)
    Q_PROPERTY(AspectRatio aspectRatio MEMBER aspectRatio NOTIFY changed)
    Q_PROPERTY(std::optional<QRectF> cropRect MEMBER cropRect NOTIFY changed)
    Q_PROPERTY(bool isCropping MEMBER isCropping NOTIFY changed)
    Q_PROPERTY(QSizeF imageSize MEMBER imageSize NOTIFY changed)
    Q_PROPERTY(QSizeF containerSize MEMBER containerSize NOTIFY changed)
    Q_PROPERTY(bool isDragging MEMBER isDragging NOTIFY changed)
    Q_PROPERTY(bool isScaling MEMBER isScaling NOTIFY changed)

public:
    // The zoom range of the editor's zoom control.
    static constexpr double minScale = 0.1;
    static constexpr double maxScale = 5.0;

    using QObject::QObject;

    ImageTransform imageTransform; // identity
    AspectRatio aspectRatio;       // "Auto"
    std::optional<QRectF> cropRect;
    bool isCropping = false;
    QSizeF imageSize;
    QSizeF containerSize;
    bool isDragging = false;
    bool isScaling = false;
    ImageTransform initialTransform; // at the start of the current gesture

signals:
    void changed();
};

} // namespace lumadex
