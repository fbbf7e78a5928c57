#include "platform/X11Platform.h"

#include "platform/X11Connection.h"
#include "platform/X11DisplayLayout.h"
#include "platform/X11HotkeyService.h"
#include "platform/X11ScreenGrabber.h"
#include "platform/X11ScreenStream.h"
#include "platform/X11SyntheticScrollService.h"
#include "platform/X11WindowListSource.h"

namespace lumadex {

std::unique_ptr<X11Platform> X11Platform::open(const QByteArray& displayName) {
    std::shared_ptr<X11Connection> connection = X11Connection::open(displayName);
    if (!connection) {
        return nullptr;
    }
    return std::unique_ptr<X11Platform>(new X11Platform(std::move(connection), displayName));
}

std::unique_ptr<X11Platform> X11Platform::openOnFirstUse(const QByteArray& displayName) {
    return std::unique_ptr<X11Platform>(
        new X11Platform(X11Connection::openOnFirstUse(displayName), displayName));
}

X11Platform::X11Platform(std::shared_ptr<X11Connection> connection, QByteArray displayName)
    : X11Platform(connection, std::make_shared<X11DisplayLayout>(connection),
                  std::move(displayName)) {}

X11Platform::X11Platform(std::shared_ptr<X11Connection> connection,
                         std::shared_ptr<const DisplayLayoutProtocol> layout,
                         QByteArray displayName)
    : Platform(std::make_shared<X11ScreenGrabber>(connection),
               std::make_shared<X11WindowListSource>(connection), layout,
               std::make_shared<X11SyntheticScrollService>(connection, layout)),
      connection_(std::move(connection)), displayName_(std::move(displayName)) {}

X11Platform::~X11Platform() = default;

std::unique_ptr<ScreenStreamProtocol> X11Platform::makeScreenStream() {
    return std::make_unique<X11ScreenStream>(connection_);
}

GlobalHotkeyService& X11Platform::hotkeyService() {
    // The hot keys keep a connection of their own. Their key presses are read when a socket
    // notifier sees the connection's socket become readable; on the shared connection a grab or
    // a window-list request waiting for its reply would read those events into xcb's queue
    // first, and the notifier would not wake until some later traffic. It is opened on first
    // use, so a platform used only for grabs (tests, benchmarks) holds one connection.
    if (!hotkeys_) {
        hotkeys_ = std::make_unique<X11HotkeyService>(displayName_);
    }
    return *hotkeys_;
}

} // namespace lumadex
