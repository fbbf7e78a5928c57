#include "editor/annotation-toolbar/ToolbarButton.h"

#include "editor/annotation-editing/NamedColors.h"
#include "editor/annotation-toolbar/Faded.h"
#include "editor/annotation-toolbar/HandleDisc.h"
#include "platform/SymbolIcon.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace lumadex {

QColor primaryColor() {
    return QGuiApplication::palette().color(QPalette::WindowText);
}

QColor secondaryColor() {
    return QGuiApplication::palette().color(QPalette::PlaceholderText);
}

QColor orangeColor() {
    return namedColors::orange.color();
}

ToolbarButtonLook ToolbarButtonLook::selected(double outlineWidth, double cornerRadius) {
    const QColor accent = accentColor();
    return {accent, faded(accent, 0.2), accent, outlineWidth, cornerRadius};
}

ToolbarButtonLook ToolbarButtonLook::plain() {
    return {.foreground = primaryColor()};
}

ToolbarButton::ToolbarButton(QString symbol, double symbolPoints, QSizeF iconFrame, int minimumSide,
                             QWidget* parent)
    : QAbstractButton(parent), symbol_(std::move(symbol)), symbolPoints_(symbolPoints),
      iconFrameSize_(iconFrame), minimumSide_(minimumSide), look_(ToolbarButtonLook::plain()) {
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ToolbarButton::setSymbol(const QString& symbol) {
    symbol_ = symbol;
    update();
}

void ToolbarButton::setLook(const ToolbarButtonLook& look) {
    look_ = look;
    update();
}

QSize ToolbarButton::sizeHint() const {
    const int width = std::max(minimumSide_, static_cast<int>(std::ceil(iconFrameSize_.width())));
    const int height = std::max(minimumSide_, static_cast<int>(std::ceil(iconFrameSize_.height())));
    return {width, height};
}

QRectF ToolbarButton::iconFrame() const {
    QRectF frame(QPointF(), iconFrameSize_);
    frame.moveCenter(QRectF(rect()).center());
    return frame;
}

void ToolbarButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = iconFrame();
    paintFramedRect(painter, frame, look_);
    paintLabel(painter, frame);
}

void ToolbarButton::paintLabel(QPainter& painter, const QRectF& frame) {
    paintSymbol(painter, symbol_, symbolPoints_, look_.foreground, frame);
}

void paintFramedRect(QPainter& painter, const QRectF& rect, const ToolbarButtonLook& look) {
    const double inset = look.outlineWidth / 2;
    QPainterPath path;
    path.addRoundedRect(rect.adjusted(inset, inset, -inset, -inset), look.cornerRadius,
                        look.cornerRadius);
    painter.fillPath(path, look.fill);
    if (look.outline.alpha() > 0) {
        painter.strokePath(path, QPen(look.outline, look.outlineWidth));
    }
}

void paintSymbol(QPainter& painter, const QString& name, double points, const QColor& color,
                 const QRectF& rect) {
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QPixmap pixmap = symbolPixmap(name, points, color, ratio);
    if (pixmap.isNull()) {
        return;
    }
    QRectF target(0, 0, points, points);
    target.moveCenter(rect.center());
    painter.drawPixmap(target, pixmap, QRectF(pixmap.rect()));
}

QFrame* toolbarDivider(int height, QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedHeight(height);
    return line;
}

} // namespace lumadex
