#include "editor/core/EditorCanvasCommands.h"

#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/colors/ColorPickerViewModel.h"
#include "editor/core/EditorAnnotationMode.h"
#include "editor/core/EditorCropMode.h"
#include "editor/core/EditorEdit.h"
#include "model/CanvasSizing.h"
#include "model/CanvasToImageMapping.h"
#include "render/CanvasRenderGeometry.h"

#include <algorithm>
#include <cmath>

namespace lumadex {

namespace {

double notNumberAsZero(double value) {
    return std::isnan(value) ? 0 : value;
}

} // namespace

void EditorCanvasCommands::rotateBy(double degrees) {
    edit_.canvasState.change([&](CanvasState& canvas) {
        double rotation = canvas.transform.rotation + degrees;
        if (rotation >= 360) {
            rotation -= 360;
        } else if (rotation < 0) {
            rotation += 360;
        }
        canvas.transform.rotation = rotation;
    });
    host_.saveState();
}

void EditorCanvasCommands::rotateRight() {
    rotateBy(90);
}

void EditorCanvasCommands::rotateLeft() {
    rotateBy(-90);
}

void EditorCanvasCommands::setAspectRatio(const AspectRatio& aspectRatio) {
    edit_.canvasState.change([&](CanvasState& canvas) { canvas.aspectRatio = aspectRatio; });
    const QImage& screenshot = edit_.screenshot.get();
    const std::optional<double> ratio = aspectRatio.ratio;
    // A zero, negative or endless ratio would ask for an endless canvas: it reads as "Auto",
    // and the canvas keeps its size.
    if (ratio && std::isfinite(*ratio) && *ratio > 0 && !screenshot.isNull()) {
        const QSizeF size = canvasSizeFor(screenshot.deviceIndependentSize(), aspectRatio);
        edit_.canvasState.change([&](CanvasState& canvas) { canvas.canvasSize = size; });
    }
    host_.saveState();
}

void EditorCanvasCommands::enterCropMode() {
    if (edit_.screenshot.get().isNull()) {
        return;
    }
    if (annotationMode_.isAnnotationMode.get()) {
        annotationMode_.exit();
    }
    if (colorPicker_.isColorPickingMode()) {
        colorPicker_.stopColorPicking();
    }
    cropMode_.isCropMode.set(true);
    edit_.canvasState.change([](CanvasState& canvas) { canvas.isCropping = true; });
    const QRectF whole(QPointF(0, 0), edit_.screenshot.get().deviceIndependentSize());
    cropMode_.cropRect.set(whole);
    edit_.canvasState.change([&](CanvasState& canvas) { canvas.cropRect = whole; });
}

void EditorCanvasCommands::updateCropRect(const QRectF& rect) {
    if (edit_.screenshot.get().isNull()) {
        return;
    }
    const QSizeF image = edit_.screenshot.get().deviceIndependentSize();
    const QRectF given = rect.normalized();
    const double width = std::max(std::min(image.width(), given.width()), 1.0);
    const double height = std::max(std::min(image.height(), given.height()), 1.0);
    const double x = std::min(image.width() - width, std::max(0.0, notNumberAsZero(given.x())));
    const double y = std::min(image.height() - height, std::max(0.0, notNumberAsZero(given.y())));
    const QRectF stored(x, y, width, height);
    cropMode_.cropRect.set(stored);
    edit_.canvasState.change([&](CanvasState& canvas) { canvas.cropRect = stored; });
}

void EditorCanvasCommands::setCropAspectRatioLock(bool locked, std::optional<double> ratio) {
    cropMode_.cropLockAspectRatio.set(locked);
    if (!locked) {
        cropMode_.cropLockedRatio.set(std::nullopt);
    } else if (ratio) {
        cropMode_.cropLockedRatio.set(ratio);
    } else {
        const QRectF& crop = cropMode_.cropRect.get();
        cropMode_.cropLockedRatio.set(crop.width() / crop.height());
    }
}

QRectF EditorCanvasCommands::screenshotRectOnCanvas() const {
    const QSizeF canvas = edit_.canvasState.get().canvasSize;
    const CanvasRenderGeometry geometry{canvas,
                                        canvas,
                                        edit_.screenshot.get().deviceIndependentSize(),
                                        edit_.backdrop.get().padding,
                                        edit_.frameStyle.get(),
                                        edit_.frameScale.get()};
    return geometry.screenshotRect();
}

QList<AnyAnnotation>
EditorCanvasCommands::annotationsAfterCrop(const QList<AnyAnnotation>& annotations,
                                           QSizeF imageSize, QRectF before, QRectF cut,
                                           QRectF after) {
    const CanvasToImageMapping beforeMapping{imageSize, before};
    const CanvasToImageMapping afterMapping{cut.size(), after};
    QList<AnyAnnotation> moved;
    moved.reserve(annotations.size());
    for (AnyAnnotation annotation : annotations) {
        if (auto* blur = annotation.as<BlurAnnotation>()) {
            blur->bounds.translate(-cut.topLeft());
        } else {
            // Each mapping takes image points onto where the image lies on the canvas; the
            // annotation goes back through the old one and forth through the new one.
            QRectF inImage = beforeMapping.imageRectToCanvas(annotation.bounds());
            inImage.translate(-cut.topLeft());
            annotation.setBounds(afterMapping.mapRect(inImage).value_or(inImage));
        }
        moved.push_back(std::move(annotation));
    }
    return moved;
}

void EditorCanvasCommands::applyCrop() {
    const QRectF crop = cropMode_.cropRect.get();
    const QImage screenshot = edit_.screenshot.get();
    if (screenshot.isNull() || crop.width() <= 0 || crop.height() <= 0) {
        cropMode_.cancel();
        return;
    }
    if (const std::optional<QImage> cut = host_.cropImage(screenshot, crop)) {
        const QSizeF imageSize = screenshot.deviceIndependentSize();
        const QRectF before = screenshotRectOnCanvas();
        const QRectF kept = crop.intersected(QRectF(QPointF(0, 0), imageSize));
        edit_.screenshot.set(*cut);
        edit_.canvasState.change([&](CanvasState& canvas) {
            canvas.canvasSize = cut->deviceIndependentSize();
            canvas.transform = ImageTransform{};
        });
        const QRectF after = screenshotRectOnCanvas();
        edit_.annotations.set(
            annotationsAfterCrop(edit_.annotations.get(), imageSize, before, kept, after));
    }
    cropMode_.cancel();
    host_.saveState();
}

void EditorCanvasCommands::resetAll() {
    const QImage& screenshot = edit_.screenshot.get();
    if (screenshot.isNull()) {
        return;
    }
    CanvasState canvas;
    canvas.canvasSize = screenshot.deviceIndependentSize();
    edit_.canvasState.set(canvas);
    BackdropSettings backdrop;
    backdrop.type = BackdropType::solid;
    backdrop.solidColor = CodableColor{0.2, 0.2, 0.3, 1.0};
    backdrop.padding = 32;
    edit_.backdrop.set(backdrop);
    edit_.mockup.set(MockupSettings{});
    edit_.frameStyle.set(FrameStyle::none);
    edit_.frameScale.set(1.0);
    edit_.annotations.set({});
    // The layer the user sees in annotation mode is the annotation view model's; emptying only
    // the editor's copy would bring the annotations back when the mode ends.
    if (annotationMode_.isAnnotationMode.get()) {
        annotationMode_.annotationVM().replaceAllAnnotations({});
    }
    host_.clearUndoHistory();
    host_.saveState();
}

} // namespace lumadex
