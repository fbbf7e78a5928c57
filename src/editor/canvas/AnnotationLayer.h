#pragma once

#include "editor/annotation-views/AnnotationViewBinding.h"
#include "editor/annotation-views/NumberAnnotationView.h"
#include "editor/canvas/AnnotationLayerPlan.h"

#include <QHash>
#include <QObject>
#include <QRectF>
#include <QUuid>
#include <vector>

class QGraphicsItem;

namespace lumadex {

class BlurredScreenshotPreviewLayer;
class EditorViewModel;

// The canvas's placed annotations. Each update plans the layer (annotationlayer::plan) and
// brings the items in line with the plan, keyed by annotation id: an annotation that did not
// change keeps its item as it is, one that changed is rebuilt in place (its view keeps its
// transient state), and only annotations that leave the plan or change how they are shown lose
// their item. Plain drawings, emoji and the interactive views lie in canvas units (a group
// scaled by the display scale); blur frames lie over the screenshot in displayed points, above
// the screenshot blurred inside every region. GUI thread only.
class AnnotationLayer final : public QObject {
    Q_OBJECT

public:
    // Where the canvas shows the layer; the canvas sets it whenever one of them changes.
    struct Placement {
        double displayScale = 1;
        QRectF visibleRect;    // canvas units
        QRectF screenshotRect; // displayed points; empty without a screenshot
        std::optional<CanvasToImageMapping> screenshotOnCanvas; // screenshot points to canvas units
        bool operator==(const Placement&) const = default;
    };

    AnnotationLayer(EditorViewModel& viewModel, QGraphicsItem* place, QObject* parent = nullptr);
    ~AnnotationLayer() override;

    void setPlacement(const Placement& placement);
    const Placement& placement() const { return placement_; }
    // Brings the items in line with the published state (also run on every change it reads).
    void sync();

    // What the layer shows now (tests and benchmarks).
    QGraphicsItem* itemFor(const QUuid& id) const;
    AnnotationPresentation presentationOf(const QUuid& id) const;
    std::size_t itemCount() const { return shown_.size(); }
    BlurredScreenshotPreviewLayer& blurPreview() const { return *blurPreview_; }
    QGraphicsItem* canvasUnitGroup() const { return mainPass_; }

private:
    // What a view shows besides its value and selection: a text box's newly created mark, a
    // marker's number editing, and where a blur frame's screenshot lies.
    struct ViewInputs {
        bool isNewlyCreated = false;
        NumberEditInputs numberEditing;
        std::optional<CanvasToImageMapping> screenshotOnCanvas;
        bool operator==(const ViewInputs&) const = default;
    };
    struct Shown {
        QGraphicsItem* item = nullptr;
        AnnotationPresentation presentation = AnnotationPresentation::none;
        AnyAnnotation value;
        bool isSelected = false;
        ViewInputs inputs;
    };

    void syncOnce();
    std::optional<QUuid> focusedId() const;
    void syncBlurPreview();
    void show(const AnyAnnotation& annotation, const AnnotationLayerEntry& entry, Shown& shown);
    QGraphicsItem* build(const AnyAnnotation& annotation, const AnnotationLayerEntry& entry);
    void rebuild(const AnyAnnotation& annotation, const AnnotationLayerEntry& entry, Shown& shown);
    CanvasToImageMapping screenshotOnCanvas() const;
    ViewInputs viewInputsOf(const AnyAnnotation& annotation,
                            const AnnotationLayerEntry& entry) const;
    // Takes the item out of the scene now and deletes it on the next turn: a view may be
    // removed from inside its own event or closure.
    void discard(QGraphicsItem* item);
    void deleteDiscarded();

    EditorViewModel* viewModel_;
    AnnotationViewBinding binding_;
    QGraphicsItem* place_;
    QGraphicsItem* mainPass_;
    QGraphicsItem* blurPass_;
    BlurredScreenshotPreviewLayer* blurPreview_;
    Placement placement_;
    QHash<QUuid, Shown> shown_;
    std::vector<QGraphicsItem*> discarded_;
    std::optional<QUuid> syncedFocusedId_; // the focus the layer was last planned with
    bool isSyncing_ = false;
    bool needsAnotherSync_ = false;
};

} // namespace lumadex
