#include "editor/annotation-views/MeasurementAnnotationView.h"

#include "editor/annotation-toolbar/ArrowShapes.h"
#include "editor/annotation-toolbar/Faded.h"
#include "editor/annotation-toolbar/HandleDisc.h"
#include "editor/annotation-views/DrawingPreviewGeometry.h"
#include "editor/annotation-views/LineHandles.h"
#include "editor/annotation-views/MeasurementShapes.h"
#include "editor/annotation-views/TransparencyLayer.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

namespace lumadex {
namespace {

constexpr double measurementLabelRise = 16;
constexpr double labelFontPoints = 11;
constexpr double plateInsetX = 4;
constexpr double plateInsetY = 2;
constexpr double plateRadius = 3;
constexpr double plateOpacity = 0.85;
constexpr double measurementHighlightOpacity = 0.45;
constexpr double measurementHighlightExtraWidth = 5;
constexpr double capReach = 6;

QFont labelFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(labelFontPoints);
    font.setWeight(QFont::Medium);
    return font;
}

// The whole ruler's reach around its two ends, for painting bounds.
QRectF rulerBounds(QPointF start, QPointF end, double reach) {
    return QRectF(start, end).normalized().adjusted(-reach, -reach, reach, reach);
}

} // namespace

MeasurementAnnotationView::MeasurementAnnotationView(MeasurementAnnotation annotation,
                                                     bool isSelected, Closures closures,
                                                     QGraphicsItem* parent)
    : PlacedAnnotationView(std::move(annotation), isSelected, std::move(closures), parent) {
    rebuilt();
}

MeasurementAnnotationView::~MeasurementAnnotationView() {
    // A drag under way still ends through this view's closures, while they exist.
    delete startHandle_;
    delete endHandle_;
}

double MeasurementAnnotationView::length() const {
    return measuredLength(annotation().startPoint, annotation().endPoint);
}

QString MeasurementAnnotationView::lengthText() const {
    return measurementLengthText(length());
}

QString MeasurementAnnotationView::accessibilityLabel() const {
    return measurementAccessibleLabel(length());
}

QRectF MeasurementAnnotationView::labelRect() const {
    const QFontMetricsF metrics(labelFont());
    const QSizeF text = metrics.size(Qt::TextSingleLine, lengthText());
    const QSizeF plate(text.width() + 2 * plateInsetX, text.height() + 2 * plateInsetY);
    const QPointF middle = (annotation().startPoint + annotation().endPoint) / 2;
    const QPointF center(middle.x(), middle.y() - measurementLabelRise);
    return {center - QPointF(plate.width() / 2, plate.height() / 2), plate};
}

EnhancedControlPoint* MeasurementAnnotationView::makeHandle(QPointF MeasurementAnnotation::*end) {
    ControlPointCallbacks callbacks;
    callbacks.onDrag = [this, end](QPointF point) {
        MeasurementAnnotation moved = annotation();
        moved.*end = point;
        report(moved);
    };
    callbacks.onDragStart = [this] { callIfPresent(closures().onResizeStart); };
    callbacks.onDragEnd = [this] { callIfPresent(closures().onResizeEnd); };
    return new EnhancedControlPoint(annotation().*end, std::move(callbacks),
                                    ControlPointType::custom, this);
}

void MeasurementAnnotationView::rebuilt() {
    syncLineHandles(
        isSelected(), startHandle_, endHandle_, {annotation().startPoint, annotation().endPoint},
        [this] { return makeHandle(&MeasurementAnnotation::startPoint); },
        [this] { return makeHandle(&MeasurementAnnotation::endPoint); });
}

QPainterPath MeasurementAnnotationView::hitArea() const {
    return ArrowHitTestShape{annotation().startPoint, annotation().endPoint,
                             lineHitWidth(annotation().strokeWidth)}
        .path();
}

void MeasurementAnnotationView::populateContextMenu(QMenu& menu) const {
    addAnnotationMenuItems(menu, menuActions(false));
}

QRectF MeasurementAnnotationView::boundingRect() const {
    const double width = annotation().strokeWidth;
    const double reach = std::max({capReach + width, lineHitWidth(width) / 2,
                                   (width + measurementHighlightExtraWidth) / 2}) +
                         1;
    return rulerBounds(annotation().startPoint, annotation().endPoint, reach) |
           labelRect().adjusted(-1, -1, 1, 1);
}

void MeasurementAnnotationView::paint(QPainter* painter, const QStyleOptionGraphicsItem*,
                                      QWidget*) {
    const MeasurementAnnotation& measurement = annotation();
    const QColor color = measurement.color.color();
    painter->setRenderHint(QPainter::Antialiasing);
    paintMeasurementRuler(*painter, measurement.startPoint, measurement.endPoint, color,
                          measurement.strokeWidth);

    const QRectF plate = labelRect();
    QPainterPath platePath;
    platePath.addRoundedRect(plate, plateRadius, plateRadius);
    painter->fillPath(platePath,
                      faded(QGuiApplication::palette().color(QPalette::Window), plateOpacity));
    painter->setFont(labelFont());
    painter->setPen(color);
    painter->drawText(plate, Qt::AlignCenter, lengthText());

    if (isSelected()) {
        QPen highlight(faded(accentColor(), measurementHighlightOpacity),
                       measurement.strokeWidth + measurementHighlightExtraWidth, Qt::SolidLine,
                       Qt::RoundCap, Qt::MiterJoin);
        highlight.setMiterLimit(10);
        painter->strokePath(
            MeasurementLineShape{measurement.startPoint, measurement.endPoint}.path(), highlight);
    }
}

MeasurementDrawingPreview::MeasurementDrawingPreview(QPointF startPoint, QPointF endPoint,
                                                     QColor color, double strokeWidth,
                                                     QGraphicsItem* parent)
    : PassiveGraphicsItem(parent), startPoint_(startPoint), endPoint_(endPoint),
      color_(std::move(color)), strokeWidth_(strokeWidth) {}

QRectF MeasurementDrawingPreview::boundingRect() const {
    return rulerBounds(startPoint_, endPoint_, capReach + strokeWidth_ + 1);
}

void MeasurementDrawingPreview::paint(QPainter* painter, const QStyleOptionGraphicsItem*,
                                      QWidget*) {
    painter->setRenderHint(QPainter::Antialiasing);
    paintTransparencyLayer(*painter, boundingRect(), drawingPreviewOpacity, [&](QPainter& layer) {
        paintMeasurementRuler(layer, startPoint_, endPoint_, color_, strokeWidth_);
    });
}

} // namespace lumadex
