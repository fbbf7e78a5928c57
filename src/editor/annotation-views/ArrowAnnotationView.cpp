#include "editor/annotation-views/ArrowAnnotationView.h"

#include "editor/annotation-toolbar/ArrowShapes.h"
#include "editor/annotation-toolbar/Faded.h"
#include "editor/annotation-toolbar/HandleDisc.h"
#include "editor/annotation-views/LineHandles.h"

#include <QPainter>
#include <algorithm>

namespace lumadex {
namespace {

constexpr double arrowHighlightOpacity = 0.5;
constexpr double arrowHighlightExtraWidth = 4;

QPen roundPen(const QColor& color, double width) {
    QPen pen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setMiterLimit(10);
    return pen;
}

} // namespace

ArrowControlPoint::ArrowControlPoint(QPointF position, double /*size*/,
                                     std::function<void(QPointF)> onDrag,
                                     std::function<void()> onDragStart,
                                     std::function<void()> onDragEnd, QGraphicsItem* parent)
    : EnhancedControlPoint(position,
                           {std::move(onDrag), {}, std::move(onDragStart), std::move(onDragEnd)},
                           ControlPointType::corner, parent) {}

ArrowAnnotationView::ArrowAnnotationView(ArrowAnnotation annotation, bool isSelected,
                                         Closures closures, double controlPointSize,
                                         QGraphicsItem* parent)
    : PlacedAnnotationView(std::move(annotation), isSelected, std::move(closures), parent),
      controlPointSize_(controlPointSize) {
    rebuilt();
}

ArrowAnnotationView::~ArrowAnnotationView() {
    // A drag under way still ends through this view's closures, while they exist.
    delete startHandle_;
    delete endHandle_;
}

double ArrowAnnotationView::headSize(double strokeWidth) {
    return arrowheadSizeForStroke(strokeWidth);
}

double ArrowAnnotationView::hitWidth(double strokeWidth) {
    return lineHitWidth(strokeWidth);
}

ArrowControlPoint* ArrowAnnotationView::makeHandle(QPointF ArrowAnnotation::*end) {
    return new ArrowControlPoint(
        annotation().*end, controlPointSize_,
        [this, end](QPointF point) {
            ArrowAnnotation moved = annotation();
            moved.*end = point;
            report(moved);
        },
        [this] { callIfPresent(closures().onResizeStart); },
        [this] { callIfPresent(closures().onResizeEnd); }, this);
}

void ArrowAnnotationView::rebuilt() {
    syncLineHandles(
        isSelected(), startHandle_, endHandle_, {annotation().startPoint, annotation().endPoint},
        [this] { return makeHandle(&ArrowAnnotation::startPoint); },
        [this] { return makeHandle(&ArrowAnnotation::endPoint); });
}

QPainterPath ArrowAnnotationView::hitArea() const {
    return ArrowHitTestShape{annotation().startPoint, annotation().endPoint,
                             hitWidth(annotation().strokeWidth)}
        .path();
}

void ArrowAnnotationView::populateContextMenu(QMenu& menu) const {
    addAnnotationMenuItems(menu, menuActions());
}

QRectF ArrowAnnotationView::boundingRect() const {
    const double width = annotation().strokeWidth;
    const double reach =
        std::max({headSize(width), hitWidth(width) / 2, (width + arrowHighlightExtraWidth) / 2}) +
        1;
    return QRectF(annotation().startPoint, annotation().endPoint)
        .normalized()
        .adjusted(-reach, -reach, reach, reach);
}

void ArrowAnnotationView::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                                QWidget* widget) {
    const ArrowAnnotation& arrow = annotation();
    const double head = headSize(arrow.strokeWidth);
    const auto paintArrow = [&arrow, head](QPainter& target) {
        const QColor color = arrow.color.color();
        target.setRenderHint(QPainter::Antialiasing);
        target.strokePath(ArrowShape{arrow.startPoint, arrow.endPoint, head}.path(),
                          roundPen(color, arrow.strokeWidth));
        target.fillPath(ArrowheadShape{arrow.endPoint, arrow.startPoint, head}.path(), color);
    };
    if (!isSelected()) {
        paintKept(*painter, option, widget, paintArrow);
        return;
    }
    paintArrow(*painter);
    painter->strokePath(ArrowShape{arrow.startPoint, arrow.endPoint, head}.path(),
                        roundPen(faded(accentColor(), arrowHighlightOpacity),
                                 arrow.strokeWidth + arrowHighlightExtraWidth));
}

} // namespace lumadex
