#include "capture/overlay/WindowPickerOverlayView.h"

#include "capture/WindowList.h"
#include "capture/overlay/OverlayDimming.h"
#include "capture/overlay/WindowPickerLabel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace lumadex {

const QColor WindowPickerOverlayView::overlayColor(0, 0, 0, 77);
const QColor WindowPickerOverlayView::highlightColor(0, 122, 255, 77);
const QColor WindowPickerOverlayView::highlightBorderColor(0, 122, 255);
const QColor WindowPickerOverlayView::labelBackgroundColor(0, 0, 0, 204);
const QColor WindowPickerOverlayView::labelTextColor(Qt::white);

QString WindowPickerOverlayView::bannerText() {
    return tr("Click on a window to capture it. Press Escape to cancel.");
}

WindowPickerOverlayView::WindowPickerOverlayView(const QRect& frame, Completion completion,
                                                 QWidget* parent)
    : QWidget(parent), completion_(std::move(completion)) {
    setGeometry(frame);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void WindowPickerOverlayView::setFrozenImage(std::optional<QImage> still,
                                             const QRectF& displayBounds) {
    displayBounds_ = displayBounds;
    frozenImage_.reset();
    if (still && !still->isNull() && displayBounds.width() > 0) {
        // The still's point size is the display's, whatever ratio it came with. Drawn as given,
        // never copied.
        still->setDevicePixelRatio(still->width() / displayBounds.width());
        frozenImage_ = std::move(still);
    }
    update();
}

void WindowPickerOverlayView::setWindowList(std::vector<WindowInfo> windows) {
    windowList_ = std::move(windows);
    hoveredWindow_.reset();
    update();
}

std::optional<WindowPickerOverlayView::Label> WindowPickerOverlayView::hoveredLabel() const {
    if (!hoveredWindow_) {
        return std::nullopt;
    }
    const QRectF r = toView(hoveredWindow_->bounds);
    const QString text = windowLabelText(*hoveredWindow_);
    const QFontMetricsF metrics(windowLabelFont());
    const qreal tw = metrics.horizontalAdvance(text);
    const qreal th = metrics.height();
    const qreal w = std::min(tw + 16, r.width() - 20);
    const qreal h = th + 8;
    Label label;
    label.frame = QRectF(r.center().x() - w / 2, r.top() + 8, w, h);
    label.textRect = QRectF(label.frame.x() + 8, label.frame.y() + (h - th) / 2, w - 16, th);
    label.text = shortenedToWidth(text, metrics, label.textRect.width());
    return label;
}

QRectF WindowPickerOverlayView::bannerFrame() const {
    const QFontMetricsF metrics(bannerFont());
    const qreal w = metrics.horizontalAdvance(bannerText()) + 24;
    const qreal h = metrics.height() + 12;
    return QRectF(width() / 2.0 - w / 2, 40, w, h);
}

void WindowPickerOverlayView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF bounds = rect();
    if (!frozenImage_) {
        painter.fillRect(bounds, Qt::black);
    } else {
        painter.drawImage(QPointF(0, 0), *frozenImage_);
    }
    // The still is drawn once: the hovered window is left out of the dimming, then tinted and
    // framed.
    const std::optional<QRectF> hovered =
        hoveredWindow_ ? std::optional(toView(hoveredWindow_->bounds)) : std::nullopt;
    dimOutside(painter, bounds, hovered.value_or(QRectF()), overlayColor);

    if (hovered) {
        const QRectF& r = *hovered;
        painter.fillRect(r, highlightColor);
        painter.setPen(QPen(highlightBorderColor, 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r);

        if (const std::optional<Label> label = hoveredLabel(); label && label->frame.width() > 0) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(labelBackgroundColor);
            painter.drawRoundedRect(label->frame, 6, 6);
            painter.setFont(windowLabelFont());
            painter.setPen(labelTextColor);
            painter.drawText(label->textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                             label->text);
        }
    }

    // The banner goes last, over everything; it is never shortened.
    const QRectF banner = bannerFrame();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(labelBackgroundColor);
    painter.drawRoundedRect(banner, 8, 8);
    painter.setFont(bannerFont());
    painter.setPen(labelTextColor);
    painter.drawText(banner.adjusted(12, 6, -12, -6), Qt::AlignCenter | Qt::TextSingleLine,
                     bannerText());
}

void WindowPickerOverlayView::mouseMoveEvent(QMouseEvent* event) {
    const std::optional<WindowInfo> hovered =
        windowAt(toWindowList(event->position()), windowList_);
    const bool changed = hovered.has_value() != hoveredWindow_.has_value() ||
                         (hovered && hovered->windowID != hoveredWindow_->windowID);
    hoveredWindow_ = hovered;
    if (changed) {
        ++hoverRepaints_;
        update();
    }
}

void WindowPickerOverlayView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // A click outside every listed window (the desktop, a panel) does nothing.
    if (std::optional<WindowInfo> window = windowAt(toWindowList(event->position()), windowList_)) {
        const Completion completion = completion_; // the owner may destroy this view inside
        completion(WindowCaptureResult(std::move(*window)));
    }
}

} // namespace lumadex
