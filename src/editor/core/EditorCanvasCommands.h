#pragma once

#include "model/CanvasState.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <functional>
#include <optional>

namespace lumadex {

class AnyAnnotation;
class ColorPickerViewModel;
class EditorAnnotationMode;
class EditorCropMode;
class HistoryManager;
struct EditorEdit;

// The commands that change the canvas rather than the annotations: quarter turns, the canvas
// aspect ratio, cropping and the reset of the whole edit. Rotation, ratio, an applied crop and
// a reset each end with one undo snapshot; entering crop mode and moving its rectangle take none.
class EditorCanvasCommands {
public:
    struct Host {
        std::function<void()> saveState;
        // Empties the snapshot history and refreshes undo and redo availability.
        std::function<void()> clearUndoHistory;
        // The part of an image inside a rectangle of top-left image points; none without overlap.
        std::function<std::optional<QImage>(const QImage&, const QRectF&)> cropImage;
    };

    EditorCanvasCommands(EditorEdit& edit, EditorCropMode& cropMode,
                         EditorAnnotationMode& annotationMode, ColorPickerViewModel& colorPicker,
                         Host host)
        : edit_(edit), cropMode_(cropMode), annotationMode_(annotationMode),
          colorPicker_(colorPicker), host_(std::move(host)) {}

    void rotateRight();
    void rotateLeft();
    // The smallest canvas of the ratio that holds the whole screenshot. A ratio that is not a
    // positive finite number counts as none ("Auto"): the canvas keeps its size.
    void setAspectRatio(const AspectRatio& aspectRatio);
    // Crop mode over the whole image; annotation mode and colour picking end.
    void enterCropMode();
    // Standardised, at least 1 x 1, at most the image, and inside it (top-left image points).
    void updateCropRect(const QRectF& rect);
    // Locking without a ratio keeps the crop rectangle's own.
    void setCropAspectRatioLock(bool locked, std::optional<double> ratio);
    // Cuts the screenshot to the crop rectangle. Every annotation keeps its place on the image
    // content: it moves with the cut, in the same snapshot as the cut image.
    void applyCrop();
    // The default canvas, backdrop, card and frame, no annotations (also none on the annotation
    // layer in annotation mode), and an undo history that starts again from here.
    void resetAll();

    // The annotations of a canvas whose screenshot sat at `before` (canvas points, the image of
    // `imageSize` points) moved onto a canvas where the part of the image at `cut` (image points)
    // sits at `after`. Blur regions, kept in image points, are only shifted.
    static QList<AnyAnnotation> annotationsAfterCrop(const QList<AnyAnnotation>& annotations,
                                                     QSizeF imageSize, QRectF before, QRectF cut,
                                                     QRectF after);

private:
    void rotateBy(double degrees);
    // Where the screenshot lies on the canvas now, in canvas points.
    QRectF screenshotRectOnCanvas() const;

    EditorEdit& edit_;
    EditorCropMode& cropMode_;
    EditorAnnotationMode& annotationMode_;
    ColorPickerViewModel& colorPicker_;
    Host host_;
};

} // namespace lumadex
