#include "platform/Platform.h"

#include "platform/DisplayLayoutProtocol.h"
#include "platform/NullPlatform.h"
#include "platform/ScreenGrabberProtocol.h"
#include "platform/ScreenStreamProtocol.h"
#include "platform/SyntheticScrollService.h"
#include "platform/WindowListSourceProtocol.h"
#include "platform/X11Platform.h"

#include <QGuiApplication>
#include <cstdio>

namespace lumadex {

Platform::Platform(std::shared_ptr<ScreenGrabberProtocol> grabber,
                   std::shared_ptr<WindowListSourceProtocol> windows,
                   std::shared_ptr<const DisplayLayoutProtocol> layout,
                   std::shared_ptr<SyntheticScrollService> scroll)
    : grabber_(std::move(grabber)), windows_(std::move(windows)), layout_(std::move(layout)),
      scroll_(std::move(scroll)) {}

Platform::~Platform() = default;

namespace {

class NoScreenStream final : public ScreenStreamProtocol {
public:
    std::expected<void, QString> start(const ScreenStreamConfiguration&, QThreadPool&,
                                       FrameHandler) override {
        return std::unexpected(QStringLiteral("There is no screen to record"));
    }
    std::expected<void, QString> stop() override { return {}; }
    uint64_t droppedFrames() const override { return 0; }
};

} // namespace

std::unique_ptr<ScreenStreamProtocol> Platform::makeScreenStream() {
    return std::make_unique<NoScreenStream>();
}

std::unique_ptr<Platform> openPlatform() {
    // When the toolkit itself runs on X11 the display answers, and the platform's connection can
    // wait for the first capture instead of delaying the tray icon. The display is named now, as
    // the toolkit found it.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        return X11Platform::openOnFirstUse(qgetenv("DISPLAY"));
    }
    if (std::unique_ptr<X11Platform> x11 = X11Platform::open()) {
        return x11;
    }
    std::fprintf(stderr, "[Platform] The X display cannot be read: captures and global hot keys "
                         "will not work\n");
    return std::make_unique<NullPlatform>();
}

} // namespace lumadex
