#include "editor/canvas/CropPillView.h"

#include <QFontMetricsF>
#include <QPainter>

namespace lumadex {

namespace {

constexpr double kSymbolGap = 4;

} // namespace

CropPillView::CropPillView(Style style, QGraphicsItem* parent)
    : QGraphicsItem(parent), style_(std::move(style)) {
    setAcceptedMouseButtons(Qt::NoButton);
}

void CropPillView::setItems(const QStringList& texts, const QPixmap& leadingSymbol) {
    prepareGeometryChange();
    texts_ = texts;
    symbol_ = leadingSymbol;
    update();
}

QSizeF CropPillView::contentSize() const {
    const QFontMetricsF metrics(style_.font);
    double width = 0;
    for (const QString& text : texts_) {
        width += metrics.horizontalAdvance(text);
    }
    width += style_.spacing * std::max<qsizetype>(0, texts_.size() - 1);
    if (!symbol_.isNull()) {
        width += metrics.height() + kSymbolGap;
    }
    return {width, metrics.height()};
}

QRectF CropPillView::boundingRect() const {
    const QSizeF content = contentSize();
    const double w = content.width() + 2 * style_.insetX;
    const double h = content.height() + 2 * style_.insetY;
    return {-w / 2, -h / 2, w, h};
}

void CropPillView::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF bounds = boundingRect();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(255, 255, 255, qRound(style_.borderOpacity * 255)), 1));
    painter->setBrush(QColor(0, 0, 0, qRound(style_.backgroundOpacity * 255)));
    painter->drawRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), style_.cornerRadius,
                             style_.cornerRadius);

    const QFontMetricsF metrics(style_.font);
    painter->setFont(style_.font);
    painter->setPen(QColor(255, 255, 255, qRound(style_.textOpacity * 255)));
    double x = bounds.left() + style_.insetX;
    const double top = bounds.top() + style_.insetY;
    if (!symbol_.isNull()) {
        const double side = metrics.height();
        painter->drawPixmap(QRectF(x, top, side, side), symbol_, symbol_.rect());
        x += side + kSymbolGap;
    }
    for (const QString& text : texts_) {
        painter->drawText(QPointF(x, top + metrics.ascent()), text);
        x += metrics.horizontalAdvance(text) + style_.spacing;
    }
}

} // namespace lumadex
