#include "editor/canvas/OCROverlayView.h"

#include "editor/canvas/OCRRegionHighlight.h"
#include "editor/canvas/OCRRegionSelectionOverlay.h"
#include "ocr/OCRViewModel.h"

namespace lumadex {

OCROverlayView::OCROverlayView(OCROverlayConfiguration configuration, QGraphicsItem* parent)
    : QGraphicsObject(parent), configuration_(std::move(configuration)) {
    setFlag(QGraphicsItem::ItemHasNoContents);
    if (OCRViewModel* viewModel = configuration_.viewModel) {
        connect(viewModel, &OCRViewModel::highlightedRegionsChanged, this,
                &OCROverlayView::syncHighlights);
        connect(viewModel, &OCRViewModel::isRegionSelectionModeChanged, this,
                &OCROverlayView::syncSelectionLayer);
    }
    syncHighlights();
    syncSelectionLayer();
}

QRectF OCROverlayView::boundingRect() const {
    return QRectF(QPointF(0, 0), configuration_.containerSize);
}

void OCROverlayView::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) {}

std::vector<OCRRegionHighlight*> OCROverlayView::highlights() const {
    std::vector<OCRRegionHighlight*> boxes;
    for (const QPointer<OCRRegionHighlight>& box : ordered_) {
        boxes.push_back(box);
    }
    return boxes;
}

RegionSelectionOverlay* OCROverlayView::selectionLayer() const {
    return selectionLayer_;
}

void OCROverlayView::syncHighlights() {
    const OCRViewModel* viewModel = configuration_.viewModel;
    const std::vector<OCRRegion> regions =
        viewModel != nullptr ? viewModel->highlightedRegions() : std::vector<OCRRegion>{};
    const bool selecting = viewModel != nullptr && viewModel->isRegionSelectionMode();
    QHash<QUuid, QPointer<OCRRegionHighlight>> kept;
    ordered_.clear();
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const int index = static_cast<int>(i);
        OCRRegionHighlightActions actions{
            .onTap =
                [tapped = configuration_.onRegionTapped, index] {
                    if (tapped) {
                        tapped(index);
                    }
                },
            .onCopyAll = configuration_.onCopyAll,
            .onShowResults = configuration_.onShowResults,
            .onClear = configuration_.onClear,
        };
        QPointer<OCRRegionHighlight> box = highlightsById_.take(regions[i].id);
        if (box) {
            box->setState(regions[i], index, std::move(actions));
        } else {
            box = new OCRRegionHighlight(regions[i], index, configuration_.containerSize,
                                         configuration_.imageSize, configuration_.isAnnotationMode,
                                         std::move(actions), this);
        }
        box->setTakesInput(!selecting);
        // Later boxes lie above earlier ones.
        box->setZValue(index);
        kept.insert(regions[i].id, box);
        ordered_.push_back(box);
    }
    for (const QPointer<OCRRegionHighlight>& gone : std::as_const(highlightsById_)) {
        delete gone.data();
    }
    highlightsById_ = std::move(kept);
}

void OCROverlayView::syncSelectionLayer() {
    OCRViewModel* viewModel = configuration_.viewModel;
    const bool selecting = viewModel != nullptr && viewModel->isRegionSelectionMode();
    for (OCRRegionHighlight* box : highlights()) {
        box->setTakesInput(!selecting);
    }
    if (selecting && !selectionLayer_) {
        // A fresh layer each time the mode is entered, above every box.
        selectionLayer_ = new RegionSelectionOverlay(
            [viewModel](std::optional<QRectF> region) { viewModel->setSelectedRegion(region); },
            configuration_.containerSize, this);
        selectionLayer_->setZValue(static_cast<double>(ordered_.size()) + 1);
    } else if (!selecting && selectionLayer_) {
        delete selectionLayer_.data();
    }
}

} // namespace lumadex
