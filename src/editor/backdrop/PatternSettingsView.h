#pragma once

#include "editor/backdrop/Binding.h"
#include "model/BackdropSubSettings.h"

#include <QWidget>
#include <array>

namespace lumadex {

class ColorSwatchButton;
class CustomColorButton;
class EnhancedSlider;
class PreviewTileButton;

QString displayName(PatternType type);

// The Pattern tab: eight type previews; while the type is not none, intensity and thickness in
// percent (the stored fractions times 100), eight translucent colour presets (selected within
// 0.05 per channel, alpha included) and the custom colour popover.
class PatternSettingsView : public QWidget {
    Q_OBJECT

public:
    static const std::array<CodableColor, 8>& presetColors();

    explicit PatternSettingsView(Binding<PatternSettings> pattern, QWidget* parent = nullptr);

    void refresh();
    PreviewTileButton* typeButton(PatternType type) const {
        return typeButtons_.at(static_cast<std::size_t>(type));
    }
    EnhancedSlider* intensitySlider() const { return intensity_; }
    EnhancedSlider* thicknessSlider() const { return thickness_; }
    ColorSwatchButton* swatch(std::size_t index) const { return swatches_.at(index); }
    QWidget* details() const { return details_; }

private:
    Binding<PatternSettings> pattern_;
    std::array<PreviewTileButton*, allPatternTypes.size()> typeButtons_{};
    std::array<ColorSwatchButton*, 8> swatches_{};
    QWidget* details_;
    EnhancedSlider* intensity_;
    EnhancedSlider* thickness_;
    CustomColorButton* customButton_;
};

} // namespace lumadex
