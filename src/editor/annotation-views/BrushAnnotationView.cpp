#include "editor/annotation-views/BrushAnnotationView.h"

#include "editor/annotation-toolbar/HandleDisc.h"
#include "editor/annotation-views/BrushShapes.h"
#include "editor/annotation-views/DrawingPreviewGeometry.h"
#include "editor/annotation-views/LineHandles.h"
#include "editor/annotation-views/ShapePainting.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QWidget>

namespace lumadex {
namespace {

constexpr double strokeSelectionGap = 4;

BrushStrokePath strokeOf(const BrushAnnotation& brush) {
    return {brush.points, brush.strokeWidth, brush.color.color(), brush.isHighlighter};
}

} // namespace

BrushAnnotationView::BrushAnnotationView(BrushAnnotation annotation, bool isSelected,
                                         Closures closures, QGraphicsItem* parent)
    : PlacedAnnotationView(std::move(annotation), isSelected, std::move(closures), parent) {}

QRectF BrushAnnotationView::selectionOutline() const {
    return annotation().bounds().adjusted(-strokeSelectionGap, -strokeSelectionGap,
                                          strokeSelectionGap, strokeSelectionGap);
}

QPainterPath BrushAnnotationView::hitArea() const {
    if (!hitArea_) {
        hitArea_ =
            BrushHitTestShape{annotation().points, lineHitWidth(annotation().strokeWidth)}.path();
    }
    return *hitArea_;
}

void BrushAnnotationView::rebuilt() {
    hitArea_.reset();
    boundingRect_.reset();
    strokeBounds_.reset();
    pixels_.clear();
}

QRectF BrushAnnotationView::strokeBounds() const {
    if (!strokeBounds_) {
        strokeBounds_ = strokeOf(annotation()).paintedBounds();
    }
    return *strokeBounds_;
}

void BrushAnnotationView::populateContextMenu(QMenu& menu) const {
    addAnnotationMenuItems(menu, menuActions());
}

QRectF BrushAnnotationView::boundingRect() const {
    if (!boundingRect_) {
        const double reach = selectionOutlineWidth / 2 + 1;
        boundingRect_ = strokeBounds() | selectionOutline().adjusted(-reach, -reach, reach, reach) |
                        hitArea().boundingRect();
    }
    return *boundingRect_;
}

void BrushAnnotationView::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                                QWidget* widget) {
    // On screen the stroke comes from its kept pixels; a render elsewhere strokes it.
    pixels_.paint(*painter, strokeOf(annotation()), strokeBounds(),
                  widget ? std::optional(QRectF(widget->rect())) : std::nullopt,
                  option ? std::optional(option->exposedRect) : std::nullopt);
    if (isSelected()) {
        QPen dashed =
            outlinePen(faded(accentColor(), selectionOutlineOpacity), selectionOutlineWidth);
        dashed.setDashPattern({5.0 / selectionOutlineWidth, 3.0 / selectionOutlineWidth});
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(dashed);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(selectionOutline());
    }
}

BrushDrawingPreview::BrushDrawingPreview(std::vector<QPointF> points, QColor color,
                                         double strokeWidth, bool isHighlighter,
                                         QGraphicsItem* parent)
    : PassiveGraphicsItem(parent), points_(std::move(points)), color_(std::move(color)),
      strokeWidth_(strokeWidth), isHighlighter_(isHighlighter) {}

QRectF BrushDrawingPreview::boundingRect() const {
    return BrushStrokePath{points_, strokeWidth_, color_, isHighlighter_}.paintedBounds();
}

void BrushDrawingPreview::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    // One path, so fading it directly equals fading it as a group, and a highlighter keeps
    // multiplying with what lies below.
    painter->setOpacity(painter->opacity() * drawingPreviewOpacity);
    BrushStrokePath{points_, strokeWidth_, color_, isHighlighter_}.paint(*painter);
}

} // namespace lumadex
