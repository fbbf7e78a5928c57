#include "editor/colors/MagnifierView.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

namespace lumadex {

namespace {

QFont labelFont(bool monospaced) {
    QFont font = QGuiApplication::font();
    if (monospaced) {
        font.setFamily(QStringLiteral("DejaVu Sans Mono"));
        font.setStyleHint(QFont::Monospace);
    }
    font.setPixelSize(11);
    font.setWeight(QFont::Medium);
    return font;
}

} // namespace

QColor MagnifierView::ringColor() const {
    if (!centerColor) {
        QColor grey(Qt::gray);
        grey.setAlphaF(0.5f);
        return grey;
    }
    return centerColor->color();
}

QColor MagnifierView::contrastColor() const {
    if (!centerColor) {
        return QColor(Qt::gray);
    }
    const double luminance =
        0.299 * centerColor->red() + 0.587 * centerColor->green() + 0.114 * centerColor->blue();
    return luminance > 0.5 ? QColor(0, 0, 0, 204) : QColor(255, 255, 255, 230);
}

QString MagnifierView::labelText() const {
    if (centerColor) {
        return centerColor->formattedString(colorFormat);
    }
    return QCoreApplication::translate("MagnifierView", "No color");
}

void MagnifierView::paint(QPainter& painter, const QRectF& frame) const {
    const QPalette palette = QGuiApplication::palette();
    const QFont font = labelFont(centerColor.has_value());
    const QString text = labelText();
    const QFontMetricsF metrics(font);
    const QSizeF label(metrics.horizontalAdvance(text) + 16, metrics.height() + 8);
    const double stackHeight = diameter + 4 + label.height();
    const QPointF centre(frame.center().x(), frame.center().y() - stackHeight / 2 + diameter / 2);
    const QRectF loupe(centre.x() - diameter / 2, centre.y() - diameter / 2, diameter, diameter);
    const QRectF labelRect(frame.center().x() - label.width() / 2, loupe.bottom() + 4,
                           label.width(), label.height());

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // One soft shadow under the whole stack.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawEllipse(loupe.translated(0, 2).adjusted(-1, -1, 1, 1));
    if (centerColor) { // the "No color" label lies flat
        painter.drawRoundedRect(labelRect.translated(0, 1), 4, 4);
    }

    // The disc, so a missing or clipped crop still shows a background.
    painter.setBrush(palette.color(QPalette::Base));
    painter.drawEllipse(loupe);
    if (image && !image->isNull()) {
        QPainterPath circle;
        circle.addEllipse(loupe);
        painter.save();
        painter.setClipPath(circle, Qt::IntersectClip);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(loupe, *image, QRectF(image->rect()));
        painter.restore();
    }

    // Crosshair arms stop gap + half the centre square from the centre.
    const QColor contrast = contrastColor();
    const double reach = crosshairGap + centerPixelSize / 2;
    QPen arm(contrast, crosshairWidth, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(arm);
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(loupe.left(), centre.y()), QPointF(centre.x() - reach, centre.y()));
    painter.drawLine(QPointF(centre.x() + reach, centre.y()), QPointF(loupe.right(), centre.y()));
    painter.drawLine(QPointF(centre.x(), loupe.top()), QPointF(centre.x(), centre.y() - reach));
    painter.drawLine(QPointF(centre.x(), centre.y() + reach), QPointF(centre.x(), loupe.bottom()));
    painter.setPen(QPen(contrast, 1.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawRect(QRectF(centre.x() - centerPixelSize / 2, centre.y() - centerPixelSize / 2,
                            centerPixelSize, centerPixelSize));

    painter.setPen(QPen(ringColor(), borderWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawEllipse(loupe);

    // The label: the colour's text in a monospaced face, or "No color" in the secondary colour.
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette.color(QPalette::Base));
    painter.drawRoundedRect(labelRect, 4, 4);
    painter.setFont(font);
    painter.setPen(centerColor ? palette.color(QPalette::Text)
                               : palette.color(QPalette::PlaceholderText));
    painter.drawText(labelRect, Qt::AlignCenter, text);
    painter.restore();
}

} // namespace lumadex
