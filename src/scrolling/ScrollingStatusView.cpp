#include "scrolling/ScrollingStatusView.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumadex {

ScrollingStatusDisplay scrollingStatusDisplay(bool isManual, bool isCaptureStarted) {
    if (isManual) {
        return ScrollingStatusDisplay::manual;
    }
    return isCaptureStarted ? ScrollingStatusDisplay::automaticRunning
                            : ScrollingStatusDisplay::automaticWaiting;
}

namespace {

QLabel* captionLabel(const QString& text, QWidget* parent, double pointSizeFactor = 0.9) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * pointSizeFactor);
    label->setFont(font);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

} // namespace

ScrollingStatusView::ScrollingStatusView(QWidget* parent) : QWidget(parent) {
    setObjectName("scrollingStatus");
    setFixedWidth(cardWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(12);

    auto* header = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(QApplication::windowIcon().pixmap(20, 20));
    icon->setFixedSize(20, 20);
    // Without an application icon the empty place would only narrow the title.
    icon->setVisible(!QApplication::windowIcon().isNull());
    auto* title = new QLabel(tr("Scrolling Capture"), this);
    QFont headline = title->font();
    headline.setBold(true);
    title->setFont(headline);
    frameCount_ = new QLabel(this);
    frameCount_->setObjectName("scrollingStatus.frameCount");
    frameCount_->setStyleSheet("QLabel { color: white; background: palette(highlight);"
                               " border-radius: 10px; padding: 4px 8px; font-weight: bold; }");
    header->addWidget(icon);
    header->addWidget(title);
    header->addStretch();
    header->addWidget(frameCount_);
    column->addLayout(header);

    thumbnail_ = new QLabel(this);
    thumbnail_->setObjectName("scrollingStatus.thumbnail");
    thumbnail_->setFixedHeight(thumbnailHeight);
    thumbnail_->setAlignment(Qt::AlignCenter);
    column->addWidget(thumbnail_);

    status_ = captionLabel({}, this);
    status_->setObjectName("scrollingStatus.status");
    status_->setAlignment(Qt::AlignCenter);
    status_->setWordWrap(true);
    column->addWidget(status_);

    keyHints_ = new QWidget(this);
    keyHints_->setObjectName("scrollingStatus.keyHints");
    auto* hints = new QHBoxLayout(keyHints_);
    hints->setContentsMargins(0, 0, 0, 0);
    hints->setSpacing(12);
    hints->addStretch();
    hints->addWidget(captionLabel(tr("Enter to stop"), keyHints_, 0.8));
    hints->addWidget(captionLabel(tr("Esc to cancel"), keyHints_, 0.8));
    hints->addStretch();
    column->addWidget(keyHints_);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    cancel_ = new QPushButton(tr("Cancel"), this);
    cancel_->setObjectName("scrollingStatus.cancel");
    primary_ = new QPushButton(this);
    primary_->setObjectName("scrollingStatus.primary");
    primary_->setDefault(true);
    for (QPushButton* button : {cancel_, primary_}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        buttons->addWidget(button, 1);
    }
    column->addLayout(buttons);

    connect(cancel_, &QPushButton::clicked, this, [this] {
        // A copy: the action may end the capture and with it the callbacks.
        if (const std::function<void()> action = onCancel) {
            action();
        }
    });
    connect(primary_, &QPushButton::clicked, this, &ScrollingStatusView::pressDefault);
    setContent({});
}

void ScrollingStatusView::setContent(const Content& content) {
    display_ = scrollingStatusDisplay(content.isManual, content.isCaptureStarted);
    const bool waiting = display_ == ScrollingStatusDisplay::automaticWaiting;
    frameCount_->setText(QString::asprintf("%lld", static_cast<long long>(content.frameCount)));
    frameCount_->setVisible(!waiting);
    keyHints_->setVisible(!waiting);
    switch (display_) {
    case ScrollingStatusDisplay::manual:
        status_->setText(tr("Scroll the target window to capture..."));
        break;
    case ScrollingStatusDisplay::automaticRunning:
        status_->setText(tr("Auto-scrolling capture in progress..."));
        break;
    case ScrollingStatusDisplay::automaticWaiting:
        status_->setText(tr("Region selected. Click to start auto-scroll capture."));
        break;
    }
    primary_->setText(waiting ? tr("Start Scrolling") : tr("Stop"));
    if (content.thumbnail.isNull()) {
        thumbnail_->setPixmap({});
        thumbnail_->setText(tr("Waiting for capture..."));
        thumbnail_->setStyleSheet("QLabel { background: rgba(128, 128, 128, 26);"
                                  " border-radius: 6px; }");
    } else {
        // Scaled to fit the 168 × 80 area with its shape kept.
        const QSize area(cardWidth - 2 * padding, thumbnailHeight);
        thumbnail_->setText({});
        thumbnail_->setStyleSheet({});
        thumbnail_->setPixmap(QPixmap::fromImage(
            content.thumbnail.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
}

void ScrollingStatusView::pressDefault() {
    const std::function<void()> action =
        display_ == ScrollingStatusDisplay::automaticWaiting ? onStart : onComplete;
    if (action) {
        action();
    }
}

void ScrollingStatusView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), 12, 12);
    painter.fillPath(card, palette().window());
}

} // namespace lumadex
