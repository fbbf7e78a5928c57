#pragma once

#include "platform/Platform.h"

#include <QByteArray>
#include <memory>

namespace lumadex {

class DisplayLayoutProtocol;
class X11Connection;
class X11HotkeyService;

// The X11 services over one connection to the X server, shared by the grabs, the window list
// and the display layout. The hot-key service opens a second connection of its own on first
// use (see hotkeyService()).
class X11Platform final : public Platform {
public:
    // The platform of the named display ($DISPLAY when empty); null (said on stderr) when the
    // X server cannot be reached.
    static std::unique_ptr<X11Platform> open(const QByteArray& displayName = {});
    // The platform of the named display, whose connection opens when a service first needs it.
    // For the display the toolkit already talks to, which is known to answer.
    static std::unique_ptr<X11Platform> openOnFirstUse(const QByteArray& displayName);
    ~X11Platform() override;

    GlobalHotkeyService& hotkeyService() override;
    std::unique_ptr<ScreenStreamProtocol> makeScreenStream() override;

private:
    X11Platform(std::shared_ptr<X11Connection> connection, QByteArray displayName);
    X11Platform(std::shared_ptr<X11Connection> connection,
                std::shared_ptr<const DisplayLayoutProtocol> layout, QByteArray displayName);

    std::shared_ptr<X11Connection> connection_;
    QByteArray displayName_;
    std::unique_ptr<X11HotkeyService> hotkeys_;
};

} // namespace lumadex
