#include "editor/annotation-views/CircleAnnotationView.h"

#include "editor/annotation-toolbar/DimensionLabelView.h"
#include "editor/annotation-toolbar/HandleDisc.h"
#include "editor/annotation-views/ShapePainting.h"

#include <QPainter>

namespace lumadex {
namespace {} // namespace

CircleAnnotationView::CircleAnnotationView(
    CircleAnnotation annotation, bool isSelected, Closures closures, double controlPointSize,
    double snapThreshold, const DrawingConstraintServiceProtocol& constraintService,
    QGraphicsItem* parent)
    : ShapeAnnotationView(std::move(annotation), isSelected, std::move(closures), controlPointSize,
                          snapThreshold, constraintService, parent) {
    rebuilt();
}

QString CircleAnnotationView::diameterLabel(double diameter) {
    return QStringLiteral("⌀ ") + DimensionLabelView::formatLength(diameter);
}

ShapeControlPoint* CircleAnnotationView::handle(CircleHandle which) const {
    return handleAt(static_cast<std::size_t>(which));
}

RotatingControlPointFields CircleAnnotationView::handlePlacement(std::size_t index) {
    const CircleHandle which = allCircleHandles[index];
    RotatingControlPointFields fields;
    fields.position = handlePosition(annotation().center, annotation().radius, which);
    fields.controlPointType = ControlPointType::edge;
    fields.onDrag = [this, which](QPointF point) {
        const CircleResizeStep step =
            circleResizeStep(annotation().center, which, point, constraints(), snapThreshold());
        session().queueFlags({step.diameterSnapped, false});
        if (step.radius) {
            CircleAnnotation resized = annotation();
            resized.radius = *step.radius;
            report(resized);
        }
    };
    return fields;
}

std::pair<QString, QPointF> CircleAnnotationView::sizeLabelContent() const {
    const CircleAnnotation& circle = annotation();
    return {diameterLabel(2 * circle.radius),
            {circle.center.x(), circle.center.y() - circle.radius}};
}

QRectF CircleAnnotationView::disc(double grow) const {
    const double r = annotation().radius + grow;
    return {annotation().center - QPointF(r, r), QSizeF(2 * r, 2 * r)};
}

QPainterPath CircleAnnotationView::hitArea() const {
    QPainterPath path;
    path.addEllipse(disc());
    return path;
}

void CircleAnnotationView::populateContextMenu(QMenu& menu) const {
    addAnnotationMenuItems(menu, menuActions());
    addConvertMenu(menu, "Rectangle", closures().onConvert);
}

QRectF CircleAnnotationView::boundingRect() const {
    const double reach =
        annotation().strokeWidth / 2 + shapeSelectionGap + selectionOutlineWidth + 1;
    return disc(reach);
}

void CircleAnnotationView::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                                 QWidget* widget) {
    const CircleAnnotation& circle = annotation();
    const auto paintShape = [this, &circle](QPainter& target) {
        target.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addEllipse(disc());
        paintShapeByFillMode(target, shape, circle.color.color(), circle.strokeWidth,
                             circle.fillMode, shapeFillOpacity);
    };
    if (!isSelected()) {
        paintKept(*painter, option, widget, paintShape);
        return;
    }
    paintShape(*painter);
    QPainterPath outline;
    outline.addEllipse(disc(shapeSelectionGap));
    painter->strokePath(
        outline, outlinePen(faded(accentColor(), selectionOutlineOpacity), selectionOutlineWidth));
}

} // namespace lumadex
