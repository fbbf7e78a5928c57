#include "editor/backdrop/DisclosureHeader.h"

#include "platform/SymbolIcon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace lumadex {

DisclosureHeader::DisclosureHeader(const QString& symbol, const QString& title, QWidget* parent)
    : QPushButton(parent), symbol_(symbol) {
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    // The labels take no mouse input, so a press anywhere on the header reaches the button.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 4, 4);
    symbolLabel_ = new QLabel;
    symbolLabel_->setFixedSize(16, 16);
    row->addWidget(symbolLabel_);
    auto* titleLabel = new QLabel(title);
    titleLabel->setTextFormat(Qt::PlainText);
    row->addWidget(titleLabel);
    row->addStretch(1);
    chevronLabel_ = new QLabel;
    row->addWidget(chevronLabel_);
    setMinimumHeight(row->sizeHint().height());
    setOpen(false);
}

void DisclosureHeader::setOpen(bool open) {
    open_ = open;
    chevron_ = open ? QStringLiteral("chevron.up") : QStringLiteral("chevron.down");
    drawSymbols();
}

void DisclosureHeader::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        drawSymbols();
    }
}

void DisclosureHeader::drawSymbols() {
    const QColor color = palette().color(QPalette::WindowText);
    symbolLabel_->setPixmap(symbolPixmap(symbol_, 16, color, devicePixelRatioF()));
    chevronLabel_->setPixmap(symbolPixmap(chevron_, 10, color, devicePixelRatioF()));
}

} // namespace lumadex
