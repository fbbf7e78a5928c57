// The blur layer's side of AnnotationViewBinding: regions shown in canvas points, stored in
// image points.
#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/annotation-views/AnnotationCopies.h"
#include "editor/annotation-views/AnnotationViewBinding.h"
#include "editor/annotation-views/BlurAnnotationView.h"
#include "model/geometry.h"

namespace lumadex {
namespace {

// The region as the canvas shows it; as stored when the mapping is not valid.
BlurAnnotation shown(BlurAnnotation region, const CanvasToImageMapping& screenshotOnCanvas) {
    region.bounds = screenshotOnCanvas.canvasRectToImage(region.bounds);
    return region;
}

// The clip of the region's fill: the screenshot's rectangle on the canvas, when known.
std::optional<QRectF> clipOf(const CanvasToImageMapping& screenshotOnCanvas) {
    if (!screenshotOnCanvas.isValid()) {
        return std::nullopt;
    }
    return geometry::standardized(screenshotOnCanvas.imageRect);
}

} // namespace

AnnotationViewClosures<BlurAnnotation>
AnnotationViewBinding::blurClosures(const BlurAnnotation& storedRegion,
                                    const CanvasToImageMapping& screenshotOnCanvas) const {
    AnnotationViewModel* model = model_;
    AnnotationViewClosures<BlurAnnotation> bound = closures(storedRegion);
    // Standardised, carried back into image points and stored as one modify.
    const auto toStored = [screenshotOnCanvas](BlurAnnotation region) {
        region.bounds = screenshotOnCanvas.imageRectToCanvas(region.bounds);
        return region;
    };
    bound.onUpdate = [model, screenshotOnCanvas, toStored](const BlurAnnotation& edited) {
        if (screenshotOnCanvas.isValid()) {
            model->updateAnnotation(toStored(edited));
        }
    };
    // A copy beside the original as the user sees it, under its own id, selected.
    bound.onDuplicate = [model, screenshotOnCanvas, toStored,
                         region = shown(storedRegion, screenshotOnCanvas)] {
        if (!screenshotOnCanvas.isValid()) {
            return;
        }
        const AnyAnnotation moved =
            duplicatedAnnotation(region, QUuid::createUuid(), duplicateOffset);
        const AnyAnnotation copy = toStored(*moved.as<BlurAnnotation>());
        model->addAnnotation(copy);
        model->selectAnnotation(copy);
    };
    return bound;
}

BlurAnnotationView* AnnotationViewBinding::makeView(const BlurAnnotation& storedRegion,
                                                    bool isSelected,
                                                    const CanvasToImageMapping& screenshotOnCanvas,
                                                    QGraphicsItem* parent) const {
    return new BlurAnnotationView(shown(storedRegion, screenshotOnCanvas), isSelected,
                                  clipOf(screenshotOnCanvas), false,
                                  blurClosures(storedRegion, screenshotOnCanvas), controlPointSize,
                                  snapThreshold, *constraints_, parent);
}

void AnnotationViewBinding::rebuild(BlurAnnotationView& view, const BlurAnnotation& storedRegion,
                                    bool isSelected,
                                    const CanvasToImageMapping& screenshotOnCanvas) const {
    view.rebuild(shown(storedRegion, screenshotOnCanvas), isSelected, clipOf(screenshotOnCanvas),
                 false, blurClosures(storedRegion, screenshotOnCanvas));
}

} // namespace lumadex
