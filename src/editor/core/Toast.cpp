#include "editor/core/Toast.h"

#include "platform/SymbolIcon.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace lumadex {

namespace {

// Room around the capsule for its shadow (blur 8, 4 downwards).
constexpr int shadowMargin = 12;
constexpr int shadowBlur = 8;
constexpr int shadowOffsetY = 4;
constexpr double capsuleShadowOpacity = 0.15;
constexpr double cornerRadius = 10;
constexpr int horizontalPadding = 16;
constexpr int verticalPadding = 12;
constexpr int symbolSize = 20;
constexpr int spacing = 10;

} // namespace

QString ToastView::symbolName(ToastType type) {
    switch (type) {
    case ToastType::success:
        return QStringLiteral("checkmark.circle.fill");
    case ToastType::error:
        return QStringLiteral("xmark.circle.fill");
    case ToastType::info:
        return QStringLiteral("info.circle.fill");
    }
    return {};
}

QColor ToastView::tint(ToastType type) {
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

ToastView::ToastView(ToastData toast, QWidget* parent) : QWidget(parent), toast_(std::move(toast)) {
    setObjectName(QStringLiteral("editor.toast"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(toast_.message);
}

QSize ToastView::sizeHint() const {
    const QFontMetrics metrics(font());
    const int textWidth = metrics.horizontalAdvance(toast_.message);
    const int height = std::max(symbolSize, metrics.height()) + 2 * verticalPadding;
    return {textWidth + symbolSize + spacing + 2 * horizontalPadding + 2 * shadowMargin,
            height + 2 * shadowMargin};
}

void ToastView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body =
        QRectF(rect()).adjusted(shadowMargin, shadowMargin, -shadowMargin, -shadowMargin);
    // The capsule's shadow: rings of falling opacity over the blur radius, moved down.
    painter.setPen(Qt::NoPen);
    const int alphaPerRing = static_cast<int>(255 * capsuleShadowOpacity / shadowBlur * 2);
    for (int ring = shadowBlur; ring > 0; ring -= 2) {
        painter.setBrush(QColor(0, 0, 0, alphaPerRing));
        const QRectF spread = body.adjusted(-ring / 2.0, -ring / 2.0 + shadowOffsetY, ring / 2.0,
                                            ring / 2.0 + shadowOffsetY);
        painter.drawRoundedRect(spread, cornerRadius + ring / 2.0, cornerRadius + ring / 2.0);
    }
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawRoundedRect(body, cornerRadius, cornerRadius);

    const QRectF symbol(body.left() + horizontalPadding, body.center().y() - symbolSize / 2.0,
                        symbolSize, symbolSize);
    painter.drawPixmap(symbol.topLeft(), symbolPixmap(symbolName(toast_.type), symbolSize,
                                                      tint(toast_.type), devicePixelRatioF()));
    painter.setPen(palette().color(QPalette::Text));
    const QRectF text(symbol.right() + spacing, body.top(),
                      body.right() - horizontalPadding - symbol.right() - spacing, body.height());
    painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, toast_.message);
}

} // namespace lumadex
