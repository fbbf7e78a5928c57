#pragma once

#include <functional>

namespace lumadex {

struct EditorEdit;
struct PresetTheme;
struct Theme;

// The one-step style commands: a saved theme, a built-in preset theme, another gradient. Each
// ends with one undo snapshot.
class EditorStyleCommands {
public:
    EditorStyleCommands(EditorEdit& edit, std::function<void()> saveState)
        : edit_(edit), saveState_(std::move(saveState)) {}

    // The theme's style; it becomes the current theme, the preset id stays.
    void applyTheme(const Theme& theme);
    // The preset's style and id; the current theme becomes a new theme made of the preset.
    void applyPresetTheme(const PresetTheme& preset);
    // A built-in gradient other than the current one, with the custom colours cleared.
    void shuffleGradient();

private:
    EditorEdit& edit_;
    std::function<void()> saveState_;
};

} // namespace lumadex
