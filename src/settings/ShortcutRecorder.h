#pragma once

#include "model/HotkeyConfig.h"

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace lumadex {

class HotkeyControlProtocol;
class SettingsViewModel;

// The Shortcuts pane's recording state: which of the five rows listens for a new combination
// (one at most: starting another row stops the first), and each row's conflict message. While
// a row listens the global hot keys are suspended; stopping restores them. The pane's key
// filter hands every key press here. GUI thread only.
class ShortcutRecorder final : public QObject {
    Q_OBJECT

public:
    // What happens to a key press while recording.
    enum class KeyDisposition { swallowed, passedOn };

    ShortcutRecorder(SettingsViewModel& viewModel, HotkeyControlProtocol& hotkeys,
                     QObject* parent = nullptr);
    ~ShortcutRecorder() override;

    std::optional<std::size_t> recordingRow() const { return recordingRow_; }
    std::optional<QString> conflictMessage(std::size_t row) const { return conflicts_.at(row); }

    // A click on a row's key cap: stops that row when it listens, else starts it.
    void toggleRecording(std::size_t row);
    void stopRecording();

    // A key press: the X keysym and the held modifiers (Ctrl, Alt, Shift, Meta = Super).
    // Escape stops; a key without Ctrl, Alt or Super passes on; otherwise the combination is
    // taken, or refused with the conflict message. Nothing is swallowed while idle.
    KeyDisposition handleKeyPress(std::uint32_t keysym, Qt::KeyboardModifiers modifiers);

signals:
    void stateChanged();

private:
    SettingsViewModel& viewModel_;
    HotkeyControlProtocol& hotkeys_;
    std::optional<std::size_t> recordingRow_;
    std::array<std::optional<QString>, 5> conflicts_;
};

} // namespace lumadex
