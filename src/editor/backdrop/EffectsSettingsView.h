#pragma once

#include "editor/backdrop/Binding.h"
#include "model/BackdropSubSettings.h"

#include <QWidget>
#include <array>
#include <functional>

namespace lumadex {

class EnhancedSlider;
class PreviewTileButton;

// The Effects tab: blur (0-10, step 0.5), noise (0-100) and saturation (0-200, default 100)
// sliders, and twelve preset thumbnails. A preset is selected when all three values lie within
// 0.01 of it; a click hands the whole preset to the callback.
class EffectsSettingsView : public QWidget {
    Q_OBJECT

public:
    static const std::array<EffectPreset, 12>& presets();
    static bool presetMatches(const EffectPreset& preset, const BackdropEffects& effects);

    EffectsSettingsView(Binding<BackdropEffects> effects,
                        std::function<void(const EffectPreset&)> onPresetSelected,
                        QWidget* parent = nullptr);

    void refresh();
    PreviewTileButton* presetButton(std::size_t index) const { return buttons_.at(index); }
    EnhancedSlider* slider(std::size_t index) const { return sliders_.at(index); }

private:
    Binding<BackdropEffects> effects_;
    std::array<EnhancedSlider*, 3> sliders_{};
    std::array<PreviewTileButton*, 12> buttons_{};
};

} // namespace lumadex
