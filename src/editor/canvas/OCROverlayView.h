#pragma once

#include <QGraphicsObject>
#include <QHash>
#include <QPointer>
#include <QSizeF>
#include <QUuid>
#include <functional>
#include <vector>

namespace lumadex {

class OCRRegionHighlight;
class OCRViewModel;
class RegionSelectionOverlay;

// What the canvas hands the overlay of recognised text.
struct OCROverlayConfiguration {
    OCRViewModel* viewModel = nullptr;
    QSizeF imageSize;     // the units the regions' bounds are given in (the canvas size)
    QSizeF containerSize; // the area the overlay fills
    bool isAnnotationMode = false;
    std::function<void(int)> onRegionTapped;
    std::function<void()> onCopyAll;
    std::function<void()> onShowResults;
    std::function<void()> onClear;
};

// The highlights of recognised text over the screenshot: one box per highlight of the view
// model, in its order, and above them, while region selection is on, the drag-to-select layer
// bound to the view model's selectedRegion. Every action leaves through the configuration's
// callbacks. A box keeps its hover and "Copied!" state while its highlight's id stays.
class OCROverlayView : public QGraphicsObject {
    Q_OBJECT

public:
    explicit OCROverlayView(OCROverlayConfiguration configuration, QGraphicsItem* parent = nullptr);

    const OCROverlayConfiguration& configuration() const { return configuration_; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The boxes in highlight order, and the selection layer while it is up.
    std::vector<OCRRegionHighlight*> highlights() const;
    RegionSelectionOverlay* selectionLayer() const;

private:
    void syncHighlights();
    void syncSelectionLayer();

    OCROverlayConfiguration configuration_;
    QHash<QUuid, QPointer<OCRRegionHighlight>> highlightsById_;
    std::vector<QPointer<OCRRegionHighlight>> ordered_;
    QPointer<RegionSelectionOverlay> selectionLayer_;
};

} // namespace lumadex
