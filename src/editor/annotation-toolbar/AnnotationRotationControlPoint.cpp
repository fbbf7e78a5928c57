#include "editor/annotation-toolbar/AnnotationRotationControlPoint.h"

#include "editor/annotation-toolbar/HandleDisc.h"
#include "platform/SymbolIcon.h"

#include <QCoreApplication>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <cmath>
#include <numbers>

namespace lumadex {
namespace {

constexpr double snapStep = 15;
constexpr double shadowRadius = 2;
constexpr double shadowOpacity = 0.22;
constexpr double symbolPoints = 9;
const QString symbolName = QStringLiteral("arrow.clockwise");

} // namespace

double snappedRotationAngle(double degrees) {
    return snapStep * std::round(degrees / snapStep);
}

double rotationHandleAngle(QPointF point, QPointF center, bool shiftDown) {
    // Adding zero turns a −0 offset into +0, so a pointer straight to the left reads 270, never
    // −90.
    const double dy = (point.y() - center.y()) + 0.0;
    const double dx = (point.x() - center.x()) + 0.0;
    const double angle = std::atan2(dy, dx) * 180 / std::numbers::pi + 90;
    return shiftDown ? snappedRotationAngle(angle) : angle;
}

AnnotationRotationControlPoint::AnnotationRotationControlPoint(QPointF position, QPointF center,
                                                               std::function<void(double)> onDrag,
                                                               std::function<void()> onDragStart,
                                                               std::function<void()> onDragEnd,
                                                               QGraphicsItem* parent)
    : DraggableHandle(position, hitAreaDiameter, handleShadowReach(shadowRadius), parent) {
    rebuild(position, center, std::move(onDrag), std::move(onDragStart), std::move(onDragEnd));
}

QPointF AnnotationRotationControlPoint::placement(QPointF topEdgeMiddle) {
    return topEdgeMiddle - QPointF(0, distanceAboveTopEdge);
}

QString AnnotationRotationControlPoint::accessibilityLabel() {
    return QCoreApplication::translate("AnnotationRotationControlPoint", "Rotate annotation");
}

void AnnotationRotationControlPoint::rebuild(QPointF position, QPointF center,
                                             std::function<void(double)> onDrag,
                                             std::function<void()> onDragStart,
                                             std::function<void()> onDragEnd) {
    setPosition(position);
    center_ = center;
    onDrag_ = std::move(onDrag);
    setDragCallbacks(std::move(onDragStart), std::move(onDragEnd));
}

void AnnotationRotationControlPoint::dragChanged(QPointF point, Qt::KeyboardModifiers modifiers) {
    // A copy runs: the owner may rebuild this handle, replacing the closure, while it runs.
    if (const auto onDrag = onDrag_) {
        onDrag(rotationHandleAngle(point, center_, modifiers.testFlag(Qt::ShiftModifier)));
    }
}

double AnnotationRotationControlPoint::stateScale() const {
    if (isDragging()) {
        return dragScale;
    }
    return isHovered() ? hoverScale : 1.0;
}

void AnnotationRotationControlPoint::paint(QPainter* painter,
                                           const QStyleOptionGraphicsItem* option, QWidget*) {
    const QColor accent = accentColor();
    const double ringWidth = isDragging() || isHovered() ? 2.5 : 2.0;
    paintHandleDisc(*painter, diameter, {1, accent, ringWidth, shadowOpacity, shadowRadius});

    // The symbol drawn sharp at the scale the handle is shown at.
    const double ratio =
        std::max(1.0, option->levelOfDetailFromTransform(painter->worldTransform()));
    const QPixmap symbol = symbolPixmap(symbolName, symbolPoints, accent, ratio);
    painter->drawPixmap(QPointF(-symbolPoints / 2, -symbolPoints / 2), symbol);
}

} // namespace lumadex
