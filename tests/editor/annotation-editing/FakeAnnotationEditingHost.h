#pragma once

#include "editor/annotation-editing/AnnotationEditingHost.h"
#include "model/AnnotationFieldEquality.h"

#include <algorithm>
#include <vector>

namespace lumadex::test {

// A plain in-memory layer for testing a gesture part without the view model: it keeps what the
// part changes, records every operation it is handed, and maps blur regions between image and
// canvas by a fixed scale (image points = canvas points × imageScale).
struct FakeAnnotationEditingHost final : AnnotationEditingHost {
    std::vector<AnyAnnotation> layer;
    std::optional<AnyAnnotation> focus;
    QSet<QUuid> selection;
    AnnotationTool tool = AnnotationTool::select;
    ToolSettings settings = ToolSettings::defaultSettings();
    bool visible = true;
    bool switchToSelect = false;
    qint64 next = 1;
    bool textEditing = true;
    std::optional<QUuid> newText;
    double imageScale = 1;

    std::vector<AnnotationOperation> recorded; // in the order the part recorded them
    int unrecordedChanges = 0;                 // replaceAnnotationWithoutHistory calls

    const std::vector<AnyAnnotation>& annotations() const override { return layer; }
    const std::optional<AnyAnnotation>& selectedAnnotation() const override { return focus; }
    const QSet<QUuid>& selectedAnnotations() const override { return selection; }
    AnnotationTool currentTool() const override { return tool; }
    const ToolSettings& toolSettings() const override { return settings; }
    bool annotationsVisible() const override { return visible; }
    bool autoSwitchToSelect() const override { return switchToSelect; }
    qint64 nextNumber() const override { return next; }

    QRectF canvasBounds(const AnyAnnotation& annotation) const override {
        const QRectF bounds = annotation.bounds();
        if (!annotation.as<BlurAnnotation>()) {
            return bounds;
        }
        return QRectF(bounds.topLeft() / imageScale, bounds.size() / imageScale);
    }
    QRectF canvasRectToImage(const QRectF& rect) const override {
        return QRectF(rect.topLeft() * imageScale, rect.size() * imageScale);
    }

    void addAnnotation(const AnyAnnotation& annotation) override {
        layer.push_back(annotation);
        recorded.push_back(AnnotationOperation::Add{annotation});
    }
    void updateAnnotation(const AnyAnnotation& annotation) override {
        if (AnyAnnotation* placed = find(annotation.id())) {
            if (!equalInEveryField(*placed, annotation)) {
                recorded.push_back(AnnotationOperation::Modify{*placed, annotation});
            }
            *placed = annotation;
            refreshFocus(annotation);
        }
    }
    void deleteAnnotation(const QUuid& id) override {
        if (AnyAnnotation* placed = find(id)) {
            recorded.push_back(AnnotationOperation::Delete{*placed});
            std::erase_if(layer, [&id](const AnyAnnotation& a) { return a.id() == id; });
        }
        if (focus && focus->id() == id) {
            focus.reset();
        }
        selection.remove(id);
    }
    void replaceAnnotationWithoutHistory(const AnyAnnotation& annotation) override {
        ++unrecordedChanges;
        if (AnyAnnotation* placed = find(annotation.id())) {
            *placed = annotation;
            refreshFocus(annotation);
        }
    }
    void recordOperation(AnnotationOperation operation) override {
        recorded.push_back(std::move(operation));
    }

    void selectAnnotation(const std::optional<AnyAnnotation>& annotation) override {
        focus = annotation;
        selection.clear();
        if (annotation) {
            selection.insert(annotation->id());
        }
    }
    void setSelectedAnnotation(std::optional<AnyAnnotation> value) override {
        focus = std::move(value);
    }
    void setSelectedAnnotations(QSet<QUuid> value) override { selection = std::move(value); }
    void setCurrentTool(AnnotationTool value) override { tool = value; }
    void setTextEditing(bool value) override { textEditing = value; }
    void setNewlyCreatedTextAnnotationId(std::optional<QUuid> value) override {
        newText = std::move(value);
    }

    // The layer's annotation with that id, as it stands now.
    const AnyAnnotation& placed(const QUuid& id) { return *find(id); }

private:
    AnyAnnotation* find(const QUuid& id) {
        const auto it =
            std::ranges::find_if(layer, [&id](const AnyAnnotation& a) { return a.id() == id; });
        return it == layer.end() ? nullptr : &*it;
    }
    void refreshFocus(const AnyAnnotation& annotation) {
        if (focus && focus->id() == annotation.id()) {
            focus = annotation;
        }
    }
};

} // namespace lumadex::test
