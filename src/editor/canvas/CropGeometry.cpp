#include "editor/canvas/CropGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace lumadex {

namespace {

bool positive(QSizeF size) {
    return size.width() > 0 && size.height() > 0;
}

} // namespace

QRectF CropGeometry::cropDisplayRect(const QRectF& r) const {
    const QRectF& d = imageDisplayRect;
    if (!positive(imageSize) || !positive(d.size())) {
        return {};
    }
    const QSizeF& s = imageSize;
    return {d.left() + r.left() / s.width() * d.width(),
            d.top() + r.top() / s.height() * d.height(), r.width() / s.width() * d.width(),
            r.height() / s.height() * d.height()};
}

QPointF CropGeometry::toImage(QPointF t) const {
    const QSizeF& s = imageSize;
    const QSizeF d = imageDisplayRect.size();
    const double scaleX = s.width() > 0 && d.width() > 0 ? s.width() / d.width() : 1;
    const double scaleY = s.height() > 0 && d.height() > 0 ? s.height() / d.height() : 1;
    return {t.x() * scaleX, t.y() * scaleY};
}

QRectF CropGeometry::clampToImage(const QRectF& rect) const {
    const QRectF r = rect.normalized();
    const double w = std::max(minCropSize, std::min(r.width(), imageSize.width()));
    const double h = std::max(minCropSize, std::min(r.height(), imageSize.height()));
    const double x = std::min(std::max(r.x(), 0.0), imageSize.width() - w);
    const double y = std::min(std::max(r.y(), 0.0), imageSize.height() - h);
    return {x, y, w, h};
}

QRectF CropGeometry::resizeCrop(CropHandle handle, const QRectF& r, QPointF translation,
                                std::optional<double> lockedRatio) const {
    const QPointF p = position(handle, r) + translation;
    const double m = minCropSize;
    const bool locked = lockedRatio.has_value();
    const double rho = lockedRatio.value_or(1);
    // The width or height a handle drags out from the side that stays.
    const double fromRight = std::max(m, r.right() - p.x());
    const double fromLeft = std::max(m, p.x() - r.left());
    const double fromBottom = std::max(m, r.bottom() - p.y());
    const double fromTop = std::max(m, p.y() - r.top());

    double x = r.x();
    double y = r.y();
    double w = r.width();
    double h = r.height();
    switch (handle) {
    case CropHandle::topLeft:
    case CropHandle::topRight:
    case CropHandle::bottomLeft:
    case CropHandle::bottomRight: {
        const bool leftSide = handle == CropHandle::topLeft || handle == CropHandle::bottomLeft;
        const bool topSide = handle == CropHandle::topLeft || handle == CropHandle::topRight;
        w = leftSide ? fromRight : fromLeft;
        h = locked ? w / rho : (topSide ? fromBottom : fromTop);
        x = leftSide ? r.right() - w : r.left();
        y = topSide ? r.bottom() - h : r.top();
        break;
    }
    case CropHandle::top:
    case CropHandle::bottom:
        h = handle == CropHandle::top ? fromBottom : fromTop;
        y = handle == CropHandle::top ? r.bottom() - h : r.top();
        if (locked) {
            w = rho * h;
            x = r.left() - (w - r.width()) / 2;
        }
        break;
    case CropHandle::left:
    case CropHandle::right:
        w = handle == CropHandle::left ? fromRight : fromLeft;
        x = handle == CropHandle::left ? r.right() - w : r.left();
        if (locked) {
            h = w / rho;
            y = r.top() - (h - r.height()) / 2;
        }
        break;
    }
    return clampToImage({x, y, w, h});
}

QRectF CropGeometry::moveCrop(const QRectF& start, QPointF translation) const {
    const double x =
        std::min(std::max(start.x() + translation.x(), 0.0), imageSize.width() - start.width());
    const double y =
        std::min(std::max(start.y() + translation.y(), 0.0), imageSize.height() - start.height());
    return {x, y, start.width(), start.height()};
}

double cropRatio(const QRectF& rect) {
    const double ratio = rect.height() >= 1 ? rect.width() / rect.height() : rect.width();
    return std::max(ratio, 0.001);
}

QString cropRatioText(const QRectF& rect) {
    if (!(rect.height() > 0)) {
        return QStringLiteral("1.00:1");
    }
    return QString::asprintf("%.2f:1", rect.width() / rect.height());
}

QString cropSizeLabelText(const QRectF& rect) {
    return QString::asprintf("%lld x %lld  |  ", std::llround(rect.width()),
                             std::llround(rect.height())) +
           cropRatioText(rect);
}

QPointF sizeLabelCentre(const QRectF& d, const QRectF& c) {
    return {std::max(d.left() + 56, std::min(c.center().x(), d.right() - 56)),
            std::max(d.top() + 16, c.top() - 16)};
}

QPointF hintBarCentre(const QRectF& d) {
    return {d.center().x(), std::max(d.top() - 20, 18.0)};
}

QPointF buttonBarCentre(const QRectF& d, double areaHeight) {
    const double below = d.bottom() + 28;
    return {d.center().x(), below <= areaHeight - 16 ? below : std::max(d.top() - 28, 16.0)};
}

} // namespace lumadex
