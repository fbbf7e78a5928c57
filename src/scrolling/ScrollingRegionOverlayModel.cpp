#include "scrolling/ScrollingRegionOverlayModel.h"

namespace lumadex {

ScrollingRegionOverlayModel::ScrollingRegionOverlayModel(const QRectF& captureRegion)
    : captureRegion_(captureRegion) {}

QRectF ScrollingRegionOverlayModel::panelFrame() const {
    return captureRegion_.adjusted(-inset, -inset, inset, inset);
}

QRect ScrollingRegionOverlayModel::windowGeometry() const {
    return panelFrame().toAlignedRect();
}

QRectF ScrollingRegionOverlayModel::regionRect() const {
    return captureRegion_.translated(-QPointF(windowGeometry().topLeft()));
}

QRectF ScrollingRegionOverlayModel::borderRect() const {
    const double half = borderWidth / 2;
    return regionRect().adjusted(-half, -half, half, half);
}

QRegion ScrollingRegionOverlayModel::visibleShape() const {
    const QRect window(QPoint(0, 0), windowGeometry().size());
    return QRegion(window).subtracted(QRegion(regionRect().toAlignedRect()));
}

void ScrollingRegionOverlayModel::startFlash() {
    isFlashing_ = true;
    flashAlpha_ = 1;
}

void ScrollingRegionOverlayModel::tick() {
    dashPhase_ += phaseStep;
    if (dashPhase_ > dashLength + gapLength) {
        dashPhase_ = 0;
    }
    if (isFlashing_) {
        flashAlpha_ -= flashFade;
        if (flashAlpha_ <= 0) {
            flashAlpha_ = 0;
            isFlashing_ = false;
        }
    }
}

} // namespace lumadex
