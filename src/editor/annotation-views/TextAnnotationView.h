#pragma once

#include "editor/annotation-views/ClickDisambiguator.h"
#include "editor/annotation-views/PlacedAnnotationView.h"
#include "editor/annotation-views/RotatingControlPoint.h"
#include "editor/annotation-views/TextBoxGeometry.h"
#include "model/Annotations.h"

#include <array>

namespace lumadex {

class AnnotationRotationControlPoint;
class EditHintLabel;
class InlineTextEditor;

// What the text view takes beyond the closures every view shares.
struct TextViewInputs {
    // The box was just placed with the text tool and opens its editor by itself.
    bool isNewlyCreated = false;
    // True when inline editing begins, false when it ends (commit, Escape or deletion).
    std::function<void(bool)> onEditingStateChanged;
};

// A placed text box: its text drawn inside the box in the annotation's size, weight and
// alignment, turned with the box; the placeholder "Text" faded when empty. Typed in place with
// the inline editor, opened by a double click, "Edit", or by itself on a new empty box: the box
// grows right and down while typing (capped in width, then wrapping), Return or Escape stores
// the text as typed, and a blank text deletes the box. Typed text is never lost: deselecting
// the box, removing the view or moving the focus elsewhere commits it as Return does. While
// selected and not editing: a dashed outline, the "Double-click to edit" hint below it (never
// turned), four corner handles and the rotation handle.
class TextAnnotationView final : public PlacedAnnotationView<TextAnnotation> {
public:
    TextAnnotationView(TextAnnotation annotation, bool isSelected, Closures closures,
                       TextViewInputs inputs, double controlPointSize, double maxAutoExpandWidth,
                       QGraphicsItem* parent = nullptr);
    ~TextAnnotationView() override;

    using PlacedAnnotationView::rebuild;
    void rebuild(TextAnnotation annotation, bool isSelected, Closures closures,
                 TextViewInputs inputs);

    bool isEditing() const { return isEditing_; }
    const QString& editingText() const { return editingText_; }
    bool isNewlyCreated() const { return inputs_.isNewlyCreated; }
    // Null unless the editor is on screen (selected and editing).
    InlineTextEditor* editor() const;
    // Null unless the selection overlay is shown.
    TextControlPoint* handle(TextCorner corner) const;
    AnnotationRotationControlPoint* rotationHandle() const { return rotationHandle_; }
    EditHintLabel* hint() const { return hint_; }

    // "annotation.text." and the id in upper case.
    QString accessibilityIdentifier() const;
    // "Text annotation " and the text.
    QString accessibilityLabel() const;

    // Opens the editor on the stored text (double click and "Edit").
    void beginEditing();
    // Return and loss of focus: stores the text as typed, or deletes a blank box.
    void commitEdit();

    QPainterPath hitArea() const override;
    void populateContextMenu(QMenu& menu) const override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void rebuilt() override;
    void selectRequested() override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void startEditing();
    void singleClicked();
    void doubleClicked();
    void textEdited(const QString& text);
    void syncEditor();
    void syncOverlay();
    void resizeFromCorner(TextCorner corner, QPointF point, bool shiftDown);
    void reportEditing(bool editing) const;
    QFont font() const;

    TextViewInputs inputs_;
    double controlPointSize_;
    double maxAutoExpandWidth_;
    bool isEditing_ = false;
    QString editingText_;
    QString shownText_; // the stored text the view was last built with
    QSizeF textExtent_; // the stored text laid out in the box's width
    ClickDisambiguator clicks_;
    InlineTextEditor* editor_ = nullptr;
    std::array<TextControlPoint*, 4> handles_{};
    AnnotationRotationControlPoint* rotationHandle_ = nullptr;
    EditHintLabel* hint_ = nullptr;
};

} // namespace lumadex
