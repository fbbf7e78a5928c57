#include "history/PinnedScreenshotView.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QToolButton>

namespace lumadex {

namespace {
constexpr int buttonSize = 24;
constexpr int buttonMargin = 8;
constexpr int fadeMilliseconds = 200;
// Room around the symbol for its shadow (blur radius 2, 1 down).
constexpr int shadowMargin = 3;
constexpr int iconSize = buttonSize + 2 * shadowMargin;

// The close symbol with its soft shadow (black at 30 %, radius 2, 1 down), drawn once.
QPixmap shadowedCloseSymbol(qreal ratio) {
    const int symbolPixels = qRound(buttonSize * ratio);
    QGraphicsScene scene;
    auto* symbol = scene.addPixmap(
        QIcon(QStringLiteral(":/icons/xmark.circle.fill.svg")).pixmap(symbolPixels, symbolPixels));
    auto* shadow = new QGraphicsDropShadowEffect();
    shadow->setColor(QColor(0, 0, 0, int(0.3 * 255)));
    shadow->setBlurRadius(4 * ratio); // twice the radius: Qt blurs by diameter
    shadow->setOffset(0, ratio);
    symbol->setGraphicsEffect(shadow);
    const int pixels = qRound(iconSize * ratio);
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal margin = shadowMargin * ratio;
    scene.render(&painter, QRectF(image.rect()), QRectF(-margin, -margin, pixels, pixels));
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}
} // namespace

PinnedScreenshotView::PinnedScreenshotView(QImage image, std::function<void()> onClose,
                                           QWidget* parent)
    : QWidget(parent), image_(std::move(image)), onClose_(std::move(onClose)),
      closeButtonBox_(new QWidget(this)), closeButton_(new QToolButton(closeButtonBox_)),
      closeButtonOpacity_(new QGraphicsOpacityEffect(closeButtonBox_)),
      fade_(new QPropertyAnimation(closeButtonOpacity_, "opacity", this)) {
    setObjectName(QStringLiteral("pinnedScreenshot.view"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);

    closeButton_->setObjectName(QStringLiteral("pinnedScreenshot.closeButton"));
    // The shadow is part of the icon: a graphics effect on the button inside the fading box
    // (itself an effect) would be painted by two painters at once.
    closeButton_->setIcon(QIcon(shadowedCloseSymbol(devicePixelRatioF())));
    closeButton_->setIconSize(QSize(iconSize, iconSize));
    closeButton_->setAutoRaise(true);
    closeButton_->setFocusPolicy(Qt::NoFocus);
    closeButton_->setCursor(Qt::ArrowCursor);
    closeButton_->setStyleSheet(QStringLiteral("QToolButton { border: none; background: "
                                               "transparent; padding: 0; }"));
    closeButton_->setToolTip(tr("Close (Esc)"));
    connect(closeButton_, &QToolButton::clicked, this, &PinnedScreenshotView::handleClose);

    auto* layout = new QHBoxLayout(closeButtonBox_);
    const int margin = buttonMargin - shadowMargin;
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(closeButton_);
    closeButtonOpacity_->setOpacity(0.0);
    closeButtonBox_->setGraphicsEffect(closeButtonOpacity_);
    closeButtonBox_->hide();
    fade_->setDuration(fadeMilliseconds);
    fade_->setEasingCurve(QEasingCurve::InOutQuad);
    connect(fade_, &QPropertyAnimation::finished, this, [this] {
        if (!isHovering_ || !isActive_) {
            closeButtonBox_->hide();
        }
    });
}

PinnedScreenshotView::~PinnedScreenshotView() = default;

void PinnedScreenshotView::handleClose() {
    if (!isActive_) {
        return;
    }
    isActive_ = false;
    if (onClose_) {
        onClose_();
    }
}

void PinnedScreenshotView::setHovering(bool hovering) {
    if (!isActive_ || hovering == isHovering_) {
        return;
    }
    isHovering_ = hovering;
    fade_->stop();
    fade_->setStartValue(closeButtonOpacity_->opacity());
    fade_->setEndValue(hovering ? 1.0 : 0.0);
    if (hovering) {
        closeButtonBox_->show();
        closeButtonBox_->raise();
    }
    fade_->start();
}

void PinnedScreenshotView::paintEvent(QPaintEvent*) {
    // The image covers the whole window: stretched when the window does not have its
    // proportions, never letterboxed.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), image_);
}

void PinnedScreenshotView::resizeEvent(QResizeEvent*) {
    placeCloseButton();
}

void PinnedScreenshotView::placeCloseButton() {
    closeButtonBox_->adjustSize();
    closeButtonBox_->move(width() - closeButtonBox_->width(), 0);
}

void PinnedScreenshotView::enterEvent(QEnterEvent*) {
    setHovering(true);
}

void PinnedScreenshotView::leaveEvent(QEvent*) {
    setHovering(false);
}

void PinnedScreenshotView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        handleClose();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PinnedScreenshotView::hideEvent(QHideEvent* event) {
    // Taken off the screen by its owner (not minimised by the window manager): the view is gone.
    if (!event->spontaneous()) {
        isActive_ = false;
    }
    QWidget::hideEvent(event);
}

} // namespace lumadex
