#pragma once

#include "editor/annotation-editing/AnnotationTool.h"
#include "editor/annotation-editing/ToolSettings.h"
#include "model/AnnotationOperation.h"
#include "model/AnyAnnotation.h"

#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QUuid>
#include <optional>
#include <vector>

namespace lumadex {

// What the gesture part objects (rubber band, move, drawing, eraser, number editing) may read
// and change of the annotation layer. AnnotationViewModel implements it: every change below
// goes through the view model, which notifies its views and records undo operations, so
// publishing stays in one place. Tests give a gesture an in-memory host instead.
class AnnotationEditingHost {
public:
    virtual ~AnnotationEditingHost() = default;

    // The layer as it stands.
    virtual const std::vector<AnyAnnotation>& annotations() const = 0;
    virtual const std::optional<AnyAnnotation>& selectedAnnotation() const = 0;
    virtual const QSet<QUuid>& selectedAnnotations() const = 0;
    virtual AnnotationTool currentTool() const = 0;
    virtual const ToolSettings& toolSettings() const = 0;
    virtual bool annotationsVisible() const = 0;
    virtual bool autoSwitchToSelect() const = 0;
    virtual qint64 nextNumber() const = 0;

    // Spaces: an annotation's bounds on the canvas (a blur region's mapped from image points),
    // and a canvas rectangle in image points (where a new blur region is stored).
    virtual QRectF canvasBounds(const AnyAnnotation& annotation) const = 0;
    virtual QRectF canvasRectToImage(const QRectF& canvasRect) const = 0;

    // Recorded changes: one undo operation each when something changed. A deleted annotation
    // also leaves the focus and the multi-selection.
    virtual void addAnnotation(const AnyAnnotation& annotation) = 0;
    virtual void updateAnnotation(const AnyAnnotation& annotation) = 0;
    virtual void deleteAnnotation(const QUuid& id) = 0;
    // A change without recording (the steps of a move) and the operation recorded at its end.
    virtual void replaceAnnotationWithoutHistory(const AnyAnnotation& annotation) = 0;
    virtual void recordOperation(AnnotationOperation operation) = 0;

    // Selection, tool and text editing.
    virtual void selectAnnotation(const std::optional<AnyAnnotation>& annotation) = 0;
    virtual void setSelectedAnnotation(std::optional<AnyAnnotation> value) = 0;
    virtual void setSelectedAnnotations(QSet<QUuid> value) = 0;
    virtual void setCurrentTool(AnnotationTool value) = 0;
    virtual void setTextEditing(bool value) = 0;
    virtual void setNewlyCreatedTextAnnotationId(std::optional<QUuid> value) = 0;
};

} // namespace lumadex
