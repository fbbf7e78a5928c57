#include "editor/backdrop/PreviewTileButton.h"

#include "platform/SymbolIcon.h"

#include <QPainter>
#include <QPainterPath>

namespace lumadex {

namespace {

QFont captionFont(const QFont& base, double points) {
    QFont font = base;
    font.setPointSizeF(points);
    return font;
}

} // namespace

PreviewTileButton::PreviewTileButton(Painter paint, const QString& caption, Look look,
                                     QWidget* parent)
    : QAbstractButton(parent), paint_(std::move(paint)), caption_(caption), look_(look) {
    setText(caption);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(look.previewWidth > 0 ? QSizePolicy::Fixed : QSizePolicy::Expanding,
                  QSizePolicy::Fixed);
}

void PreviewTileButton::setSelected(bool selected) {
    selected_ = selected;
    update();
}

QSize PreviewTileButton::sizeHint() const {
    const int captionHeight =
        caption_.isEmpty() ? 0
                           : QFontMetrics(captionFont(font(), look_.captionPoints)).height() + 4;
    return {look_.previewWidth > 0 ? look_.previewWidth : 60, look_.previewHeight + captionHeight};
}

QSize PreviewTileButton::minimumSizeHint() const {
    QSize hint = sizeHint();
    if (look_.previewWidth == 0) {
        hint.setWidth(10);
    }
    return hint;
}

QRectF PreviewTileButton::previewRect() const {
    const double w = look_.previewWidth > 0 ? look_.previewWidth : width();
    return {(width() - w) / 2, 0, w, static_cast<double>(look_.previewHeight)};
}

void PreviewTileButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF preview = previewRect().adjusted(1, 1, -1, -1);
    QPainterPath shape;
    shape.addRoundedRect(preview, 6, 6);
    painter.save();
    painter.setClipPath(shape);
    paint_(painter, preview);
    painter.restore();
    const QColor accent = palette().color(QPalette::Highlight);
    if (selected_) {
        painter.setPen(QPen(accent, 2));
        painter.drawPath(shape);
        if (look_.checkmarkWhenSelected) {
            const QPixmap check =
                symbolPixmap(QStringLiteral("checkmark"), 11, Qt::white, devicePixelRatioF());
            painter.drawPixmap(preview.center() - QPointF(5.5, 5.5), check);
        }
    } else if (look_.faintOutline) {
        QColor faint = palette().color(QPalette::WindowText);
        faint.setAlphaF(0.1f);
        painter.setPen(QPen(faint, 1));
        painter.drawPath(shape);
    }
    if (!caption_.isEmpty()) {
        painter.setFont(captionFont(font(), look_.captionPoints));
        painter.setPen(selected_ && !look_.checkmarkWhenSelected
                           ? accent
                           : palette().color(QPalette::PlaceholderText));
        const QRectF text(0, look_.previewHeight + 2, width(), height() - look_.previewHeight - 2);
        painter.drawText(text, Qt::AlignHCenter | Qt::AlignTop,
                         painter.fontMetrics().elidedText(caption_, Qt::ElideRight, width()));
    }
}

} // namespace lumadex
