#include "editor/backdrop/ColorSwatchButton.h"

#include "editor/backdrop/SwatchRules.h"
#include "platform/SymbolIcon.h"

#include <QPainter>
#include <QPainterPath>

namespace lumadex {

ColorSwatchButton::ColorSwatchButton(const CodableColor& color, Style style, QWidget* parent)
    : QAbstractButton(parent), color_(color), style_(style) {
    setFixedSize(32, 32);
    setCursor(Qt::PointingHandCursor);
}

void ColorSwatchButton::setSelected(bool selected) {
    selected_ = selected;
    update();
}

QColor ColorSwatchButton::checkmarkColor() const {
    return isLightColor(color_) ? QColor(Qt::black) : QColor(Qt::white);
}

void ColorSwatchButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath shape;
    shape.addRoundedRect(area, 6, 6);
    if (style_ == Style::pattern) {
        painter.save();
        painter.setClipPath(shape);
        paintCheckerboard(painter, area);
        painter.restore();
    }
    painter.fillPath(shape, color_.color());
    const QColor accent = palette().color(QPalette::Highlight);
    QColor faint = palette().color(QPalette::WindowText);
    faint.setAlphaF(0.2f);
    painter.setPen(selected_ ? QPen(accent, 2) : QPen(faint, 1));
    painter.drawPath(shape);
    if (style_ == Style::solid && hovered_ && !selected_) {
        QColor ring = accent;
        ring.setAlphaF(0.5f);
        painter.setPen(QPen(ring, 1));
        painter.drawPath(shape);
    }
    if (selected_) {
        const QPixmap check =
            symbolPixmap(QStringLiteral("checkmark"), 12, checkmarkColor(), devicePixelRatioF());
        painter.drawPixmap(QPointF((width() - 12) / 2.0, (height() - 12) / 2.0), check);
    }
}

void ColorSwatchButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void ColorSwatchButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace lumadex
