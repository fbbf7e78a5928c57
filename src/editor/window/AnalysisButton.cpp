#include "editor/window/AnalysisButton.h"

#include "platform/SymbolIcon.h"

#include <QHideEvent>
#include <QPainter>

namespace lumadex {

namespace {

constexpr int spinnerSpokes = 8;
// The platform's small spinner (about 16 points) scaled to 0.6.
constexpr double spinnerRadius = 16 * 0.6 / 2;

} // namespace

AnalysisButton::AnalysisButton(const QString& symbol, QWidget* parent)
    : QAbstractButton(parent), symbol_(symbol) {
    setFixedSize(side, side);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    spinnerTimer_.setInterval(80);
    connect(&spinnerTimer_, &QTimer::timeout, this, [this] {
        spinnerStep_ = (spinnerStep_ + 1) % spinnerSpokes;
        update();
    });
}

void AnalysisButton::setBusy(bool busy) {
    if (busy == isBusy_) {
        return;
    }
    isBusy_ = busy;
    if (busy) {
        spinnerTimer_.start();
    } else {
        spinnerTimer_.stop();
    }
    update();
}

void AnalysisButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    if (!isBusy_) {
        const QPixmap symbol = symbolPixmap(symbol_, symbolPoints, color, devicePixelRatioF());
        const QRectF target((side - symbolPoints) / 2.0, (side - symbolPoints) / 2.0, symbolPoints,
                            symbolPoints);
        painter.drawPixmap(target, symbol, QRectF(symbol.rect()));
        return;
    }
    // Spokes fading behind the leading one, turned one step per tick.
    painter.translate(side / 2.0, side / 2.0);
    for (int spoke = 0; spoke < spinnerSpokes; ++spoke) {
        QColor spokeColor = color;
        const int age = (spinnerStep_ - spoke + spinnerSpokes) % spinnerSpokes;
        spokeColor.setAlphaF(float(1.0 - 0.8 * age / (spinnerSpokes - 1)));
        painter.setPen(QPen(spokeColor, 1.5, Qt::SolidLine, Qt::RoundCap));
        painter.save();
        painter.rotate(360.0 * spoke / spinnerSpokes);
        painter.drawLine(QPointF(0, -spinnerRadius / 2), QPointF(0, -spinnerRadius));
        painter.restore();
    }
}

void AnalysisButton::showEvent(QShowEvent* event) {
    // Shown again (a panel brought back): the button is live again.
    isActive_ = true;
    QAbstractButton::showEvent(event);
}

void AnalysisButton::hideEvent(QHideEvent* event) {
    // Minimising the window is no leave.
    if (!event->spontaneous()) {
        isActive_ = false;
        leaveScreen();
    }
    QAbstractButton::hideEvent(event);
}

} // namespace lumadex
