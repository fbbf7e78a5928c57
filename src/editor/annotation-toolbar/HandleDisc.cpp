#include "editor/annotation-toolbar/HandleDisc.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QRadialGradient>

namespace lumadex {
namespace {

constexpr double shadowOffsetY = 1;

} // namespace

QColor accentColor() {
    return QGuiApplication::palette().color(QPalette::Highlight);
}

double handleShadowReach(double shadowRadius) {
    return shadowRadius + shadowOffsetY;
}

void paintHandleDisc(QPainter& painter, double diameter, const HandleDiscLook& look) {
    const double radius = diameter / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // The shadow: the disc's outline fading out over the shadow radius.
    const QPointF shadowCentre(0, shadowOffsetY);
    const double outer = radius + look.shadowRadius;
    QRadialGradient shadow(shadowCentre, outer);
    QColor black(Qt::black);
    black.setAlphaF(static_cast<float>(look.shadowOpacity));
    shadow.setColorAt(0, black);
    shadow.setColorAt(radius / outer, black);
    black.setAlpha(0);
    shadow.setColorAt(1, black);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(shadowCentre, outer, outer);

    QColor white(Qt::white);
    white.setAlphaF(static_cast<float>(look.fillOpacity));
    painter.setBrush(white);
    painter.drawEllipse(QPointF(0, 0), radius, radius);

    QPen ring(look.ringColor, look.ringWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    ring.setMiterLimit(10);
    painter.setPen(ring);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(0, 0), radius, radius);
    painter.restore();
}

} // namespace lumadex
