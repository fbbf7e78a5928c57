#include "editor/backdrop/AspectRatioButton.h"

#include "editor/backdrop/AspectRatioRules.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

namespace lumadex {
namespace {

constexpr int kInset = 8;
constexpr QSizeF kPreviewFrame{40, 30};
constexpr int kSpacing = 4;

QFont captionFont(const QFont& base) {
    QFont font = base;
    font.setPointSizeF(9);
    return font;
}

} // namespace

AspectRatioButton::AspectRatioButton(AspectRatio ratio, QWidget* parent)
    : QAbstractButton(parent), ratio_(std::move(ratio)) {
    setText(QCoreApplication::translate("AspectRatio", ratio_.name.toUtf8().constData()));
    setCursor(Qt::PointingHandCursor);
}

void AspectRatioButton::setSelected(bool selected) {
    if (selected != selected_) {
        selected_ = selected;
        update();
    }
}

QRectF AspectRatioButton::previewFrame() const {
    return QRectF(QPointF((width() - kPreviewFrame.width()) / 2, kInset), kPreviewFrame);
}

QSize AspectRatioButton::sizeHint() const {
    const QFontMetrics metrics(captionFont(font()));
    const int width =
        std::max(static_cast<int>(kPreviewFrame.width()), metrics.horizontalAdvance(text()));
    return QSize(width + 2 * kInset, static_cast<int>(kPreviewFrame.height()) + kSpacing +
                                         metrics.height() + 2 * kInset);
}

void AspectRatioButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = palette().color(QPalette::Highlight);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    QColor background = selected_ ? accent : palette().color(QPalette::PlaceholderText);
    background.setAlphaF(selected_ ? 0.15f : 0.1f);
    painter.fillPath(tile, background);
    if (selected_) {
        painter.setPen(QPen(accent, 2));
        painter.drawPath(tile);
    }

    const QRectF frame = previewFrame();
    const QSizeF shape = aspectratio::previewShapeSize(ratio_.ratio, frame.size());
    QRectF shapeRect(QPointF(), shape);
    shapeRect.moveCenter(frame.center());
    QColor fill = accent;
    fill.setAlphaF(0.3f);
    painter.setPen(QPen(accent, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(shapeRect, 2, 2);

    painter.setFont(captionFont(font()));
    painter.setPen(palette().color(QPalette::WindowText));
    const QRectF caption(0, frame.bottom() + kSpacing, width(),
                         height() - frame.bottom() - kSpacing);
    painter.drawText(caption, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(text(), Qt::ElideRight, width() - 4));
}

} // namespace lumadex
