#include "editor/annotation-views/TextAnnotationView.h"

#include "editor/annotation-toolbar/AnnotationRotationControlPoint.h"
#include "editor/annotation-toolbar/Faded.h"
#include "editor/annotation-toolbar/HandleDisc.h"
#include "editor/annotation-views/BoxRotationHandle.h"
#include "editor/annotation-views/EditHintLabel.h"
#include "editor/annotation-views/InlineTextEditor.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QMenu>
#include <QPainter>
#include <cmath>

namespace lumadex {
namespace {

constexpr double outlineGap = 4;
constexpr double dashedOutlineOpacity = 0.5;
constexpr double placeholderOpacity = 0.4;
constexpr double editorMaxWidthGap = 0; // the editor may reach the auto-expansion width

QTransform turnAbout(QPointF center, double degrees) {
    QTransform turn;
    turn.translate(center.x(), center.y());
    turn.rotate(degrees);
    turn.translate(-center.x(), -center.y());
    return turn;
}

int alignmentFlags(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::center:
        return Qt::AlignHCenter;
    case TextAlignment::trailing:
        return Qt::AlignRight;
    case TextAlignment::leading:
        break;
    }
    return Qt::AlignLeft;
}

QString textViewText(const char* text) {
    return QCoreApplication::translate("TextAnnotationView", text);
}

} // namespace

TextAnnotationView::TextAnnotationView(TextAnnotation annotation, bool isSelected,
                                       Closures closures, TextViewInputs inputs,
                                       double controlPointSize, double maxAutoExpandWidth,
                                       QGraphicsItem* parent)
    : PlacedAnnotationView(std::move(annotation), isSelected, std::move(closures), parent),
      inputs_(std::move(inputs)), controlPointSize_(controlPointSize),
      maxAutoExpandWidth_(maxAutoExpandWidth),
      clicks_([this] { singleClicked(); }, [this] { doubleClicked(); }) {
    editingText_ = this->annotation().text;
    shownText_ = this->annotation().text;
    if (inputs_.isNewlyCreated && this->annotation().text.isEmpty()) {
        startEditing();
    }
    rebuilt();
}

TextAnnotationView::~TextAnnotationView() {
    // Whatever was typed is stored before the view goes.
    commitEdit();
    if (editor_ != nullptr) {
        // The editor may be inside its own key handler (Return deleting a blank box): it goes
        // once that handler has returned.
        InlineTextEditor* editor = std::exchange(editor_, nullptr);
        if (QGraphicsScene* scene = editor->scene()) {
            scene->removeItem(editor);
        }
        editor->setParentItem(nullptr);
        editor->deleteLater();
    }
    for (TextControlPoint*& handle : handles_) {
        delete std::exchange(handle, nullptr);
    }
    delete std::exchange(rotationHandle_, nullptr);
}

void TextAnnotationView::rebuild(TextAnnotation annotation, bool isSelected, Closures closures,
                                 TextViewInputs inputs) {
    const bool becameNewlyCreated = inputs.isNewlyCreated && !inputs_.isNewlyCreated;
    inputs_ = std::move(inputs);
    PlacedAnnotationView::rebuild(std::move(annotation), isSelected, std::move(closures));
    if (becameNewlyCreated && !isEditing_ && this->annotation().text.isEmpty()) {
        isEditing_ = true;
        reportEditing(true);
        syncEditor();
        syncOverlay();
    }
}

InlineTextEditor* TextAnnotationView::editor() const {
    return editor_ != nullptr && editor_->isVisible() ? editor_ : nullptr;
}

TextControlPoint* TextAnnotationView::handle(TextCorner corner) const {
    return handles_[static_cast<std::size_t>(corner)];
}

QString TextAnnotationView::accessibilityIdentifier() const {
    return QStringLiteral("annotation.text.") +
           annotation().id.toString(QUuid::WithoutBraces).toUpper();
}

QString TextAnnotationView::accessibilityLabel() const {
    return textViewText("Text annotation ") + annotation().text;
}

QFont TextAnnotationView::font() const {
    return textBoxFont(annotation().fontSize, annotation().fontWeight);
}

void TextAnnotationView::reportEditing(bool editing) const {
    if (const auto changed = inputs_.onEditingStateChanged) {
        changed(editing);
    }
}

void TextAnnotationView::startEditing() {
    isEditing_ = true;
    reportEditing(true);
}

void TextAnnotationView::beginEditing() {
    editingText_ = annotation().text;
    startEditing();
    syncEditor();
    syncOverlay();
    update();
}

void TextAnnotationView::commitEdit() {
    if (!isEditing_) {
        return;
    }
    // Leaves the editing state first: what the closures set off rebuilds this view.
    isEditing_ = false;
    const Closures closures = this->closures();
    const auto onEditingStateChanged = inputs_.onEditingStateChanged;
    const QString typed = editingText_;
    TextAnnotation committed = annotation();
    committed.text = typed;
    syncEditor();
    syncOverlay();
    update();
    if (typed.trimmed().isEmpty()) {
        if (onEditingStateChanged) {
            onEditingStateChanged(false);
        }
        callIfPresent(closures.onDelete);
        return;
    }
    if (closures.onUpdate) {
        closures.onUpdate(committed);
    }
    if (onEditingStateChanged) {
        onEditingStateChanged(false);
    }
}

void TextAnnotationView::textEdited(const QString& text) {
    editingText_ = text;
    syncEditor();
    if (const std::optional<QRectF> grown =
            autoExpandedBounds(annotation().bounds, text, font(), maxAutoExpandWidth_)) {
        TextAnnotation expanded = annotation();
        expanded.bounds = *grown;
        report(expanded);
    }
}

void TextAnnotationView::singleClicked() {
    if (!isEditing_) {
        callIfPresent(closures().onSelect);
    }
}

void TextAnnotationView::doubleClicked() {
    callIfPresent(closures().onSelect);
    if (!isEditing_) {
        beginEditing();
    } else {
        // Editing but deselected: the editor comes back with what was typed.
        syncEditor();
    }
}

void TextAnnotationView::selectRequested() {
    clicks_.clicked();
}

void TextAnnotationView::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) {
    event->accept();
    clicks_.doubleClicked();
}

QVariant TextAnnotationView::itemChange(GraphicsItemChange change, const QVariant& value) {
    if (change == ItemSceneChange && value.value<QGraphicsScene*>() == nullptr) {
        commitEdit(); // taken off the canvas mid-edit
    }
    return PlacedAnnotationView::itemChange(change, value);
}

void TextAnnotationView::rebuilt() {
    const TextAnnotation& text = annotation();
    textExtent_ = measuredText(text.text.isEmpty() ? QStringLiteral("Text") : text.text, font(),
                               std::max(1.0, text.bounds.width()));
    if (annotation().text != shownText_) {
        shownText_ = annotation().text;
        if (!isEditing_) {
            editingText_ = shownText_;
        }
    }
    if (isEditing_ && !isSelected()) {
        commitEdit(); // deselected mid-edit: the typed text is kept
        return;
    }
    syncEditor();
    syncOverlay();
}

void TextAnnotationView::syncEditor() {
    const bool shown = isEditing_ && isSelected();
    if (!shown) {
        if (editor_ != nullptr && editor_->isVisible()) {
            editor_->hide();
        }
        return;
    }
    const TextAnnotation& text = annotation();
    InlineTextEditorFields fields;
    fields.text = editingText_;
    fields.fontSize = text.fontSize;
    fields.fontWeight = text.fontWeight;
    fields.textColor = text.color.color();
    fields.minWidth = std::max(text.bounds.width(), editorMinWidth);
    fields.minHeight = std::max(text.bounds.height(), editorMinHeight);
    fields.maxWidth = maxAutoExpandWidth_ - editorMaxWidthGap;
    fields.onTextEdited = [this](const QString& typed) { textEdited(typed); };
    fields.onCommit = [this] { commitEdit(); };
    // Escape stores the text as Return does: nothing typed is ever discarded.
    fields.onEscape = [this] { commitEdit(); };
    fields.onFocusLost = [this] { commitEdit(); };
    const bool opening = editor_ == nullptr || !editor_->isVisible();
    if (editor_ == nullptr) {
        editor_ = new InlineTextEditor(std::move(fields), this);
    } else {
        editor_->rebuild(std::move(fields));
        if (opening) {
            editor_->show();
            editor_->requestFocus();
        }
    }
    const QSizeF size = editor_->size();
    editor_->setTransformOriginPoint(size.width() / 2, size.height() / 2);
    editor_->setRotation(text.rotation);
    editor_->setPos(text.bounds.center() - QPointF(size.width() / 2, size.height() / 2));
}

void TextAnnotationView::syncOverlay() {
    const bool shown = isSelected() && !isEditing_;
    const TextAnnotation& text = annotation();
    for (const TextCorner corner : allTextCorners) {
        TextControlPoint*& handle = handles_[static_cast<std::size_t>(corner)];
        if (!shown) {
            delete std::exchange(handle, nullptr);
            continue;
        }
        RotatingControlPointFields fields;
        fields.position = textCornerPosition(text.bounds, corner);
        fields.size = controlPointSize_;
        fields.rotation = text.rotation;
        fields.rotationCenter = text.bounds.center();
        fields.controlPointType = ControlPointType::corner;
        fields.onDrag = [this, corner](QPointF point) { resizeFromCorner(corner, point, false); };
        fields.onDragWithModifiers = [this, corner](QPointF point, bool shiftDown) {
            resizeFromCorner(corner, point, shiftDown);
        };
        fields.onDragStart = [this] { callIfPresent(closures().onResizeStart); };
        fields.onDragEnd = [this] { callIfPresent(closures().onResizeEnd); };
        if (handle == nullptr) {
            handle = new TextControlPoint(std::move(fields), this);
        } else {
            handle->rebuild(std::move(fields));
        }
    }
    syncBoxRotationHandle(
        rotationHandle_, shown, text.bounds, text.rotation,
        [this](double angle) {
            TextAnnotation turned = annotation();
            turned.rotation = angle;
            report(turned);
        },
        [this] { callIfPresent(closures().onResizeStart); },
        [this] { callIfPresent(closures().onResizeEnd); }, this);
    const QPointF hintCenter(text.bounds.center().x(), text.bounds.bottom() + editHintGap);
    if (!shown) {
        delete std::exchange(hint_, nullptr);
    } else if (hint_ == nullptr) {
        hint_ = new EditHintLabel(hintCenter, this);
    } else {
        hint_->setCenter(hintCenter);
    }
}

void TextAnnotationView::resizeFromCorner(TextCorner corner, QPointF point, bool shiftDown) {
    if (const std::optional<QRectF> resized =
            textCornerResize(annotation().bounds, corner, point, shiftDown)) {
        TextAnnotation changed = annotation();
        changed.bounds = *resized;
        report(changed);
    }
}

QPainterPath TextAnnotationView::hitArea() const {
    QPainterPath path;
    path.addRect(annotation().bounds);
    const double rotation = annotation().rotation;
    return rotation == 0 ? path : turnAbout(annotation().bounds.center(), rotation).map(path);
}

void TextAnnotationView::populateContextMenu(QMenu& menu) const {
    AnnotationMenuActions actions = menuActions();
    auto* self = const_cast<TextAnnotationView*>(this);
    actions.addAfterDivider = [self](QMenu& into) {
        // Editing shows only on a selected box, so "Edit" selects it first.
        addAnnotationMenuItem(into, textViewText("Edit"), "pencil", [self] {
            callIfPresent(self->closures().onSelect);
            self->beginEditing();
        });
    };
    addAnnotationMenuItems(menu, actions);
}

QRectF TextAnnotationView::boundingRect() const {
    // Whatever the angle, everything lies within the circle through the rotation handle, and
    // the text, which may run past the box, within the circle through its own corners.
    const QRectF& bounds = annotation().bounds;
    const double boxReach = std::hypot(bounds.width(), bounds.height()) / 2 +
                            AnnotationRotationControlPoint::distanceAboveTopEdge +
                            AnnotationRotationControlPoint::hitAreaDiameter / 2;
    const double textReach = std::hypot(std::max(bounds.width(), textExtent_.width()),
                                        std::max(bounds.height(), textExtent_.height())) /
                                 2 +
                             outlineGap + 2;
    const double reach = std::max(boxReach, textReach);
    const QPointF c = bounds.center();
    return {c.x() - reach, c.y() - reach, 2 * reach, 2 * reach};
}

void TextAnnotationView::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                               QWidget* widget) {
    const TextAnnotation& text = annotation();
    const QRectF& bounds = text.bounds;
    const auto paintText = [this, &text, &bounds](QPainter& target) {
        target.setRenderHint(QPainter::Antialiasing);
        target.save();
        target.setTransform(turnAbout(bounds.center(), text.rotation), true);
        target.setFont(font());
        const bool empty = text.text.isEmpty();
        target.setPen(empty ? faded(text.color.color(), placeholderOpacity) : text.color.color());
        target.drawText(bounds,
                        alignmentFlags(text.alignment) | Qt::AlignVCenter | Qt::TextWordWrap,
                        empty ? QStringLiteral("Text") : text.text);
        target.restore();
    };
    if (!isSelected()) {
        paintKept(*painter, option, widget, paintText);
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    if (isEditing_) {
        return; // the editor shows the text
    }
    paintText(*painter);
    const QColor accent = accentColor();
    QPen dashed(faded(accent, dashedOutlineOpacity), 1, Qt::CustomDashLine, Qt::FlatCap,
                Qt::MiterJoin);
    dashed.setDashPattern({4, 2});
    dashed.setMiterLimit(10);
    painter->save();
    painter->setTransform(turnAbout(bounds.center(), text.rotation), true);
    painter->setPen(dashed);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(bounds.adjusted(-outlineGap, -outlineGap, outlineGap, outlineGap));
    painter->restore();
    const auto [from, to] = boxRotationConnector(bounds, text.rotation);
    painter->setPen(QPen(faded(accent, rotationConnectorOpacity), 1));
    painter->drawLine(from, to);
}

} // namespace lumadex
