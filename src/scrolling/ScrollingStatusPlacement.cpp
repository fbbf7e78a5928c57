#include "scrolling/ScrollingStatusPlacement.h"

#include <algorithm>
#include <cmath>

namespace lumadex::ScrollingStatusPlacement {

namespace {

bool isFree(const QPointF& corner, const QRectF& region, const QRectF& visibleFrame) {
    const QRectF panel(corner, panelSize);
    return visibleFrame.contains(panel) && !panel.intersects(region);
}

// Centred on the region's middle, kept 20 inside the visible frame's sides.
double centredX(const QRectF& region, const QRectF& visibleFrame) {
    const double lowest = visibleFrame.left() + margin;
    const double highest = visibleFrame.right() - panelSize.width() - margin;
    return std::max(lowest, std::min(region.center().x() - panelSize.width() / 2, highest));
}

const StatusScreenArea* screenOf(const QRectF& region,
                                 const std::vector<StatusScreenArea>& screens) {
    for (const StatusScreenArea& screen : screens) {
        if (screen.frame.intersects(region)) {
            return &screen;
        }
    }
    return screens.empty() ? nullptr : &screens.front();
}

} // namespace

QPointF besideRegion(const QRectF& region, const QRectF& visibleFrame) {
    double x = region.right() + margin;
    if (x + panelSize.width() > visibleFrame.right()) {
        x = region.left() - panelSize.width() - margin;
    }
    if (x < visibleFrame.left()) {
        x = visibleFrame.right() - panelSize.width() - margin;
    }
    double y = region.center().y() - panelSize.height() / 2;
    y = std::max(y, visibleFrame.top() + margin);
    if (y + panelSize.height() > visibleFrame.bottom() - margin) {
        y = visibleFrame.bottom() - panelSize.height() - margin;
    }
    return {x, y};
}

std::optional<QPointF> position(const QRectF& region,
                                const std::vector<StatusScreenArea>& screens) {
    const StatusScreenArea* home = screenOf(region, screens);
    if (!home) {
        return std::nullopt;
    }
    const QRectF& visible = home->visibleFrame;
    const double x = centredX(region, visible);
    const QPointF candidates[] = {
        besideRegion(region, visible),
        {x, region.bottom() + margin},
        {x, region.top() - margin - panelSize.height()},
    };
    for (const QPointF& corner : candidates) {
        if (isFree(corner, region, visible)) {
            return corner;
        }
    }
    for (const StatusScreenArea& screen : screens) {
        if (&screen == home) {
            continue;
        }
        QPointF corner = besideRegion(region, screen.visibleFrame);
        corner.setX(std::clamp(corner.x(), screen.visibleFrame.left() + margin,
                               std::max(screen.visibleFrame.left() + margin,
                                        screen.visibleFrame.right() - panelSize.width() - margin)));
        if (isFree(corner, region, screen.visibleFrame)) {
            return corner;
        }
    }
    return std::nullopt;
}

QSize thumbnailSize(const QSize& imagePixels) {
    if (imagePixels.isEmpty()) {
        return {};
    }
    const double scale = thumbnailSide / std::max(imagePixels.width(), imagePixels.height());
    return {int(std::lround(imagePixels.width() * scale)),
            int(std::lround(imagePixels.height() * scale))};
}

} // namespace lumadex::ScrollingStatusPlacement
