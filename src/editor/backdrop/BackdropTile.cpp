#include "editor/backdrop/BackdropTile.h"

#include "platform/SymbolIcon.h"

#include <QPainter>
#include <QPainterPath>

namespace lumadex {

BackdropTile::BackdropTile(const QString& symbol, const QString& caption, QWidget* parent)
    : QAbstractButton(parent), symbol_(symbol), caption_(caption) {
    setText(caption);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    hoverAnimation_.setDuration(150);
    hoverAnimation_.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&hoverAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        hoverLevel_ = v.toDouble();
        update();
    });
}

void BackdropTile::setSelected(bool selected) {
    selected_ = selected;
    update();
}

void BackdropTile::setCaptionShown(bool shown) {
    captionShown_ = shown;
    setToolTip(shown ? QString() : caption_);
    updateGeometry();
    update();
}

void BackdropTile::setVerticalInset(int inset) {
    verticalInset_ = inset;
    updateGeometry();
}

QSize BackdropTile::sizeHint() const {
    const int content = captionShown_ ? 34 : 16;
    return {40, content + 2 * verticalInset_};
}

QColor BackdropTile::backgroundColor() const {
    if (selected_) {
        QColor accent = palette().color(QPalette::Highlight);
        accent.setAlphaF(0.2f);
        return accent;
    }
    QColor primary = palette().color(QPalette::WindowText);
    primary.setAlphaF(static_cast<float>(0.08 * hoverLevel_));
    return primary;
}

QColor BackdropTile::foregroundColor() const {
    if (selected_) {
        return palette().color(QPalette::Highlight);
    }
    return palette().color(QPalette::PlaceholderText);
}

void BackdropTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter.fillPath(shape, backgroundColor());
    if (outlined_ && selected_) {
        QColor outline = palette().color(QPalette::Highlight);
        outline.setAlphaF(0.9f);
        painter.setPen(QPen(outline, 1));
        painter.drawPath(shape);
    }
    const QColor content = foregroundColor();
    const double symbolPoints = captionShown_ ? 14 : 16;
    QFont captionFont = font();
    captionFont.setPointSizeF(9);
    captionFont.setWeight(selected_ ? QFont::Medium : QFont::Normal);
    const double captionHeight = captionShown_ ? QFontMetricsF(captionFont).height() + 2 : 0;
    const double top = (height() - symbolPoints - captionHeight) / 2;
    const QPixmap symbol = symbolPixmap(symbol_, symbolPoints, content, devicePixelRatioF());
    painter.drawPixmap(QPointF((width() - symbolPoints) / 2, top), symbol);
    if (captionShown_) {
        painter.setFont(captionFont);
        painter.setPen(content);
        painter.drawText(QRectF(0, top + symbolPoints + 2, width(), captionHeight),
                         Qt::AlignHCenter | Qt::AlignTop, caption_);
    }
}

void BackdropTile::animateHover(bool hovered) {
    hovered_ = hovered;
    hoverAnimation_.stop();
    hoverAnimation_.setStartValue(hoverLevel_);
    hoverAnimation_.setEndValue(hovered ? 1.0 : 0.0);
    hoverAnimation_.start();
}

void BackdropTile::enterEvent(QEnterEvent* event) {
    animateHover(true);
    QAbstractButton::enterEvent(event);
}

void BackdropTile::leaveEvent(QEvent* event) {
    animateHover(false);
    QAbstractButton::leaveEvent(event);
}

} // namespace lumadex
