#include "render/TextLabelPainter.h"

#include "render/FramedScreenshot.h"
#include "render/WindowChromePainters.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace lumadex::annotations {

namespace {

constexpr double kCoordinateLimit = 1e7;
// Glyphs larger than this many pixels are drawn at this size: a stored document with an absurd
// font size must not make the rasteriser build glyphs of unbounded size.
constexpr double kMaxFontPixels = 16384;
// A dashed line with more dashes than this on the canvas is drawn solid (the dashes would be
// finer than the pixels anyway).
constexpr double kMaxDashes = 200000;

const QString kSystemFamily = QStringLiteral("DejaVu Sans");
const QString kEmojiFamily = QStringLiteral("Noto Color Emoji");

bool sane(double v) {
    return std::isfinite(v) && std::abs(v) <= kCoordinateLimit;
}

bool sane(QPointF p) {
    return sane(p.x()) && sane(p.y());
}

// A font of `pixels` pixels; nothing when the size is not usable.
std::optional<QFont> sizedFont(QFont font, double pixels) {
    if (!std::isfinite(pixels) || pixels <= 0) {
        return std::nullopt;
    }
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(std::min(pixels, kMaxFontPixels)))));
    return font;
}

QFont systemFont(QFont::Weight weight) {
    QFont font(kSystemFamily);
    font.setWeight(weight);
    return font;
}

// Draws `text` into `rect` upright, as plain text (never markup, never mnemonics).
void drawUpright(QPainter& painter, const QRectF& rect, int flags, const QString& text) {
    if (!(rect.width() > 0) || !(rect.height() > 0)) {
        return;
    }
    painter.drawText(rect, flags, text);
}

QSizeF measured(const QFont& font, const QString& text) {
    return QFontMetricsF(font).size(Qt::TextSingleLine, text);
}

// A line from a to b clipped to `area`; false when nothing of it lies inside.
bool clipLine(QPointF& a, QPointF& b, const QRectF& area, double& t0Out) {
    double t0 = 0;
    double t1 = 1;
    const QPointF d = b - a;
    const double p[] = {-d.x(), d.x(), -d.y(), d.y()};
    const double q[] = {a.x() - area.left(), area.right() - a.x(), a.y() - area.top(),
                        area.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) {
                return false;
            }
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
    }
    if (t0 > t1) {
        return false;
    }
    const QPointF start = a + d * t0;
    b = a + d * t1;
    a = start;
    t0Out = t0;
    return true;
}

// A dashed line of `on`/`off` dash lengths with phase 0 at a, stroked with `pen`. Only the part
// over the painter's device is dashed, so the number of dashes is bounded by the canvas.
void drawDashedLine(QPainter& painter, QPointF a, QPointF b, double on, double off,
                    const QPen& pen) {
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    if (!(length > 0)) {
        return;
    }
    const QPaintDevice* device = painter.device();
    const double margin = pen.widthF() + 2;
    QRectF area(-margin, -margin, device->width() + 2 * margin, device->height() + 2 * margin);
    area = painter.transform().inverted().mapRect(area);
    QPointF ca = a;
    QPointF cb = b;
    double t0 = 0;
    if (!clipLine(ca, cb, area, t0)) {
        return;
    }
    const double period = on + off;
    const double visible = std::hypot(cb.x() - ca.x(), cb.y() - ca.y());
    painter.setPen(pen);
    if (!(on > 0) || !(period > 0) || visible / period > kMaxDashes) {
        painter.drawLine(ca, cb);
        return;
    }
    const QPointF u = d / length;
    const double startDistance = t0 * length;
    // The first dash boundary at or before the visible start.
    double position = std::floor(startDistance / period) * period;
    const double end = startDistance + visible;
    QPainterPath path;
    for (; position < end; position += period) {
        const double s0 = std::max(position, startDistance);
        const double s1 = std::min(position + on, end);
        if (s1 > s0) {
            path.moveTo(a + u * s0);
            path.lineTo(a + u * s1);
        }
    }
    painter.strokePath(path, pen);
}

} // namespace

QFont::Weight fontWeight(FontWeight weight) {
    switch (weight) {
    case FontWeight::ultraLight:
        return QFont::ExtraLight;
    case FontWeight::thin:
        return QFont::Thin;
    case FontWeight::light:
        return QFont::Light;
    case FontWeight::regular:
        return QFont::Normal;
    case FontWeight::medium:
        return QFont::Medium;
    case FontWeight::semibold:
        return QFont::DemiBold;
    case FontWeight::bold:
        return QFont::Bold;
    case FontWeight::heavy:
        return QFont::ExtraBold;
    case FontWeight::black:
        return QFont::Black;
    }
    return QFont::Normal;
}

QString measurementLabel(double length) {
    // std::snprintf formats in the C locale unless the program changed it; the renderer never
    // does, so the label has no grouping and a plain minus sign whatever the user's locale.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f px", length);
    return QString::fromLatin1(buffer);
}

double markerFontSize(const QString& label, double diameter) {
    double f = diameter * 0.55;
    if (label.size() >= 3) {
        f *= 0.7;
    } else if (label.size() == 2) {
        f *= 0.85;
    }
    return f;
}

QColor labelBackground(ColorScheme scheme) {
    QColor color = chrome::windowBackground(scheme);
    color.setAlphaF(0.85f);
    return color;
}

void drawText(QPainter& painter, const TextAnnotation& text, const Scales& k) {
    const QRectF r(text.bounds.x() * k.sx, text.bounds.y() * k.sy, text.bounds.width() * k.sx,
                   text.bounds.height() * k.sy);
    if (!sane(r.topLeft()) || !sane(r.width()) || !sane(r.height())) {
        return;
    }
    painter.save();
    if (text.rotation != 0 && std::isfinite(text.rotation)) {
        painter.translate(r.center());
        painter.rotate(text.rotation);
        painter.translate(-r.center());
    }
    QFont base = systemFont(fontWeight(text.fontWeight));
    if (text.fontFamily && QFontDatabase::hasFamily(*text.fontFamily)) {
        base = QFont(*text.fontFamily);
    }
    if (const auto font = sizedFont(base, text.fontSize * k.s)) {
        painter.setFont(*font);
        painter.setPen(text.color.color());
        const int alignment = text.alignment == TextAlignment::center     ? Qt::AlignHCenter
                              : text.alignment == TextAlignment::trailing ? Qt::AlignRight
                                                                          : Qt::AlignLeft;
        painter.setClipRect(r, Qt::IntersectClip);
        drawUpright(painter, r, alignment | Qt::AlignTop | Qt::TextWordWrap, text.text);
    }
    painter.restore();
}

void drawNumber(QPainter& painter, const NumberAnnotation& number, const Scales& k) {
    const QPointF p = k.map(number.center);
    const double diameter = number.size * k.s;
    if (!sane(p) || !sane(diameter)) {
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(number.color.color());
    painter.drawEllipse(QRectF(p.x() - diameter / 2, p.y() - diameter / 2, diameter, diameter));
    const QString label = QString::number(number.number);
    // DejaVu has no rounded design; the plain bold system font stands in for it.
    const auto font = sizedFont(systemFont(QFont::Bold), markerFontSize(label, diameter));
    if (!font) {
        return;
    }
    painter.setFont(*font);
    painter.setPen(Qt::white);
    const QSizeF t = measured(*font, label);
    drawUpright(painter,
                QRectF(p.x() - t.width() / 2, p.y() - t.height() / 2, t.width(), t.height()),
                Qt::AlignCenter, label);
}

void drawEmoji(QPainter& painter, const EmojiAnnotation& emoji, const Scales& k) {
    const QPointF p = k.map(emoji.center);
    if (!sane(p)) {
        return;
    }
    QFont base;
    base.setFamilies({kEmojiFamily, kSystemFamily});
    const auto font = sizedFont(base, emoji.size * k.s);
    if (!font) {
        return;
    }
    painter.setFont(*font);
    painter.setPen(Qt::black);
    const QSizeF t = measured(*font, emoji.emoji);
    const QRectF r(p.x() - t.width() / 2, p.y() - t.height() / 2, t.width(), t.height());
    if (emoji.rotation != 0 && std::isfinite(emoji.rotation)) {
        painter.save();
        painter.translate(p);
        painter.rotate(emoji.rotation);
        painter.translate(-p);
        drawUpright(painter, r, Qt::AlignCenter, emoji.emoji);
        painter.restore();
    } else {
        drawUpright(painter, r, Qt::AlignCenter, emoji.emoji);
    }
}

void drawMeasurement(QPainter& painter, const MeasurementAnnotation& measurement, const Scales& k) {
    const QPointF a = k.map(measurement.startPoint);
    const QPointF b = k.map(measurement.endPoint);
    if (!sane(a) || !sane(b)) {
        return;
    }
    const double s = k.s;
    const double width = measurement.strokeWidth * s;
    const QColor color = measurement.color.color();
    const QPen pen(color, sane(width) && width > 0 ? width : 0, Qt::SolidLine, Qt::FlatCap,
                   Qt::MiterJoin);
    drawDashedLine(painter, a, b, 4 * s, 3 * s, pen);

    const QPointF d = b - a;
    const double length2 = d.x() * d.x() + d.y() * d.y();
    if (length2 > 0) {
        const double length = std::sqrt(length2);
        const QPointF v = QPointF(-d.y() / length, d.x() / length) * (6 * s);
        painter.setPen(pen);
        painter.drawLine(a + v, a - v);
        painter.drawLine(b + v, b - v);
    }

    const QPointF canvasDelta = measurement.endPoint - measurement.startPoint;
    const QString label = measurementLabel(std::hypot(canvasDelta.x(), canvasDelta.y()));
    QFont base = systemFont(QFont::Medium);
    const auto font = sizedFont(base, 11 * s);
    if (!font) {
        return;
    }
    const QSizeF t = measured(*font, label);
    const QPointF m((a.x() + b.x()) / 2, (a.y() + b.y()) / 2 - 16 * s);
    const QSizeF box(t.width() + 8 * s, t.height() + 4 * s);
    const QRectF g(m.x() - box.width() / 2, m.y() - box.height() / 2, box.width(), box.height());
    QPainterPath background;
    const double radius = std::min(3 * s, std::min(g.width(), g.height()) / 2);
    background.addRoundedRect(g, radius, radius);
    painter.fillPath(background, labelBackground(framing::currentColorScheme()));
    painter.setFont(*font);
    painter.setPen(color);
    drawUpright(painter, QRectF(g.left() + 4 * s, g.top() + 2 * s, t.width(), t.height()),
                Qt::AlignLeft | Qt::AlignTop, label);
}

} // namespace lumadex::annotations
