#include "platform/NullPlatform.h"

#include "platform/DisplayLayoutProtocol.h"
#include "platform/GlobalHotkeyService.h"
#include "platform/ScreenGrabberProtocol.h"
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

} // namespace

NullPlatform::NullPlatform()
    : grabber_(std::make_shared<NullScreenGrabber>()),
      windows_(std::make_shared<NullWindowListSource>()),
      layout_(std::make_shared<NullDisplayLayout>()),
      hotkeys_(std::make_unique<NullHotkeyService>()) {}

NullPlatform::~NullPlatform() = default;

std::shared_ptr<ScreenGrabberProtocol> NullPlatform::screenGrabber() {
    return grabber_;
}

std::shared_ptr<WindowListSourceProtocol> NullPlatform::windowListSource() {
    return windows_;
}

std::shared_ptr<const DisplayLayoutProtocol> NullPlatform::displayLayout() {
    return layout_;
}

GlobalHotkeyService& NullPlatform::hotkeyService() {
    return *hotkeys_;
}

} // namespace lumadex
