#include "settings/ShortcutRecorder.h"

#include "platform/HotkeyKeyMap.h"
#include "settings/HotkeyTable.h"
#include "settings/SettingsHostServices.h"
#include "settings/SettingsViewModel.h"

namespace lumadex {

namespace {

constexpr std::uint32_t escapeKeysym = 0xff1b;

} // namespace

ShortcutRecorder::ShortcutRecorder(SettingsViewModel& viewModel, HotkeyControlProtocol& hotkeys,
                                   QObject* parent)
    : QObject(parent), viewModel_(viewModel), hotkeys_(hotkeys) {}

ShortcutRecorder::~ShortcutRecorder() {
    // Leaving the pane or closing the window while a row listens gives the hot keys back.
    if (recordingRow_) {
        recordingRow_.reset();
        hotkeys_.resumeHotkeys();
    }
}

void ShortcutRecorder::toggleRecording(std::size_t row) {
    if (recordingRow_ == row) {
        stopRecording();
        return;
    }
    // Only one row listens: the grabs are suspended once and restored once.
    if (!recordingRow_) {
        hotkeys_.suspendHotkeys();
    }
    recordingRow_ = row;
    conflicts_.at(row).reset();
    emit stateChanged();
}

void ShortcutRecorder::stopRecording() {
    if (!recordingRow_) {
        return;
    }
    recordingRow_.reset();
    hotkeys_.resumeHotkeys();
    emit stateChanged();
}

ShortcutRecorder::KeyDisposition ShortcutRecorder::handleKeyPress(std::uint32_t keysym,
                                                                  Qt::KeyboardModifiers modifiers) {
    if (!recordingRow_) {
        return KeyDisposition::passedOn;
    }
    if (keysym == escapeKeysym) {
        stopRecording();
        return KeyDisposition::swallowed;
    }
    if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        return KeyDisposition::passedOn;
    }
    const std::optional<std::uint32_t> keyCode = HotkeyKeyMap::keyCodeForKeysym(keysym);
    if (!keyCode) {
        // A modifier on its own, or a key no hot key can use: keep listening.
        return KeyDisposition::passedOn;
    }
    const std::size_t row = *recordingRow_;
    const HotkeyConfig candidate{std::int64_t(*keyCode),
                                 HotkeyConfig::carbonModifiersFromFlags(modifiers)};
    conflicts_.at(row) = viewModel_.validateHotkeyConflict(candidate, row);
    if (!conflicts_.at(row)) {
        viewModel_.editSettings([&](AppSettings& s) { s.*hotkeyActions[row].field = candidate; });
    }
    stopRecording();
    return KeyDisposition::swallowed;
}

} // namespace lumadex
