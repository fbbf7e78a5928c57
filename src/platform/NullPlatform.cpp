#include "platform/NullPlatform.h"

#include "platform/DisplayLayoutProtocol.h"
#include "platform/GlobalHotkeyService.h"
#include "platform/ScreenGrabberProtocol.h"
#include "platform/SyntheticScrollService.h"
#include "platform/WindowListSourceProtocol.h"

namespace lumadex {

namespace {

class NullScreenGrabber final : public ScreenGrabberProtocol {
public:
    std::expected<QImage, ScreenGrabError> grabArea(const QRect&) override {
        return std::unexpected(ScreenGrabError::serverRefused);
    }
    std::expected<QImage, ScreenGrabError> grabWindow(uint64_t) override {
        return std::unexpected(ScreenGrabError::windowNotFound);
    }
    bool answersGrab() override { return false; }
};

class NullWindowListSource final : public WindowListSourceProtocol {
public:
    std::optional<std::vector<WindowListEntry>> onScreenWindows() override { return std::nullopt; }
};

class NullDisplayLayout final : public DisplayLayoutProtocol {
public:
    std::vector<ScreenDisplay> displays() const override { return {}; }
};

class NullHotkeyService final : public GlobalHotkeyService {
public:
    std::expected<HotkeyRegistration, HotkeyRegistrationError>
    registerHotkey(std::uint32_t, std::uint32_t, HotkeyIdentity) override {
        return std::unexpected(HotkeyRegistrationError::noConnection);
    }
    void unregisterHotkey(HotkeyRegistration) override {}
};

class NullSyntheticScrollService final : public SyntheticScrollService {
public:
    bool isAvailable() override { return false; }
    void scrollDown(const QPointF&, int) override {}
    void beginStep() override {}
    void reportMeasuredShift(double) override {}
    void endScrolling() override {}
};

} // namespace

NullPlatform::NullPlatform()
    : Platform(std::make_shared<NullScreenGrabber>(), std::make_shared<NullWindowListSource>(),
               std::make_shared<NullDisplayLayout>(),
               std::make_shared<NullSyntheticScrollService>()),
      hotkeys_(std::make_unique<NullHotkeyService>()) {}

NullPlatform::~NullPlatform() = default;

GlobalHotkeyService& NullPlatform::hotkeyService() {
    return *hotkeys_;
}

} // namespace lumadex
