#include "editor/window/BottomToolbarButton.h"

#include "platform/SymbolIcon.h"

#include <QPainter>

namespace lumadex {

BottomToolbarButton::BottomToolbarButton(const QString& icon, bool isActive,
                                         const QString& accessibilityIdentifier,
                                         std::function<void()> action, const QString& tooltip,
                                         QWidget* parent)
    : QAbstractButton(parent), icon_(icon), isActive_(isActive) {
    setObjectName(accessibilityIdentifier);
    setAccessibleName(tooltip);
    setToolTip(tooltip);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action) {
            action();
        }
    });
}

void BottomToolbarButton::setActive(bool value) {
    if (isActive_ != value) {
        isActive_ = value;
        update();
    }
}

QSize BottomToolbarButton::sizeHint() const {
    const int side = symbolPoints + 2 * padding;
    return {side, side};
}

void BottomToolbarButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = palette().color(QPalette::Highlight);
    const QRectF square = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (isActive_) {
        QColor fill = accent;
        fill.setAlphaF(0.15f);
        QColor outline = accent;
        outline.setAlphaF(0.5f);
        painter.setPen(QPen(outline, 1));
        painter.setBrush(fill);
        painter.drawRoundedRect(square, cornerRadius, cornerRadius);
    }
    QColor tint = isActive_ ? accent : palette().color(QPalette::WindowText);
    if (!isEnabled()) {
        tint = palette().color(QPalette::Disabled, QPalette::WindowText);
    }
    const QPixmap symbol = symbolPixmap(icon_, symbolPoints, tint, devicePixelRatioF());
    const QRectF target((width() - symbolPoints) / 2.0, (height() - symbolPoints) / 2.0,
                        symbolPoints, symbolPoints);
    painter.drawPixmap(target, symbol, QRectF(symbol.rect()));
}

} // namespace lumadex
