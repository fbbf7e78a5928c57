#include "editor/frames-themes/FrameViewWidget.h"

#include "render/FramedScreenshot.h"

#include <QMouseEvent>
#include <QPainter>

namespace lumadex {

FrameViewWidget::FrameViewWidget(FrameStyle style, double scale, std::optional<double> contentWidth,
                                 QWidget* content, QWidget* parent)
    : QWidget(parent), style_(style), scale_(scale), contentWidth_(contentWidth),
      content_(content) {
    setObjectName(QStringLiteral("frames.frameView"));
    if (content_ != nullptr) {
        content_->setParent(this);
    }
    setMouseTracking(style_ == FrameStyle::windows);
    layoutContent();
}

frames::FrameBox FrameViewWidget::box() const {
    const QSize natural =
        content_ != nullptr ? content_->sizeHint().expandedTo(QSize(0, 0)) : QSize();
    const double width =
        style_ == FrameStyle::none ? natural.width() : contentWidth_.value_or(natural.width());
    return frames::frameBox(style_, style_ == FrameStyle::none ? 1 : scale_,
                            QSizeF(width, natural.height()), frames::BarFit::natural);
}

QSize FrameViewWidget::sizeHint() const {
    return frames::paintedBounds(style_, box()).size().toSize();
}

void FrameViewWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutContent();
}

void FrameViewWidget::layoutContent() {
    if (content_ == nullptr) {
        return;
    }
    // Narrower content is centred on the window; wider content is cut at the window's edge.
    const frames::FrameBox b = box();
    const QSize natural = content_->sizeHint();
    const double left = b.content.left() + (b.content.width() - natural.width()) / 2;
    content_->setGeometry(QRectF(style_ == FrameStyle::none ? 0 : left, b.content.top(),
                                 natural.width(), natural.height())
                              .toRect());
}

void FrameViewWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const ColorScheme scheme = framing::currentColorScheme();
    frames::paintFrame(painter, style_, box(), chrome::systemColors(scheme), {}, hovered_);
}

void FrameViewWidget::mouseMoveEvent(QMouseEvent* event) {
    int button = -1;
    if (style_ == FrameStyle::windows) {
        const frames::FrameBox b = box();
        for (int i = 0; i < 3; ++i) {
            if (frames::windowsButtonRect(b.bar, scale_, i).contains(event->position())) {
                button = i;
            }
        }
    }
    setHovered(button);
    QWidget::mouseMoveEvent(event);
}

void FrameViewWidget::leaveEvent(QEvent* event) {
    setHovered(-1);
    QWidget::leaveEvent(event);
}

void FrameViewWidget::setHovered(int button) {
    if (hovered_ != button) {
        hovered_ = button;
        update();
    }
}

} // namespace lumadex
