#include "editor/annotation-views/RectangleAnnotationView.h"

#include "editor/annotation-toolbar/AnnotationRotationControlPoint.h"
#include "editor/annotation-toolbar/DimensionLabelView.h"
#include "editor/annotation-toolbar/HandleDisc.h"
#include "editor/annotation-views/BoxRotationHandle.h"
#include "editor/annotation-views/ShapePainting.h"

#include <QPainter>
#include <cmath>

namespace lumadex {
namespace {

// The rounded rectangle turned by `rotation` degrees about its centre.
QPainterPath turnedRoundedRect(const QRectF& rect, double cornerRadius, double rotation) {
    QPainterPath path;
    path.addRoundedRect(rect, cornerRadius, cornerRadius);
    if (rotation == 0) {
        return path;
    }
    const QPointF c = rect.center();
    QTransform turn;
    turn.translate(c.x(), c.y());
    turn.rotate(rotation);
    turn.translate(-c.x(), -c.y());
    return turn.map(path);
}

} // namespace

RectangleAnnotationView::RectangleAnnotationView(
    RectangleAnnotation annotation, bool isSelected, Closures closures, double controlPointSize,
    double snapThreshold, const DrawingConstraintServiceProtocol& constraintService,
    QGraphicsItem* parent)
    : ShapeAnnotationView(std::move(annotation), isSelected, std::move(closures), controlPointSize,
                          snapThreshold, constraintService, parent) {
    rebuilt();
}

RectangleAnnotationView::~RectangleAnnotationView() {
    // A turn under way still ends through this view's closures, while they exist.
    delete std::exchange(rotationHandle_, nullptr);
}

ShapeControlPoint* RectangleAnnotationView::handle(RectangleHandle which) const {
    return handleAt(static_cast<std::size_t>(which));
}

RotatingControlPointFields RectangleAnnotationView::handlePlacement(std::size_t index) {
    RotatingControlPointFields fields = rectangleHandleFields(allRectangleHandles[index]);
    fields.rotation = annotation().rotation;
    fields.rotationCenter = annotation().bounds.center();
    return fields;
}

void RectangleAnnotationView::rebuilt() {
    ShapeAnnotationView::rebuilt();
    syncRotationHandle();
}

void RectangleAnnotationView::syncRotationHandle() {
    auto onDrag = [this](double angle) {
        RectangleAnnotation turned = annotation();
        turned.rotation = angle;
        report(turned);
    };
    auto onStart = [this] { callIfPresent(closures().onResizeStart); };
    auto onEnd = [this] { callIfPresent(closures().onResizeEnd); };
    syncBoxRotationHandle(rotationHandle_, isSelected(), annotation().bounds, annotation().rotation,
                          onDrag, onStart, onEnd, this);
}

std::pair<QString, QPointF> RectangleAnnotationView::sizeLabelContent() const {
    const QRectF& bounds = annotation().bounds;
    return {DimensionLabelView::formatDimensions(bounds.width(), bounds.height()),
            {bounds.center().x(), bounds.top()}};
}

QPainterPath RectangleAnnotationView::hitArea() const {
    return turnedRoundedRect(annotation().bounds, 0, annotation().rotation);
}

void RectangleAnnotationView::populateContextMenu(QMenu& menu) const {
    addAnnotationMenuItems(menu, menuActions());
    addConvertMenu(menu, "Circle", closures().onConvert);
}

QRectF RectangleAnnotationView::boundingRect() const {
    // Whatever the angle, everything drawn lies within the circle through the rotation handle.
    const QRectF& bounds = annotation().bounds;
    const double halfDiagonal = std::hypot(bounds.width(), bounds.height()) / 2;
    const double reach = halfDiagonal + AnnotationRotationControlPoint::distanceAboveTopEdge +
                         annotation().strokeWidth / 2 + shapeSelectionGap + selectionOutlineWidth +
                         1;
    const QPointF c = bounds.center();
    return {c.x() - reach, c.y() - reach, 2 * reach, 2 * reach};
}

void RectangleAnnotationView::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                                    QWidget* widget) {
    const RectangleAnnotation& rectangle = annotation();
    const auto paintShape = [&rectangle](QPainter& target) {
        target.setRenderHint(QPainter::Antialiasing);
        paintShapeByFillMode(
            target, turnedRoundedRect(rectangle.bounds, rectangle.cornerRadius, rectangle.rotation),
            rectangle.color.color(), rectangle.strokeWidth, rectangle.fillMode, shapeFillOpacity);
    };
    if (!isSelected()) {
        paintKept(*painter, option, widget, paintShape);
        return;
    }
    paintShape(*painter);
    const QColor accent = accentColor();
    painter->strokePath(
        turnedRoundedRect(rectangle.bounds.adjusted(-shapeSelectionGap, -shapeSelectionGap,
                                                    shapeSelectionGap, shapeSelectionGap),
                          rectangle.cornerRadius, rectangle.rotation),
        outlinePen(faded(accent, selectionOutlineOpacity), selectionOutlineWidth));
    const auto [from, to] = boxRotationConnector(rectangle.bounds, rectangle.rotation);
    painter->setPen(outlinePen(faded(accent, rotationConnectorOpacity), 1));
    painter->drawLine(from, to);
}

} // namespace lumadex
