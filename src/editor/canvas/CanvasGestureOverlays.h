#pragma once

#include "editor/canvas/DrawingPreviewPlan.h"
#include "model/CanvasToImageMapping.h"

#include <QObject>
#include <QSizeF>
#include <optional>

class QGraphicsItem;

namespace lumadex {

class AlignmentGuidesView;
class EditorViewModel;
class MultiSelectionBoundingBox;
class SelectionRectPreview;

// The light layers that follow the pointer gestures, all in canvas units: the preview of the
// annotation being drawn (or the eraser's circle) with its size label, the rubber band, the box
// around a multi-selection, the alignment guides while moving and the small picture of the
// current tool at the pointer. Each is rebuilt from the view models whenever what it shows
// changes; none takes pointer input. GUI thread only.
class CanvasGestureOverlays final : public QObject {
    Q_OBJECT

public:
    struct Places {
        QGraphicsItem* drawingPreviews;
        QGraphicsItem* selectionRect;
        QGraphicsItem* multiSelection;
        QGraphicsItem* alignmentGuides;
        QGraphicsItem* toolCursor;
    };

    CanvasGestureOverlays(EditorViewModel& viewModel, Places places, QObject* parent = nullptr);
    ~CanvasGestureOverlays() override;

    void setPlacement(double canvasUnitsPerPoint, std::optional<CanvasToImageMapping> mapping);

    // The preview shown now (tests).
    const DrawingPreviewPlan& drawingPreview() const { return preview_; }
    QGraphicsItem* drawingPreviewItem() const { return previewItem_; }
    QGraphicsItem* alignmentGuidesItem() const;
    QGraphicsItem* toolCursorItem() const { return cursorItem_; }

    void updateDrawingPreview();
    void updateSelectionOverlays();
    void updateAlignmentGuides();
    void updateToolCursor();

private:
    QGraphicsItem* buildPreview(const DrawingPreviewPlan& plan, QGraphicsItem* parent) const;
    // In crop mode or outside annotation mode the guides and the tool picture stay away.
    bool showsAnnotationOverlays() const;

    EditorViewModel* viewModel_;
    Places places_;
    double canvasUnitsPerPoint_ = 1;
    std::optional<CanvasToImageMapping> mapping_;
    DrawingPreviewPlan preview_;
    QGraphicsItem* previewItem_ = nullptr;
    SelectionRectPreview* selectionRect_;
    MultiSelectionBoundingBox* multiSelection_;
    AlignmentGuidesView* guidesItem_ = nullptr;
    QSizeF guidesCanvasSize_;
    QGraphicsItem* cursorItem_ = nullptr;
};

} // namespace lumadex
