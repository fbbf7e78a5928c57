#include "editor/annotation-views/NumberBadge.h"

#include "render/TextLabelPainter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace lumadex {
namespace {

// The digits are laid out at this pixel size and scaled to the exact fractional size.
constexpr double layoutPixels = 100;
constexpr double smallestShrink = 0.5;

QFont numberBadgeFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(static_cast<int>(layoutPixels));
    font.setWeight(QFont::Bold);
    return font;
}

} // namespace

double numberFontSize(double size, std::int64_t number) {
    return annotations::markerFontSize(QString::number(number), size);
}

double numberTextWidth(std::int64_t number, double fontSize) {
    const QFontMetricsF metrics(numberBadgeFont());
    return metrics.horizontalAdvance(QString::number(number)) * fontSize / layoutPixels;
}

double fittedNumberFontSize(double size, std::int64_t number) {
    const double fontSize = numberFontSize(size, number);
    const double width = numberTextWidth(number, fontSize);
    if (!(width > size) || !(width > 0)) {
        return fontSize;
    }
    return fontSize * std::max(smallestShrink, size / width);
}

void paintNumberBadge(QPainter& painter, QPointF center, double size, const QColor& color,
                      std::int64_t number, double fontSize) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(center, size / 2, size / 2);
    if (std::isfinite(fontSize) && fontSize > 0) {
        const QFont font = numberBadgeFont();
        const QFontMetricsF metrics(font);
        const QString digits = QString::number(number);
        const double scale = fontSize / layoutPixels;
        painter.translate(center);
        painter.scale(scale, scale);
        painter.setFont(font);
        painter.setPen(Qt::white);
        const double width = metrics.horizontalAdvance(digits);
        const double height = metrics.height();
        painter.drawText(QRectF(-width / 2 - 1, -height / 2, width + 2, height),
                         Qt::AlignCenter | Qt::TextSingleLine, digits);
    }
    painter.restore();
}

} // namespace lumadex
