#include "capture/overlay/OverlayScreen.h"

#include "capture/ScreenSnapshotProvider.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace lumadex {

QScreen* screenUnderMouse() {
    if (QScreen* screen = QGuiApplication::screenAt(QCursor::pos())) {
        return screen;
    }
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        return primary;
    }
    const QList<QScreen*> screens = QGuiApplication::screens();
    return screens.isEmpty() ? nullptr : screens.first();
}

ScreenDisplay displayOf(const ScreenSnapshotProvider& provider, QScreen* screen) {
    if (std::optional<ScreenDisplay> display = provider.displayFor(screen)) {
        return *display;
    }
    ScreenDisplay display;
    display.name = screen->name();
    display.bounds = screen->geometry();
    display.scale = screen->devicePixelRatio();
    const QRectF g = screen->geometry();
    display.pixelBounds =
        QRect(std::lround(g.x() * display.scale), std::lround(g.y() * display.scale),
              std::lround(g.width() * display.scale), std::lround(g.height() * display.scale));
    return display;
}

} // namespace lumadex
