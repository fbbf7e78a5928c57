#pragma once

#include "platform/DisplayLayoutProtocol.h"

#include <QRectF>
#include <functional>
#include <memory>
#include <optional>

namespace lumadex {

class X11Connection;

// The displays of an X server as RandR monitors (outputs and `xrandr --setmonitor` monitors
// alike); without RandR, the root window as one display.
class X11DisplayLayout : public DisplayLayoutProtocol {
public:
    // How the toolkit sees a monitor: its scale and its geometry in points, when the toolkit has
    // a screen of that name. Without an answer the scale is 1 (or fallbackScale) and the points
    // geometry keeps the pixel origin with the size divided by the scale, as Qt does.
    struct ToolkitScreen {
        double scale = 1.0;
        std::optional<QRectF> bounds;
    };
    using ToolkitLookup = std::function<std::optional<ToolkitScreen>(const QString& name)>;

    explicit X11DisplayLayout(std::shared_ptr<X11Connection> connection,
                              ToolkitLookup lookup = qtScreenLookup(), double fallbackScale = 1.0);

    std::vector<ScreenDisplay> displays() const override;

    // Looks the monitor up among QGuiApplication's screens by name.
    static ToolkitLookup qtScreenLookup();

private:
    ScreenDisplay makeDisplay(uint32_t id, const QString& name, const QRect& pixels,
                              bool primary) const;

    std::shared_ptr<X11Connection> connection_;
    ToolkitLookup lookup_;
    double fallbackScale_;
};

} // namespace lumadex
