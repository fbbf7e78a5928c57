#include "editor/core/EditorStyleCommands.h"

#include "editor/core/EditorEdit.h"
#include "model/GradientPreset.h"

namespace lumadex {

void EditorStyleCommands::applyTheme(const Theme& theme) {
    edit_.backdrop.set(theme.backdrop);
    edit_.mockup.set(theme.mockup);
    edit_.frameStyle.set(theme.frameStyle);
    edit_.currentTheme.set(theme);
    saveState_();
}

void EditorStyleCommands::applyPresetTheme(const PresetTheme& preset) {
    edit_.backdrop.set(preset.backdrop);
    edit_.mockup.set(preset.mockup);
    edit_.frameStyle.set(preset.frameStyle);
    edit_.currentPresetThemeId.set(preset.id);
    const Date now = Date::now();
    edit_.currentTheme.set(Theme{QUuid::createUuid(), preset.name, preset.backdrop, preset.mockup,
                                 preset.frameStyle, now, now});
    saveState_();
}

void EditorStyleCommands::shuffleGradient() {
    const GradientPreset& picked =
        GradientPreset::randomPreset(edit_.backdrop.get().gradientPreset);
    // Three published changes, as the backdrop panel observes each; the remembered style only
    // sees the last.
    edit_.backdrop.change([&](BackdropSettings& backdrop) { backdrop.gradientPreset = picked.id; });
    edit_.backdrop.change(
        [](BackdropSettings& backdrop) { backdrop.customGradientColors.reset(); });
    edit_.backdrop.change(
        [](BackdropSettings& backdrop) { backdrop.type = BackdropType::gradient; });
    saveState_();
}

} // namespace lumadex
