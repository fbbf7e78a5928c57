#include "editor/frames-themes/FrameChrome.h"

#include "platform/SymbolIcon.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace lumadex::frames {

WindowMetrics windowMetrics(FrameStyle style) {
    switch (style) {
    case FrameStyle::none:
        return {};
    case FrameStyle::macOS:
    case FrameStyle::stack:
    case FrameStyle::stack2:
        return {.barHeight = 28, .cornerRadius = 10, .outlineOpacity = 0.15, .outlineWidth = 0.5};
    case FrameStyle::safari:
        return {.barHeight = 44,
                .separator = 1,
                .cornerRadius = 10,
                .outlineOpacity = 0.15,
                .outlineWidth = 0.5};
    case FrameStyle::arc:
        return {.barHeight = 40, .cornerRadius = 12, .outlineOpacity = 0.15, .outlineWidth = 0.5};
    case FrameStyle::windows:
        return {.barHeight = 32,
                .cornerRadius = 8,
                .outlineOpacity = 0.10,
                .outlineWidth = 1,
                .whiteBackground = true};
    }
    return {};
}

QColor trafficLightFill(TrafficLightColor color) {
    switch (color) {
    case TrafficLightColor::red:
        return QColor::fromRgbF(1.0F, 0.38F, 0.35F);
    case TrafficLightColor::yellow:
        return QColor::fromRgbF(1.0F, 0.78F, 0.25F);
    case TrafficLightColor::green:
        return QColor::fromRgbF(0.35F, 0.78F, 0.35F);
    }
    return {};
}

QColor trafficLightRim(TrafficLightColor color) {
    switch (color) {
    case TrafficLightColor::red:
        return QColor::fromRgbF(0.87F, 0.2812F, 0.2485F);
    case TrafficLightColor::yellow:
        return QColor::fromRgbF(0.87F, 0.6162F, 0.12F);
    case TrafficLightColor::green:
        return QColor::fromRgbF(0.049F, 0.702F, 0.161F);
    }
    return {};
}

void paintTrafficLight(QPainter& painter, TrafficLightColor color, QPointF centre, double size) {
    const QRectF circle(centre.x() - size / 2, centre.y() - size / 2, size, size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(trafficLightFill(color));
    painter.drawEllipse(circle);
    painter.setPen(QPen(trafficLightRim(color), size * 0.5 / 12));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(circle);
    painter.restore();
}

double paintTrafficLights(QPainter& painter, double left, double centreY, double size,
                          double spacing) {
    double x = left;
    for (const TrafficLightColor color :
         {TrafficLightColor::red, TrafficLightColor::yellow, TrafficLightColor::green}) {
        paintTrafficLight(painter, color, QPointF(x + size / 2, centreY), size);
        x += size + spacing;
    }
    return x - spacing;
}

void paintWindowShell(QPainter& painter, const QRectF& rect, double radius,
                      const QBrush& background, const QColor& outline, double outlineWidth,
                      const std::function<void(QPainter&)>& paintInside) {
    const double r = chrome::fittedRadius(radius, rect);
    QPainterPath shape;
    shape.addRoundedRect(rect, r, r);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.save();
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.fillPath(shape, background);
    if (paintInside) {
        paintInside(painter);
    }
    painter.restore();
    if (outlineWidth > 0) {
        painter.setPen(QPen(outline, outlineWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(shape);
    }
    painter.restore();
}

void paintSymbol(QPainter& painter, const QString& name, QPointF centre, double points,
                 const QColor& color) {
    // Drawn at the device's pixel density, so a scaled painter still gets sharp symbols.
    const double density = std::max(1.0, std::abs(painter.worldTransform().m11()));
    const int pixels = static_cast<int>(std::ceil(points * density));
    const QImage symbol = symbolImage(name, pixels, color);
    if (symbol.isNull()) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(centre.x() - points / 2, centre.y() - points / 2, points, points),
                      symbol);
    painter.restore();
}

QFont chromeFont(double points, QFont::Weight weight) {
    QFont font;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points))));
    font.setWeight(weight);
    return font;
}

double textWidth(const QFont& font, const QString& text) {
    return QFontMetricsF(font).horizontalAdvance(text);
}

QColor blackAt(double opacity) {
    return QColor::fromRgbF(0, 0, 0, static_cast<float>(opacity));
}

QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

} // namespace lumadex::frames
