#include "render/WindowChromePainters.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace lumadex::chrome {

namespace {

QColor rgb(double r, double g, double b, double a = 1) {
    return QColor::fromRgbF(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b),
                            static_cast<float>(a));
}

QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

QRectF windowRect(const QRectF& r, double title) {
    return {r.left(), r.top() - title, r.width(), r.height() + title};
}

QRectF bandRect(const QRectF& r, double title) {
    return {r.left(), r.top() - title, r.width(), title};
}

// Fills the window's rounded rectangle and strokes its outline.
void drawWindow(QPainter& painter, const QRectF& window, double radius, const QColor& fill,
                const QColor& outline, double lineWidth) {
    const double rr = fittedRadius(radius, window);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(window, rr, rr);
    painter.setPen(QPen(outline, lineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(window, rr, rr);
}

void fillVerticalGradient(QPainter& painter, const QRectF& band, const QColor& top,
                          const QColor& bottom) {
    QLinearGradient gradient(band.left(), band.top(), band.left(), band.bottom());
    // Component interpolation: red, green, blue and alpha mixed on their own, unpremultiplied.
    gradient.setInterpolationMode(QGradient::ComponentInterpolation);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.save();
    painter.setClipRect(band, Qt::IntersectClip);
    painter.fillRect(band, gradient);
    painter.restore();
}

} // namespace

const SystemColors& systemColors(ColorScheme scheme) {
    static const SystemColors light{
        .windowBackground = QColor(236, 236, 236),
        .controlBackground = QColor(255, 255, 255),
        .textBackground = QColor(238, 238, 240),
        .separator = QColor(0, 0, 0, 26),
        .primaryLabel = QColor(0, 0, 0, 217),
        .secondaryLabel = QColor(0, 0, 0, 128),
        .accent = QColor(0, 122, 255),
        .red = QColor(255, 59, 48),
        .yellow = QColor(255, 204, 0),
        .green = QColor(40, 205, 65),
    };
    static const SystemColors dark{
        .windowBackground = QColor(50, 50, 50),
        .controlBackground = QColor(30, 30, 30),
        .textBackground = QColor(40, 40, 40),
        .separator = QColor(255, 255, 255, 26),
        .primaryLabel = QColor(255, 255, 255, 217),
        .secondaryLabel = QColor(255, 255, 255, 140),
        .accent = QColor(10, 132, 255),
        .red = QColor(255, 69, 58),
        .yellow = QColor(255, 214, 10),
        .green = QColor(50, 215, 75),
    };
    return scheme == ColorScheme::dark ? dark : light;
}

QColor windowBackground(ColorScheme scheme) {
    return systemColors(scheme).windowBackground;
}

QColor controlBackground(ColorScheme scheme) {
    return systemColors(scheme).controlBackground;
}

QColor separator(ColorScheme scheme) {
    return systemColors(scheme).separator;
}

double fittedRadius(double radius, const QRectF& rect) {
    const double limit = std::min(std::abs(rect.width()), std::abs(rect.height())) / 2;
    if (!(radius > 0)) {
        return 0;
    }
    return std::min(radius, limit);
}

void drawTrafficLights(QPainter& painter, const QRectF& band) {
    const QColor colors[] = {rgb(1.0, 0.38, 0.35), rgb(1.0, 0.78, 0.25), rgb(0.35, 0.78, 0.35)};
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        painter.setBrush(colors[i]);
        painter.drawEllipse(QRectF(band.left() + 12 + 20 * i, band.center().y() - 6, 12, 12));
    }
    painter.restore();
}

void drawMacOSChrome(QPainter& painter, const QRectF& r, ColorScheme scheme) {
    constexpr double title = 28;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor background = windowBackground(scheme);
    drawWindow(painter, windowRect(r, title), 10, background, rgb(0, 0, 0, 0.15), 0.5);
    const QRectF band = bandRect(r, title);
    fillVerticalGradient(painter, band, background, withAlpha(background, 0.95));
    drawTrafficLights(painter, band);
    painter.restore();
}

void drawSafariChrome(QPainter& painter, const QRectF& r, ColorScheme scheme) {
    constexpr double title = 44;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    drawWindow(painter, windowRect(r, title), 10, windowBackground(scheme), rgb(0, 0, 0, 0.15),
               0.5);
    const QRectF band = bandRect(r, title);
    painter.fillRect(band, controlBackground(scheme));
    painter.setPen(QPen(separator(scheme), 1));
    painter.drawLine(QPointF(band.left(), band.bottom()), QPointF(band.right(), band.bottom()));
    drawTrafficLights(painter, band);
    const double fieldWidth = std::min(300.0, band.width() / 2);
    const QRectF field(band.center().x() - fieldWidth / 2, band.center().y() - 12, fieldWidth, 24);
    painter.setPen(Qt::NoPen);
    painter.setBrush(rgb(0.92, 0.92, 0.92));
    const double radius = fittedRadius(6, field);
    painter.drawRoundedRect(field, radius, radius);
    painter.restore();
}

void drawArcChrome(QPainter& painter, const QRectF& r, ColorScheme scheme) {
    constexpr double title = 40;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    drawWindow(painter, windowRect(r, title), 12, windowBackground(scheme), rgb(0, 0, 0, 0.15),
               0.5);
    const QRectF band = bandRect(r, title);
    fillVerticalGradient(painter, band, rgb(0.95, 0.95, 0.97), rgb(0.92, 0.92, 0.94));
    drawTrafficLights(painter, band);
    painter.restore();
}

void drawWindowsChrome(QPainter& painter, const QRectF& r) {
    constexpr double title = 32;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    drawWindow(painter, windowRect(r, title), 8, Qt::white, rgb(0, 0, 0, 0.1), 1);
    const QRectF band = bandRect(r, title);
    painter.fillRect(band, rgb(0.96, 0.96, 0.96));
    for (const double offset : {138.0, 92.0, 46.0}) {
        painter.fillRect(QRectF(band.right() - offset, band.top(), 46, 32), rgb(0.95, 0.95, 0.95));
    }
    painter.restore();
}

bool drawChrome(QPainter& painter, FrameStyle style, const QRectF& r, ColorScheme scheme) {
    switch (style) {
    case FrameStyle::macOS:
        drawMacOSChrome(painter, r, scheme);
        return true;
    case FrameStyle::safari:
        drawSafariChrome(painter, r, scheme);
        return true;
    case FrameStyle::arc:
        drawArcChrome(painter, r, scheme);
        return true;
    case FrameStyle::windows:
        drawWindowsChrome(painter, r);
        return true;
    case FrameStyle::none:
    case FrameStyle::stack:
    case FrameStyle::stack2:
        return false;
    }
    return false;
}

} // namespace lumadex::chrome
