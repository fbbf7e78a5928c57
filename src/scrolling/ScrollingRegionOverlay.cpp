#include "scrolling/ScrollingRegionOverlay.h"

#include "platform/DesktopWindowState.h"

#include <QPainter>
#include <QPainterPath>

namespace lumadex {

namespace {

const QColor borderBlue(0, 122, 255);

QPainterPath cornerMarks(const QRectF& r, double arm) {
    QPainterPath path;
    path.moveTo(r.left(), r.top() + arm);
    path.lineTo(r.topLeft());
    path.lineTo(r.left() + arm, r.top());
    path.moveTo(r.right() - arm, r.top());
    path.lineTo(r.topRight());
    path.lineTo(r.right(), r.top() + arm);
    path.moveTo(r.right(), r.bottom() - arm);
    path.lineTo(r.bottomRight());
    path.lineTo(r.right() - arm, r.bottom());
    path.moveTo(r.left() + arm, r.bottom());
    path.lineTo(r.bottomLeft());
    path.lineTo(r.left(), r.bottom() - arm);
    return path;
}

} // namespace

ScrollingRegionOverlay::ScrollingRegionOverlay(const QRectF& captureRegion)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput |
                           Qt::X11BypassWindowManagerHint),
      model_(captureRegion) {
    setObjectName("scrollingRegionOverlay");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(model_.windowGeometry());
    // The shape keeps both the pixels and the window's own input away from the region.
    setMask(model_.visibleShape());
    timer_.setInterval(1000 / ScrollingRegionOverlayModel::ticksPerSecond);
    connect(&timer_, &QTimer::timeout, this, &ScrollingRegionOverlay::tick);
}

ScrollingRegionOverlay::~ScrollingRegionOverlay() = default;

void ScrollingRegionOverlay::showAnimated() {
    winId();
    DesktopWindowState::showOnAllDesktops(windowHandle());
    show();
    raise();
    timer_.start();
}

void ScrollingRegionOverlay::flash() {
    model_.startFlash();
    update();
}

void ScrollingRegionOverlay::stopAndClose() {
    timer_.stop();
    QWidget::close();
}

void ScrollingRegionOverlay::tick() {
    model_.tick();
    update();
}

void ScrollingRegionOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    QPen dashes(borderBlue, ScrollingRegionOverlayModel::borderWidth);
    dashes.setCapStyle(Qt::FlatCap);
    // Qt counts dash lengths in line widths.
    const double width = ScrollingRegionOverlayModel::borderWidth;
    dashes.setDashPattern({ScrollingRegionOverlayModel::dashLength / width,
                           ScrollingRegionOverlayModel::gapLength / width});
    dashes.setDashOffset(model_.dashPhase() / width);
    painter.setPen(dashes);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(model_.borderRect());

    QPen corners(Qt::white, ScrollingRegionOverlayModel::cornerWidth);
    corners.setCapStyle(Qt::FlatCap);
    corners.setJoinStyle(Qt::MiterJoin);
    painter.setPen(corners);
    painter.drawPath(cornerMarks(model_.borderRect(), ScrollingRegionOverlayModel::cornerArm));

    // The flash brightens the ring; the mask keeps it off the region.
    if (model_.isFlashing() && model_.flashAlpha() > 0) {
        QColor light(Qt::white);
        light.setAlphaF(float(model_.flashAlpha() * 0.5));
        painter.fillRect(rect(), light);
    }
}

} // namespace lumadex
