#include "editor/core/Toast.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace lumadex {

namespace {

constexpr int shadowMargin = 8;
constexpr int padding = 14;
constexpr int symbolSize = 18;
constexpr int spacing = 8;

QColor symbolColor(ToastType type) {
    switch (type) {
    case ToastType::success:
        return QColor(52, 199, 89);
    case ToastType::error:
        return QColor(255, 59, 48);
    case ToastType::info:
        return QColor(0, 122, 255);
    }
    return Qt::gray;
}

} // namespace

ToastView::ToastView(ToastData toast, QWidget* parent) : QWidget(parent), toast_(std::move(toast)) {
    setObjectName(QStringLiteral("toastView"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(toast_.message);
}

QSize ToastView::sizeHint() const {
    const QFontMetrics metrics(font());
    const int textWidth = metrics.horizontalAdvance(toast_.message);
    const int height = std::max(symbolSize, metrics.height()) + 2 * padding;
    return {textWidth + symbolSize + spacing + 2 * padding + 2 * shadowMargin,
            height + 2 * shadowMargin};
}

void ToastView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body =
        QRectF(rect()).adjusted(shadowMargin, shadowMargin, -shadowMargin, -shadowMargin);
    for (int i = shadowMargin; i > 0; --i) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 6));
        painter.drawRoundedRect(body.adjusted(-i, -i + 2, i, i + 2), 12 + i, 12 + i);
    }
    painter.setBrush(QColor(40, 40, 40, 235));
    painter.drawRoundedRect(body, 12, 12);

    const QRectF symbol(body.left() + padding, body.center().y() - symbolSize / 2.0, symbolSize,
                        symbolSize);
    painter.setBrush(symbolColor(toast_.type));
    painter.drawEllipse(symbol);
    painter.setPen(QPen(Qt::white, 2));
    const QPointF c = symbol.center();
    switch (toast_.type) {
    case ToastType::success:
        painter.drawPolyline(QPolygonF{c + QPointF(-4, 0), c + QPointF(-1, 3), c + QPointF(4, -3)});
        break;
    case ToastType::error:
        painter.drawLine(c + QPointF(-3.5, -3.5), c + QPointF(3.5, 3.5));
        painter.drawLine(c + QPointF(-3.5, 3.5), c + QPointF(3.5, -3.5));
        break;
    case ToastType::info:
        painter.drawLine(c + QPointF(0, -1), c + QPointF(0, 4));
        painter.drawPoint(c + QPointF(0, -4));
        break;
    }
    painter.setPen(Qt::white);
    const QRectF text(symbol.right() + spacing, body.top(), body.right() - symbol.right() - spacing,
                      body.height());
    painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, toast_.message);
}

} // namespace lumadex
