#include "editor/annotation-views/NumberAnnotationView.h"

#include "editor/annotation-toolbar/HandleDisc.h"
#include "editor/annotation-views/EditHintLabel.h"
#include "editor/annotation-views/InlineNumberEditor.h"
#include "editor/annotation-views/NumberBadge.h"

#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <QMenu>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumadex {
namespace {

constexpr double ringGrowth = 6;
constexpr double ringWidth = 2;
constexpr double previewOpacity = 0.8;
constexpr double previewFontFactor = 0.55;

QString numberText(const char* text) {
    return QCoreApplication::translate("NumberAnnotationView", text);
}

ControlPointCallbacks dragCallbacks(std::function<void(QPointF)> onDrag,
                                    std::function<void()> onDragStart,
                                    std::function<void()> onDragEnd) {
    ControlPointCallbacks callbacks;
    callbacks.onDrag = std::move(onDrag);
    callbacks.onDragStart = std::move(onDragStart);
    callbacks.onDragEnd = std::move(onDragEnd);
    return callbacks;
}

} // namespace

NumberControlPoint::NumberControlPoint(QPointF position, std::function<void(QPointF)> onDrag,
                                       std::function<void()> onDragStart,
                                       std::function<void()> onDragEnd, QGraphicsItem* parent)
    : EnhancedControlPoint(
          position, dragCallbacks(std::move(onDrag), std::move(onDragStart), std::move(onDragEnd)),
          ControlPointType::corner, parent) {}

void NumberControlPoint::rebuild(QPointF position, std::function<void(QPointF)> onDrag,
                                 std::function<void()> onDragStart,
                                 std::function<void()> onDragEnd) {
    EnhancedControlPoint::rebuild(
        position, dragCallbacks(std::move(onDrag), std::move(onDragStart), std::move(onDragEnd)),
        ControlPointType::corner);
}

NumberAnnotationView::NumberAnnotationView(NumberAnnotation annotation, bool isSelected,
                                           Closures closures, NumberEditInputs editing,
                                           NumberMarkerClosures markerClosures,
                                           double controlPointSize, QGraphicsItem* parent)
    : PlacedAnnotationView(std::move(annotation), isSelected, std::move(closures), parent),
      editing_(std::move(editing)), markerClosures_(std::move(markerClosures)),
      controlPointSize_(controlPointSize), clicks_(
                                               [this] {
                                                   if (!editing_.isEditing) {
                                                       callIfPresent(this->closures().onSelect);
                                                   }
                                               },
                                               [this] { selectAndEdit(); }) {
    rebuilt();
}

NumberAnnotationView::~NumberAnnotationView() {
    // A resize under way still ends through this view's closures, while they exist.
    delete std::exchange(handle_, nullptr);
}

void NumberAnnotationView::rebuild(NumberAnnotation annotation, bool isSelected, Closures closures,
                                   NumberEditInputs editing, NumberMarkerClosures markerClosures) {
    editing_ = std::move(editing);
    markerClosures_ = std::move(markerClosures);
    PlacedAnnotationView::rebuild(std::move(annotation), isSelected, std::move(closures));
}

InlineNumberEditor* NumberAnnotationView::editor() const {
    return editor_ != nullptr && editor_->isVisible() ? editor_ : nullptr;
}

double NumberAnnotationView::displayedFontSize() const {
    return fittedNumberFontSize(annotation().size, annotation().number);
}

double NumberAnnotationView::resizedDiameter(QPointF point) const {
    const QPointF d = point - annotation().center;
    // The handle rests at the bounding square's corner, size / √2 from the centre.
    double diameter = std::numbers::sqrt2 * std::hypot(d.x(), d.y());
    // An unmoved handle keeps the size exactly, rounding aside.
    if (std::abs(diameter - annotation().size) < 1e-9) {
        diameter = annotation().size;
    }
    return std::max(minSize, std::min(maxSize, diameter));
}

QString NumberAnnotationView::accessibilityIdentifier() const {
    return QStringLiteral("annotation.number.") +
           annotation().id.toString(QUuid::WithoutBraces).toUpper();
}

QString NumberAnnotationView::accessibilityLabel() const {
    return numberText("Number annotation ") + QString::number(annotation().number);
}

void NumberAnnotationView::selectAndEdit() const {
    callIfPresent(closures().onSelect);
    callIfPresent(markerClosures_.onStartEditing);
}

void NumberAnnotationView::deleteMarker(bool renumber) const {
    if (const auto remove = markerClosures_.onDeleteWithRenumber) {
        remove(renumber);
    } else {
        callIfPresent(closures().onDelete);
    }
}

void NumberAnnotationView::selectRequested() {
    clicks_.clicked();
}

void NumberAnnotationView::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) {
    event->accept();
    clicks_.doubleClicked();
}

void NumberAnnotationView::rebuilt() {
    syncChildren();
}

void NumberAnnotationView::syncChildren() {
    const NumberAnnotation& marker = annotation();
    const bool overlay = isSelected() && !editing_.isEditing;
    const double half = marker.size / 2;
    if (!overlay) {
        delete std::exchange(handle_, nullptr);
        delete std::exchange(hint_, nullptr);
    } else {
        const QPointF corner = marker.center + QPointF(half, half);
        auto onDrag = [this](QPointF point) {
            NumberAnnotation resized = annotation();
            resized.size = resizedDiameter(point);
            report(resized);
        };
        auto onStart = [this] { callIfPresent(closures().onResizeStart); };
        auto onEnd = [this] { callIfPresent(closures().onResizeEnd); };
        if (handle_ == nullptr) {
            handle_ = new NumberControlPoint(corner, onDrag, onStart, onEnd, this);
        } else {
            handle_->rebuild(corner, onDrag, onStart, onEnd);
        }
        const QPointF hintCenter = marker.center + QPointF(0, half + editHintGap);
        if (hint_ == nullptr) {
            hint_ = new EditHintLabel(hintCenter, this);
        } else {
            hint_->setCenter(hintCenter);
        }
    }
    if (!showsEditor()) {
        // Hidden, not deleted: a commit or cancel arrives from inside the editor's own key or
        // button handler.
        if (editor_ != nullptr) {
            editor_->hide();
        }
        return;
    }
    InlineNumberEditorFields fields;
    fields.center = marker.center;
    fields.size = marker.size;
    fields.fontSize = numberFontSize(marker.size, marker.number);
    fields.color = marker.color.color();
    fields.editingValue = editing_.editingValue;
    fields.errorMessage = editing_.errorMessage;
    fields.onInputChange = markerClosures_.onInputChange;
    fields.onCommitEdit = markerClosures_.onCommitEdit;
    fields.onCancelEdit = markerClosures_.onCancelEdit;
    if (editor_ == nullptr) {
        editor_ = new InlineNumberEditor(std::move(fields), this);
    } else {
        editor_->rebuild(std::move(fields));
        if (!editor_->isVisible()) {
            editor_->show();
            editor_->requestFocus();
        }
    }
}

QPainterPath NumberAnnotationView::hitArea() const {
    QPainterPath disc;
    const double half = annotation().size / 2;
    disc.addEllipse(annotation().center, half, half);
    return disc;
}

void NumberAnnotationView::populateContextMenu(QMenu& menu) const {
    AnnotationMenuActions actions = menuActions();
    actions.remove = [this] { deleteMarker(false); };
    actions.addAfterDivider = [this](QMenu& into) {
        addAnnotationMenuItem(into, numberText("Edit Number"), "pencil",
                              [this] { selectAndEdit(); });
        addAnnotationMenuItem(into, numberText("Renumber from here"), "arrow.triangle.2.circlepath",
                              markerClosures_.onRenumberFromHere);
        into.addSeparator();
    };
    actions.addAfterDelete = [this](QMenu& into) {
        addAnnotationMenuItem(into, numberText("Delete and Renumber"), "trash.circle",
                              [this] { deleteMarker(true); });
        into.addSeparator();
    };
    addAnnotationMenuItems(menu, actions);
}

QRectF NumberAnnotationView::boundingRect() const {
    const double reach = annotation().size / 2 + ringGrowth / 2 + ringWidth;
    const QPointF c = annotation().center;
    return {c.x() - reach, c.y() - reach, 2 * reach, 2 * reach};
}

void NumberAnnotationView::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                                 QWidget* widget) {
    if (showsEditor()) {
        return;
    }
    const NumberAnnotation& marker = annotation();
    const auto paintBadge = [this, &marker](QPainter& target) {
        paintNumberBadge(target, marker.center, marker.size, marker.color.color(), marker.number,
                         displayedFontSize());
    };
    if (!isSelected()) {
        paintKept(*painter, option, widget, paintBadge);
        return;
    }
    paintBadge(*painter);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(accentColor(), ringWidth));
    painter->setBrush(Qt::NoBrush);
    const double ring = (marker.size + ringGrowth) / 2;
    painter->drawEllipse(marker.center, ring, ring);
}

NumberDrawingPreview::NumberDrawingPreview(QPointF position, std::int64_t number, QColor color,
                                           double size, QGraphicsItem* parent)
    : QGraphicsItem(parent), position_(position), number_(number), color_(color), size_(size) {
    setAcceptedMouseButtons(Qt::NoButton);
    setOpacity(previewOpacity);
}

double NumberDrawingPreview::fontSize() const {
    return size_ * previewFontFactor;
}

QRectF NumberDrawingPreview::boundingRect() const {
    // Digits wider than the disc still draw: leave them room.
    const double half = std::max(size_, numberTextWidth(number_, fontSize())) / 2 + 1;
    return {position_.x() - half, position_.y() - half, 2 * half, 2 * half};
}

void NumberDrawingPreview::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    paintNumberBadge(*painter, position_, size_, color_, number_, fontSize());
}

} // namespace lumadex
