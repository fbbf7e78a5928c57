#include "recording/IndicatorButton.h"

#include "platform/SymbolIcon.h"

#include <QPainter>

namespace lumadex {

namespace {

constexpr double symbolPoints = 11;
constexpr double hoveredPlate = 0.2;
constexpr double restingPlate = 0.08;

} // namespace

IndicatorButton::IndicatorButton(const QString& icon, const QColor& color, QWidget* parent)
    : QAbstractButton(parent), icon_(icon), color_(color) {
    setFixedSize(diameter, diameter);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    setAttribute(Qt::WA_Hover);
}

void IndicatorButton::setIcon(const QString& icon) {
    icon_ = icon;
    update();
}

void IndicatorButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QColor plate(Qt::white);
    plate.setAlphaF(float(isHovered_ ? hoveredPlate : restingPlate));
    painter.setBrush(plate);
    painter.drawEllipse(rect());
    const QPixmap symbol = symbolPixmap(icon_, symbolPoints, color_, devicePixelRatioF());
    const QSizeF size = QSizeF(symbol.size()) / symbol.devicePixelRatio();
    painter.drawPixmap(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2),
                       symbol);
}

void IndicatorButton::enterEvent(QEnterEvent* event) {
    isHovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void IndicatorButton::leaveEvent(QEvent* event) {
    isHovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace lumadex
