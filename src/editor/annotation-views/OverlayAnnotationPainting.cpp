#include "editor/annotation-views/OverlayAnnotationPainting.h"

#include "render/TextLabelPainter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumadex {
namespace {

constexpr double headAngle = std::numbers::pi / 7;
constexpr double minHeadLength = 12;
constexpr double minBadgeDiameter = 22;
constexpr double labelRise = 14;
constexpr double labelPoints = 11;

QPen strokePen(const QColor& color, double width, Qt::PenCapStyle cap) {
    QPen pen(color, width, Qt::SolidLine, cap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    return pen;
}

QFont systemFont(QFont::Weight weight) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setWeight(weight);
    return font;
}

void paintArrow(QPainter& painter, QPointF start, QPointF end, const QColor& color, double width) {
    painter.setPen(strokePen(color, width, Qt::RoundCap));
    painter.drawLine(start, end);
    const auto [left, right] = overlayArrowHead(start, end, width);
    painter.drawLine(end, left);
    painter.drawLine(end, right);
}

void paintMeasurement(QPainter& painter, const MeasurementAnnotation& measurement) {
    const QColor color = measurement.color.color();
    QPen pen = strokePen(color, measurement.strokeWidth, Qt::RoundCap);
    pen.setDashPattern(
        {4 / std::max(measurement.strokeWidth, 1e-3), 3 / std::max(measurement.strokeWidth, 1e-3)});
    painter.setPen(pen);
    painter.drawLine(measurement.startPoint, measurement.endPoint);
    const QPointF d = measurement.endPoint - measurement.startPoint;
    const QString label = annotations::measurementLabel(std::hypot(d.x(), d.y()));
    QFont font = systemFont(QFont::Medium);
    font.setPointSizeF(labelPoints);
    const QSizeF size = QFontMetricsF(font).size(Qt::TextSingleLine, label);
    const QPointF c = overlayMeasurementLabelCenter(measurement.startPoint, measurement.endPoint);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(
        QRectF(c.x() - size.width() / 2, c.y() - size.height() / 2, size.width(), size.height()),
        Qt::AlignCenter | Qt::TextSingleLine, label);
}

void paintBadge(QPainter& painter, const NumberAnnotation& number) {
    const double d = overlayBadgeDiameter(number.size);
    painter.setPen(Qt::NoPen);
    painter.setBrush(number.color.color());
    painter.drawEllipse(number.center, d / 2, d / 2);
    painter.setBrush(Qt::NoBrush);
    QFont font = systemFont(QFont::Bold);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(d / 2))));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(number.center.x() - d, number.center.y() - d / 2, 2 * d, d),
                     Qt::AlignCenter | Qt::TextSingleLine, QString::number(number.number));
}

void paintText(QPainter& painter, const TextAnnotation& text) {
    QFont font = systemFont(QFont::Normal);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(text.fontSize))));
    painter.setFont(font);
    painter.setPen(text.color.color());
    const QString shown = text.text.isEmpty() ? QStringLiteral(" ") : text.text;
    const QSizeF natural = QFontMetricsF(font).size(0, shown);
    painter.drawText(QRectF(text.bounds.topLeft(), natural), Qt::AlignLeft | Qt::AlignTop, shown);
}

void paintBrush(QPainter& painter, const BrushAnnotation& brush) {
    if (brush.points.size() < 2) {
        return;
    }
    QPen pen(brush.color.color(), brush.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.drawPolyline(brush.points.data(), static_cast<int>(brush.points.size()));
}

} // namespace

std::pair<QPointF, QPointF> overlayArrowHead(QPointF start, QPointF end, double strokeWidth) {
    const double a = std::atan2(end.y() - start.y(), end.x() - start.x());
    const double length = std::max(3 * strokeWidth, minHeadLength);
    return {QPointF(end.x() - length * std::cos(a - headAngle),
                    end.y() - length * std::sin(a - headAngle)),
            QPointF(end.x() - length * std::cos(a + headAngle),
                    end.y() - length * std::sin(a + headAngle))};
}

double overlayBadgeDiameter(double size) {
    return std::max(minBadgeDiameter, size);
}

QPointF overlayMeasurementLabelCenter(QPointF start, QPointF end) {
    return {(start.x() + end.x()) / 2, (start.y() + end.y()) / 2 - labelRise};
}

void paintOverlayAnnotation(QPainter& painter, const AnyAnnotation& annotation) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    if (const auto* arrow = annotation.as<ArrowAnnotation>()) {
        paintArrow(painter, arrow->startPoint, arrow->endPoint, arrow->color.color(),
                   arrow->strokeWidth);
    } else if (const auto* rectangle = annotation.as<RectangleAnnotation>()) {
        painter.setPen(strokePen(rectangle->color.color(), rectangle->strokeWidth, Qt::FlatCap));
        painter.drawRoundedRect(rectangle->bounds, rectangle->cornerRadius,
                                rectangle->cornerRadius);
    } else if (const auto* circle = annotation.as<CircleAnnotation>()) {
        painter.setPen(strokePen(circle->color.color(), circle->strokeWidth, Qt::FlatCap));
        painter.drawEllipse(circle->center, circle->radius, circle->radius);
    } else if (const auto* text = annotation.as<TextAnnotation>()) {
        paintText(painter, *text);
    } else if (const auto* number = annotation.as<NumberAnnotation>()) {
        paintBadge(painter, *number);
    } else if (const auto* brush = annotation.as<BrushAnnotation>()) {
        paintBrush(painter, *brush);
    } else if (const auto* measurement = annotation.as<MeasurementAnnotation>()) {
        paintMeasurement(painter, *measurement);
    }
    painter.restore();
}

void paintOverlayDrawing(QPainter& painter, AnnotationTool tool, QPointF start, QPointF end,
                         const QColor& color, double width) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const QRectF r = QRectF(start, end).normalized();
    switch (tool) {
    case AnnotationTool::arrow:
        paintArrow(painter, start, end, color, width);
        break;
    case AnnotationTool::measurement: {
        MeasurementAnnotation measurement;
        measurement.id = QUuid::createUuid();
        measurement.startPoint = start;
        measurement.endPoint = end;
        measurement.color = CodableColor::fromColor(color);
        measurement.strokeWidth = width;
        paintMeasurement(painter, measurement);
        break;
    }
    case AnnotationTool::rectangle:
    case AnnotationTool::blur:
        painter.setPen(strokePen(color, width, Qt::FlatCap));
        painter.drawRect(r);
        break;
    case AnnotationTool::circle:
        painter.setPen(strokePen(color, width, Qt::FlatCap));
        painter.drawEllipse(r);
        break;
    default:
        break;
    }
    painter.restore();
}

} // namespace lumadex
