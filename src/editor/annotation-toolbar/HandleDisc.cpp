#include "editor/annotation-toolbar/HandleDisc.h"

#include "platform/ClipBands.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <deque>

namespace lumadex {
namespace {

constexpr double shadowOffsetY = 1;

void paintDisc(QPainter& painter, double diameter, const HandleDiscLook& look) {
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

// A disc drawn once into device pixels, for one look, scale and position within a pixel (in
// eighths of a pixel: no eye sees a handle moved by a sixteenth of a pixel). While handles move,
// their discs are copied from here instead of being rasterised again: three antialiased shapes
// each, whose spans Qt would hand to its thread pool under a drag step's clip of many strips.
struct KeptDisc {
    double diameter = 0;
    HandleDiscLook look;
    double scale = 0;
    QPointF phase; // the centre's position within its device pixel
    QPoint centre; // the centre's pixel in `pixels`
    QImage pixels;

    bool drawnFor(double d, const HandleDiscLook& l, double s, QPointF p) const {
        return diameter == d && scale == s && phase == p && look == l;
    }
};

constexpr int kPhaseSteps = 8;

// Every position within a pixel for the resting look and one more (a hovered or dragged handle):
// about 1 MB at a pixel ratio of 2.
constexpr std::size_t kKeptDiscs = 2 * kPhaseSteps * kPhaseSteps;

const KeptDisc& keptDisc(double diameter, const HandleDiscLook& look, double scale, QPointF phase) {
    thread_local std::deque<KeptDisc> kept;
    const auto found = std::ranges::find_if(
        kept, [&](const KeptDisc& k) { return k.drawnFor(diameter, look, scale, phase); });
    if (found != kept.end()) {
        return *found;
    }
    if (kept.size() == kKeptDiscs) {
        kept.pop_back();
    }
    // Room for the shadow (which reaches below), the ring's outer half and a pixel of margin.
    const double reach = diameter / 2 + look.shadowRadius + shadowOffsetY + look.ringWidth / 2;
    const int half = static_cast<int>(std::ceil(reach * scale)) + 1;
    QImage pixels(2 * half + 1, 2 * half + 1, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    {
        QPainter painter(&pixels);
        painter.translate(half + phase.x(), half + phase.y());
        painter.scale(scale, scale);
        // In short bands, so that even these spans stay on this thread.
        paintInClipBands(
            painter, pixels.rect(), [&] { paintDisc(painter, diameter, look); }, 8);
    }
    kept.push_front({diameter, look, scale, phase, QPoint(half, half), std::move(pixels)});
    return kept.front();
}

} // namespace

QColor accentColor() {
    return QGuiApplication::palette().color(QPalette::Highlight);
}

double handleShadowReach(double shadowRadius) {
    return shadowRadius + shadowOffsetY;
}

void paintHandleDisc(QPainter& painter, double diameter, const HandleDiscLook& look) {
    const QTransform device = painter.deviceTransform();
    const bool evenlyScaled =
        device.type() <= QTransform::TxScale && device.m11() > 0 && device.m11() == device.m22();
    if (!evenlyScaled || !std::isfinite(device.dx()) || !std::isfinite(device.dy())) {
        paintDisc(painter, diameter, look); // a turned or mirrored canvas
        return;
    }
    const QPointF centre(device.dx(), device.dy());
    const QPoint pixel(static_cast<int>(std::floor(centre.x())),
                       static_cast<int>(std::floor(centre.y())));
    const auto toStep = [](double v) { return std::round(v * kPhaseSteps) / kPhaseSteps; };
    const QPointF phase(toStep(centre.x() - pixel.x()), toStep(centre.y() - pixel.y()));
    const KeptDisc& disc = keptDisc(diameter, look, device.m11(), phase);
    drawImageInClipBands(painter, pixel - disc.centre, disc.pixels);
}

} // namespace lumadex
