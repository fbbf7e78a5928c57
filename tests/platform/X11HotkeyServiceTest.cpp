// Key grabs on a private X server, pressed with xdotool.
#include "platform/X11HotkeyService.h"
#include "KeyPresses.h"
#include "QtPrinters.h"
#include "XkeyNames.h"
#include "XvfbServer.h"
#include "model/HotkeyConfig.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using lumadex::HotkeyIdentity;
using lumadex::HotkeyRegistrationError;
using lumadex::X11HotkeyService;
using lumadex::test::pressKeys;
using lumadex::test::processEventsFor;
using lumadex::test::processEventsUntil;

constexpr std::uint32_t controlOption = 0x1800;
constexpr std::uint32_t owner = HotkeyIdentity::fourCharCode("TEST");

class X11HotkeyServiceTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(x.isRunning());
        service = std::make_unique<X11HotkeyService>(x.display().toLocal8Bit());
        ASSERT_TRUE(service->isConnected());
        QObject::connect(service.get(), &lumadex::GlobalHotkeyService::hotkeyPressed,
                         [this](HotkeyIdentity identity) { pressed.push_back(identity.id); });
    }

    bool press(const QStringList& keys) { return pressKeys(x.environment(), keys); }

    // Waits for the expected presses, then a little longer to catch any extra one.
    std::vector<std::uint32_t> pressesAfterWaitingFor(std::size_t count) {
        processEventsUntil([&] { return pressed.size() >= count; });
        processEventsFor(200);
        return pressed;
    }

    lumadex::test::XvfbServer x;
    std::unique_ptr<X11HotkeyService> service;
    std::vector<std::uint32_t> pressed;
};

TEST_F(X11HotkeyServiceTest, ControlAltAFiresOnceWhateverTheLockKeys) {
    ASSERT_TRUE(service->registerHotkey(0, controlOption, {owner, 1}).has_value());
    struct Step {
        const char* what;
        QStringList keys;
    };
    const Step steps[] = {
        {"plain", {"ctrl+alt+a"}},
        {"NumLock on", {"Num_Lock", "ctrl+alt+a"}},
        {"NumLock and CapsLock on", {"Caps_Lock", "ctrl+alt+a"}},
        {"CapsLock on", {"Num_Lock", "ctrl+alt+a"}},
    };
    std::vector<std::uint32_t> expected;
    for (const Step& step : steps) {
        ASSERT_TRUE(press(step.keys)) << step.what;
        expected.push_back(1);
        EXPECT_EQ(pressesAfterWaitingFor(expected.size()), expected) << step.what;
    }
    // Other modifiers or no modifiers are not the hot key.
    ASSERT_TRUE(press({"Caps_Lock", "ctrl+a", "alt+a", "ctrl+alt+shift+a", "a"}));
    processEventsFor(500);
    EXPECT_EQ(pressed, expected);
}

TEST_F(X11HotkeyServiceTest, EveryDisplayKeyIsOnTheUsKeyboardAndFires) {
    QStringList keys;
    std::vector<std::uint32_t> expected;
    for (const auto& [code, name] : lumadex::HotkeyConfig::keyNames()) {
        const auto key = lumadex::test::xKeyForDisplayName(name);
        ASSERT_TRUE(key.has_value()) << name;
        // Shift + Super keeps clear of the server's own Control + Alt combinations.
        const auto registration =
            service->registerHotkey(std::uint32_t(code), 0x0300, {owner, std::uint32_t(code)});
        ASSERT_TRUE(registration.has_value()) << name << ": " << message(registration.error());
        keys << QStringLiteral("shift+super+") + key->name;
        expected.push_back(std::uint32_t(code));
    }
    ASSERT_TRUE(press(keys));
    EXPECT_EQ(pressesAfterWaitingFor(expected.size()), expected);
}

TEST_F(X11HotkeyServiceTest, ACombinationHeldByAnotherClientIsRefusedAlone) {
    X11HotkeyService other(x.display().toLocal8Bit());
    ASSERT_TRUE(other.registerHotkey(13, controlOption, {owner, 99}).has_value());

    const auto refused = service->registerHotkey(13, controlOption, {owner, 2});
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error(), HotkeyRegistrationError::alreadyTaken);
    EXPECT_TRUE(service->registerHotkey(1, controlOption, {owner, 3}).has_value());
    // The same service cannot take one combination twice either.
    EXPECT_FALSE(service->registerHotkey(1, controlOption, {owner, 4}).has_value());

    ASSERT_TRUE(press({"ctrl+alt+w", "ctrl+alt+s"}));
    EXPECT_EQ(pressesAfterWaitingFor(1), std::vector<std::uint32_t>{3});
}

TEST_F(X11HotkeyServiceTest, UnregisteredKeysStopFiringAndCanBeTakenAgain) {
    const auto registration = service->registerHotkey(4, controlOption, {owner, 4});
    ASSERT_TRUE(registration.has_value());
    service->unregisterHotkey(*registration);
    service->unregisterHotkey(*registration); // unknown by now: ignored
    ASSERT_TRUE(press({"ctrl+alt+h"}));
    EXPECT_TRUE(pressesAfterWaitingFor(0).empty());

    // Released for everyone, with all its lock variants.
    X11HotkeyService other(x.display().toLocal8Bit());
    EXPECT_TRUE(other.registerHotkey(4, controlOption, {owner, 5}).has_value());
}

TEST_F(X11HotkeyServiceTest, UnknownKeysAreRefused) {
    const auto unknown = service->registerHotkey(10, controlOption, {owner, 1});
    ASSERT_FALSE(unknown.has_value());
    EXPECT_EQ(unknown.error(), HotkeyRegistrationError::unknownKeyCode);
}

TEST(X11HotkeyServiceWithoutServer, RefusesEverythingQuietly) {
    X11HotkeyService service(":999999");
    EXPECT_FALSE(service.isConnected());
    const auto registration = service.registerHotkey(0, controlOption, {owner, 1});
    ASSERT_FALSE(registration.has_value());
    EXPECT_EQ(registration.error(), HotkeyRegistrationError::noConnection);
}

} // namespace
