#include "editor/window/ScrollPositionIndicator.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace lumadex {

std::optional<ScrollIndicatorBars> scrollIndicatorBars(const ScrollIndicatorMetrics& metrics,
                                                       double height) {
    if (!(metrics.contentHeight > metrics.visibleHeight) || !(metrics.visibleHeight > 0)) {
        return std::nullopt;
    }
    const double trackHeight = height - 2 * metrics.trackPadding;
    const double thumbHeight = std::max(
        metrics.minIndicatorHeight,
        std::min(trackHeight, trackHeight * metrics.visibleHeight / metrics.contentHeight));
    const double scrollable = metrics.contentHeight - metrics.visibleHeight;
    const double offset = std::isnan(metrics.scrollOffset) ? 0 : metrics.scrollOffset;
    const double progress = std::min(std::max(offset, 0.0), scrollable) / scrollable;
    const double thumbOffset = (trackHeight - thumbHeight) * progress;
    return ScrollIndicatorBars{
        QRectF(0, metrics.trackPadding, metrics.indicatorWidth, trackHeight),
        QRectF(0, metrics.trackPadding + thumbOffset, metrics.indicatorWidth, thumbHeight)};
}

ScrollPositionIndicator::ScrollPositionIndicator(QWidget* parent) : QWidget(parent) {
    setFixedWidth(static_cast<int>(std::ceil(metrics_.indicatorWidth)));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void ScrollPositionIndicator::setScrollValues(double contentHeight, double visibleHeight,
                                              double scrollOffset) {
    metrics_.contentHeight = contentHeight;
    metrics_.visibleHeight = visibleHeight;
    metrics_.scrollOffset = scrollOffset;
    update();
}

void ScrollPositionIndicator::paintEvent(QPaintEvent*) {
    const std::optional<ScrollIndicatorBars> bars = scrollIndicatorBars(metrics_, height());
    if (!bars) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The track in the separator colour at 0.2; the thumb in the tertiary label colour.
    QColor separator = palette().color(QPalette::Mid);
    separator.setAlphaF(0.2f);
    const QColor thumb = palette().color(QPalette::PlaceholderText);
    const double radius = metrics_.cornerRadius;
    painter.setBrush(separator);
    painter.drawRoundedRect(bars->track, radius, radius);
    painter.setBrush(thumb);
    painter.drawRoundedRect(bars->thumb, radius, radius);
}

} // namespace lumadex
