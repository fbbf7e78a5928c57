#include "editor/annotation-toolbar/PaintedButton.h"

#include "editor/annotation-toolbar/Faded.h"
#include "editor/annotation-toolbar/ToolbarButton.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>

namespace lumadex {

PaintedButton::PaintedButton(QSize size, Paint paint, QWidget* parent)
    : QAbstractButton(parent), paint_(std::move(paint)) {
    setFixedSize(size);
    setFocusPolicy(Qt::NoFocus);
}

void PaintedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paint_(painter, QRectF(rect()));
}

PaintedButton* quickColorSwatch(const QColor& color, QWidget* parent) {
    return new PaintedButton(
        QSize(28, 28),
        [color](QPainter& painter, const QRectF& bounds) {
            painter.setBrush(color);
            painter.setPen(QPen(faded(primaryColor(), 0.2), 1));
            painter.drawEllipse(bounds.adjusted(0.5, 0.5, -0.5, -0.5));
        },
        parent);
}

PaintedButton* customColorPreview(std::function<QColor()> fill, QWidget* parent) {
    return new PaintedButton(
        QSize(44, 24),
        [fill = std::move(fill)](QPainter& painter, const QRectF& bounds) {
            paintFramedRect(painter, bounds,
                            {.foreground = {},
                             .fill = fill(),
                             .outline = faded(primaryColor(), 0.3),
                             .cornerRadius = 4});
        },
        parent);
}

QLabel* popoverCaption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPointSizeF(10);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1").arg(secondaryColor().name()));
    return label;
}

QFrame* popoverDivider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

} // namespace lumadex
