#include "ocr/OCRResultRow.h"

#include "ocr/ConfidenceBadge.h"
#include "ocr/OCRFonts.h"
#include "platform/SymbolIcon.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumadex {

OCRResultRow::OCRResultRow(OCRResultWithConfidence result, int index, bool isSelected,
                           std::function<void()> onCopy, std::function<void()> onSelect,
                           QWidget* parent)
    : QWidget(parent), result_(std::move(result)), index_(index), isSelected_(isSelected),
      onCopy_(std::move(onCopy)), onSelect_(std::move(onSelect)) {
    setObjectName(QStringLiteral("ocr.resultRow"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(6);

    auto* firstLine = new QHBoxLayout;
    positionLabel_ = new QLabel(this);
    positionLabel_->setFont(scaledFont(font(), 0.75, QFont::Medium));
    positionLabel_->setForegroundRole(QPalette::PlaceholderText);
    firstLine->addWidget(positionLabel_);
    if (result_.isCodeBlock) {
        codeTag_ = new QLabel(tr("Code"), this);
        codeTag_->setFont(scaledFont(font(), 0.75));
        codeTag_->setStyleSheet(QStringLiteral("QLabel { color: rgb(255, 149, 0); background: "
                                               "rgba(255, 149, 0, 38); border-radius: 4px; "
                                               "padding: 2px 6px; }"));
        firstLine->addWidget(codeTag_);
    }
    firstLine->addStretch();
    badge_ = new ConfidenceBadge(static_cast<float>(result_.confidence), this);
    firstLine->addWidget(badge_);
    column->addLayout(firstLine);

    textLabel_ = new QLabel(this);
    textLabel_->setTextFormat(Qt::PlainText);
    textLabel_->setText(result_.text);
    textLabel_->setWordWrap(true);
    textLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    textLabel_->setFont(result_.isCodeBlock
                            ? scaledFont(QFontDatabase::systemFont(QFontDatabase::FixedFont), 0.85)
                            : scaledFont(font(), 0.85));
    // The selectable text takes its own presses: a click on it selects the row too.
    textLabel_->installEventFilter(this);
    column->addWidget(textLabel_);

    copyRow_ = new QWidget(this);
    auto* copyLine = new QHBoxLayout(copyRow_);
    copyLine->setContentsMargins(0, 0, 0, 0);
    copyLine->addStretch();
    copyButton_ = new QToolButton(copyRow_);
    copyButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    copyButton_->setFont(scaledFont(font(), 0.85));
    connect(copyButton_, &QToolButton::clicked, this, &OCRResultRow::copy);
    copyLine->addWidget(copyButton_);
    column->addWidget(copyRow_);
    refresh();
}

void OCRResultRow::setState(int index, bool isSelected, std::function<void()> onCopy,
                            std::function<void()> onSelect) {
    index_ = index;
    isSelected_ = isSelected;
    onCopy_ = std::move(onCopy);
    onSelect_ = std::move(onSelect);
    refresh();
}

void OCRResultRow::copy() {
    if (onCopy_) {
        onCopy_();
    }
    showCopied_ = true;
    refresh();
    // The row owns the timer: a row that is gone receives nothing. A second copy does not
    // restart it.
    QTimer::singleShot(copiedMilliseconds, this, [this] {
        showCopied_ = false;
        refresh();
    });
}

void OCRResultRow::refresh() {
    positionLabel_->setText(
        tr("#%lld").replace(QLatin1String("%lld"), QString::number(index_ + 1)));
    copyRow_->setVisible(isHovered_ || isSelected_);
    const QColor foreground = palette().color(QPalette::ButtonText);
    copyButton_->setText(showCopied_ ? tr("Copied!") : tr("Copy"));
    copyButton_->setIcon(QIcon(
        symbolPixmap(showCopied_ ? QStringLiteral("checkmark") : QStringLiteral("doc.on.clipboard"),
                     12, foreground, devicePixelRatioF())));
    QWidget::update();
}

void OCRResultRow::enterEvent(QEnterEvent*) {
    isHovered_ = true;
    refresh();
}

void OCRResultRow::leaveEvent(QEvent*) {
    isHovered_ = false;
    refresh();
}

void OCRResultRow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && onSelect_) {
        onSelect_();
    }
    QWidget::mousePressEvent(event);
}

bool OCRResultRow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == textLabel_ && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && onSelect_) {
        onSelect_();
    }
    return QWidget::eventFilter(watched, event);
}

void OCRResultRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = palette().color(QPalette::Highlight);
    QColor fill = palette().color(QPalette::Base);
    if (isSelected_) {
        fill = accent;
        fill.setAlphaF(0.1f);
    } else if (!isHovered_) {
        fill.setAlphaF(0.5f);
    }
    const QRectF frame = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(isSelected_ ? QPen(accent, 2) : Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(frame, cornerRadius, cornerRadius);
}

} // namespace lumadex
