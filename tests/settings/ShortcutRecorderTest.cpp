// Recording a global hot key: what a key press does while a row listens, conflicts, one
// listening row at a time, and the hot keys suspended exactly while recording.
#include "SettingsTestDoubles.h"

#include "QtPrinters.h"
#include "settings/KeyCapText.h"
#include "settings/ShortcutRecorder.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

using Disposition = ShortcutRecorder::KeyDisposition;

constexpr std::uint32_t keyD = 0x64, keyShiftedD = 0x44, keyA = 0x61, keyReturn = 0xff0d,
                        keyEscape = 0xff1b, keyControlL = 0xffe3;
constexpr std::size_t regionRow = 0, windowRow = 1;

class ShortcutRecorderTest : public testing::Test, protected test::SettingsFixture {
protected:
    std::unique_ptr<SettingsViewModel> vm = makeViewModel();
    ShortcutRecorder recorder{*vm, hotkeys};
};

TEST_F(ShortcutRecorderTest, SuperShiftDIsStoredAsCommandShiftD) {
    recorder.toggleRecording(windowRow);
    EXPECT_TRUE(hotkeys.suspended);
    EXPECT_EQ(recorder.handleKeyPress(keyShiftedD, Qt::MetaModifier | Qt::ShiftModifier),
              Disposition::swallowed);
    const HotkeyConfig recorded = vm->settings().windowCaptureHotkey;
    EXPECT_EQ(recorded, (HotkeyConfig{2, 0x300}));
    EXPECT_EQ(recorded.displayString(), QStringLiteral("⇧⌘D"));
    EXPECT_EQ(keyCapText(recorded), QStringLiteral("Shift+Super+D"));
    EXPECT_EQ(recorder.recordingRow(), std::nullopt);
    EXPECT_FALSE(hotkeys.suspended) << "the grabs are back; the new one follows the save";
    EXPECT_EQ(hotkeys.resumes, 1);
    clock.advance(300);
    ASSERT_EQ(hotkeys.updates.size(), 1u);
    EXPECT_EQ(hotkeys.updates[0].windowCaptureHotkey, (HotkeyConfig{2, 0x300}));
}

TEST_F(ShortcutRecorderTest, AConflictIsRefusedWithItsMessageUntilTheNextRecording) {
    recorder.toggleRecording(windowRow);
    EXPECT_EQ(recorder.handleKeyPress(keyA, Qt::ControlModifier | Qt::AltModifier),
              Disposition::swallowed);
    EXPECT_EQ(vm->settings().windowCaptureHotkey, (HotkeyConfig{13, 0x1800}));
    EXPECT_EQ(recorder.conflictMessage(windowRow),
              QStringLiteral("Conflicts with \"Region Capture\""));
    EXPECT_EQ(recorder.recordingRow(), std::nullopt);
    EXPECT_FALSE(hotkeys.suspended);
    recorder.toggleRecording(windowRow);
    EXPECT_EQ(recorder.conflictMessage(windowRow), std::nullopt);
}

TEST_F(ShortcutRecorderTest, KeysWithoutCtrlAltOrSuperPassOnAndRecordingGoesOn) {
    recorder.toggleRecording(regionRow);
    for (const auto& [keysym, modifiers] :
         std::vector<std::pair<std::uint32_t, Qt::KeyboardModifiers>>{
             {keyA, {}},
             {keyShiftedD, Qt::ShiftModifier},
             {keyReturn, {}},
             {keyControlL, Qt::ControlModifier}}) {
        EXPECT_EQ(recorder.handleKeyPress(keysym, modifiers), Disposition::passedOn) << keysym;
    }
    EXPECT_EQ(recorder.recordingRow(), regionRow);
    EXPECT_EQ(vm->settings(), AppSettings::defaults());
}

TEST_F(ShortcutRecorderTest, EscapeStopsAndKeepsTheBindingAlsoWithModifiers) {
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers{}, Qt::KeyboardModifiers{Qt::ControlModifier}}) {
        recorder.toggleRecording(regionRow);
        EXPECT_EQ(recorder.handleKeyPress(keyEscape, modifiers), Disposition::swallowed);
        EXPECT_EQ(recorder.recordingRow(), std::nullopt);
    }
    EXPECT_EQ(vm->settings(), AppSettings::defaults());
    EXPECT_EQ(recorder.handleKeyPress(keyD, Qt::ControlModifier), Disposition::passedOn)
        << "idle: nothing is swallowed";
}

TEST_F(ShortcutRecorderTest, OneRowListensAtATimeAndTheGrabsComeBackOnce) {
    recorder.toggleRecording(regionRow);
    recorder.toggleRecording(windowRow);
    EXPECT_EQ(recorder.recordingRow(), windowRow);
    EXPECT_EQ(hotkeys.suspends, 1);
    recorder.toggleRecording(windowRow); // a second click on the listening row
    EXPECT_EQ(recorder.recordingRow(), std::nullopt);
    EXPECT_EQ(hotkeys.resumes, 1);
    recorder.toggleRecording(regionRow);
    {
        ShortcutRecorder leaving(*vm, hotkeys);
        leaving.toggleRecording(regionRow);
    }
    EXPECT_EQ(hotkeys.resumes, 2) << "a recorder that goes while listening gives them back";
}

TEST(KeyCapText, KeysAsALinuxDesktopNamesThem) {
    const struct {
        HotkeyConfig config;
        const char* text;
    } cases[] = {
        {{0, 0x1800}, "Ctrl+Alt+A"},
        {{2, 0x300}, "Shift+Super+D"},
        {{123, 0x1000}, "Ctrl+Left"},
        {{53, 0x1b00}, "Ctrl+Alt+Shift+Super+Esc"},
        {{51, 0x800}, "Alt+Backspace"},
        {{49, 0x100}, "Super+Space"},
        {{122, 0}, "F1"},
        {{999, 0x1000}, "Ctrl+?"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keyCapText(c.config), QString::fromUtf8(c.text));
    }
}

} // namespace
} // namespace lumadex
