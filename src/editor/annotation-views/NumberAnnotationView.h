#pragma once

#include "editor/annotation-toolbar/EnhancedControlPoint.h"
#include "editor/annotation-views/ClickDisambiguator.h"
#include "editor/annotation-views/PlacedAnnotationView.h"
#include "model/Annotations.h"

#include <optional>

namespace lumadex {

class EditHintLabel;
class InlineNumberEditor;

// The number editing state the marker view shows; empty for every marker but the edited one.
struct NumberEditInputs {
    bool isEditing = false;
    QString editingValue;
    std::optional<QString> errorMessage;
    bool operator==(const NumberEditInputs&) const = default;
};

// What a marker asks beyond the closures every view shares.
struct NumberMarkerClosures {
    std::function<void()> onStartEditing;
    std::function<void(const QString&)> onInputChange;
    std::function<void()> onCommitEdit;
    std::function<void()> onCancelEdit;
    std::function<void()> onRenumberFromHere;
    // Deletes the marker; true renumbers the rest from 1. Absent: both deletes use onDelete.
    std::function<void(bool)> onDeleteWithRenumber;
};

// The marker's resize handle: the shared drag handle at the lower-right corner of the badge's
// bounding square, without Shift.
class NumberControlPoint final : public EnhancedControlPoint {
public:
    NumberControlPoint(QPointF position, std::function<void(QPointF)> onDrag,
                       std::function<void()> onDragStart, std::function<void()> onDragEnd,
                       QGraphicsItem* parent = nullptr);
    void rebuild(QPointF position, std::function<void(QPointF)> onDrag,
                 std::function<void()> onDragStart, std::function<void()> onDragEnd);
};

// A placed numbered marker: a disc with its number in white bold, shrunk to fit rather than
// wrapped; only the disc takes clicks. A single click selects once no second click follows; a
// double click or "Edit Number" selects and starts editing. Selected: a ring, the "Double-click
// to edit" hint and the resize handle, whose diameter is √2 × its distance from the centre (20
// to 60), so an unmoved handle keeps the size. Selected and editing: the inline number editor
// in the badge's place.
class NumberAnnotationView final : public PlacedAnnotationView<NumberAnnotation> {
public:
    static constexpr double minSize = 20;
    static constexpr double maxSize = 60;

    NumberAnnotationView(NumberAnnotation annotation, bool isSelected, Closures closures,
                         NumberEditInputs editing, NumberMarkerClosures markerClosures,
                         double controlPointSize, QGraphicsItem* parent = nullptr);
    ~NumberAnnotationView() override;

    using PlacedAnnotationView::rebuild;
    void rebuild(NumberAnnotation annotation, bool isSelected, Closures closures,
                 NumberEditInputs editing, NumberMarkerClosures markerClosures);

    const NumberEditInputs& editing() const { return editing_; }
    // The digits' drawn size (shrunk to fit when needed).
    double displayedFontSize() const;
    // The diameter a drag of the handle to `point` asks for.
    double resizedDiameter(QPointF point) const;

    NumberControlPoint* resizeHandle() const { return handle_; }
    EditHintLabel* hint() const { return hint_; }
    // Null unless the editor is on screen (selected and editing).
    InlineNumberEditor* editor() const;

    QString accessibilityIdentifier() const;
    QString accessibilityLabel() const;

    QPainterPath hitArea() const override;
    void populateContextMenu(QMenu& menu) const override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void rebuilt() override;
    void selectRequested() override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    bool showsEditor() const { return isSelected() && editing_.isEditing; }
    void selectAndEdit() const;
    void deleteMarker(bool renumber) const;
    void syncChildren();

    NumberEditInputs editing_;
    NumberMarkerClosures markerClosures_;
    double controlPointSize_;
    ClickDisambiguator clicks_;
    NumberControlPoint* handle_ = nullptr;
    EditHintLabel* hint_ = nullptr;
    InlineNumberEditor* editor_ = nullptr;
};

// The badge shown while the number tool places a marker: the disc and its number at 0.55 of
// the size (never reduced for more digits), at 80 % opacity, taking no pointer input.
class NumberDrawingPreview final : public QGraphicsItem {
public:
    NumberDrawingPreview(QPointF position, std::int64_t number, QColor color, double size,
                         QGraphicsItem* parent = nullptr);

    double fontSize() const;
    QRectF boundingRect() const override;
    QPainterPath shape() const override { return {}; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QPointF position_;
    std::int64_t number_;
    QColor color_;
    double size_;
};

} // namespace lumadex
