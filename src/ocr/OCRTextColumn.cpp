#include "ocr/OCRTextColumn.h"

#include "ocr/OCRFonts.h"
#include "ocr/OCRPanelParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace lumadex {

OCRTextColumn::OCRTextColumn(const QString& title, const QString& accessibilityIdentifier,
                             QWidget* parent)
    : QWidget(parent) {
    setObjectName(accessibilityIdentifier);
    setAccessibleName(title);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* titleBar = new QHBoxLayout;
    titleBar->setContentsMargins(16, 10, 16, 10);
    auto* heading = new QLabel(title, this);
    heading->setTextFormat(Qt::PlainText);
    heading->setFont(scaledFont(font(), 0.85, QFont::DemiBold));
    heading->setForegroundRole(QPalette::PlaceholderText);
    titleBar->addWidget(heading);
    titleBar->addStretch();
    spinner_ = smallSpinner(this);
    spinner_->hide();
    titleBar->addWidget(spinner_);
    column->addLayout(titleBar);
    column->addWidget(horizontalDivider(this));

    body_ = new QLabel;
    body_->setTextFormat(Qt::PlainText);
    body_->setWordWrap(true);
    body_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    body_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    body_->setContentsMargins(16, 16, 16, 16);
    column->addWidget(verticalScrolling(body_, this), 1);
}

void OCRTextColumn::setText(const QString& text) {
    body_->setText(text);
}

void OCRTextColumn::setLoading(bool loading) {
    spinner_->setVisible(loading);
}

QString OCRTextColumn::text() const {
    return body_->text();
}

bool OCRTextColumn::isLoading() const {
    return !spinner_->isHidden();
}

} // namespace lumadex
