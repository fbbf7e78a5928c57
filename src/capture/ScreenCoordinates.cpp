#include "capture/ScreenCoordinates.h"

#include "platform/DisplayLayoutProtocol.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace lumadex {

double primaryScreenHeight() {
    if (qGuiApp == nullptr) {
        return 0;
    }
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        return primary->geometry().height();
    }
    const QList<QScreen*> screens = QGuiApplication::screens();
    return screens.isEmpty() ? 0 : screens.first()->geometry().height();
}

double primaryScreenHeight(const std::vector<ScreenDisplay>& displays) {
    const ScreenDisplay* main = mainDisplay(displays);
    return main == nullptr ? 0 : main->bounds.height();
}

QPointF flippedPoint(const QPointF& point, double primaryHeight) {
    return {point.x(), primaryHeight - point.y()};
}

QRectF flippedRect(const QRectF& rect, double primaryHeight) {
    return {rect.x(), primaryHeight - rect.y() - rect.height(), rect.width(), rect.height()};
}

bool containsPoint(const QRectF& rect, const QPointF& point) {
    const QRectF r = rect.normalized();
    return point.x() >= r.left() && point.x() < r.right() && point.y() >= r.top() &&
           point.y() < r.bottom();
}

const ScreenDisplay* displayAt(const QPointF& point, const std::vector<ScreenDisplay>& displays) {
    for (const ScreenDisplay& display : displays) {
        if (containsPoint(display.bounds, point)) {
            return &display;
        }
    }
    return nullptr;
}

QRect pixelRect(const QRectF& points, const ScreenDisplay& display) {
    const auto toPixels = [&](double value) {
        return static_cast<int>(std::round(value * display.scale));
    };
    const QPointF offset = points.topLeft() - display.bounds.topLeft();
    return {display.pixelBounds.x() + toPixels(offset.x()),
            display.pixelBounds.y() + toPixels(offset.y()), toPixels(points.width()),
            toPixels(points.height())};
}

QRectF pointRect(const QRect& pixels, const ScreenDisplay& display) {
    const QPoint offset = pixels.topLeft() - display.pixelBounds.topLeft();
    return {display.bounds.x() + offset.x() / display.scale,
            display.bounds.y() + offset.y() / display.scale, pixels.width() / display.scale,
            pixels.height() / display.scale};
}

QRectF integralRect(const QRectF& rect) {
    const double left = std::floor(rect.left());
    const double top = std::floor(rect.top());
    return {left, top, std::ceil(rect.right()) - left, std::ceil(rect.bottom()) - top};
}

} // namespace lumadex
