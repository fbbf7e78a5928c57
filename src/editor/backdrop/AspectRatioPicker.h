#pragma once

#include "editor/backdrop/Binding.h"
#include "model/CanvasState.h"

#include <QWidget>
#include <functional>

namespace lumadex {

class CustomSizeInputSection;
class PresetRatiosSection;
class SocialMediaPresetsSection;

// "Aspect Ratio": a panel 280 wide offering the general presets, the social-media presets by
// platform and a custom width and height. Each choice is written into the host's binding
// (`set`; `commit` is not used) and then reported through `onRatioSelected`, once per press,
// also when the choice is already the current one. The custom texts and whether their fields
// are open belong to the picker and live as long as it does. A complete component that a host
// places.
class AspectRatioPicker : public QWidget {
    Q_OBJECT

public:
    AspectRatioPicker(Binding<AspectRatio> selectedRatio,
                      std::function<void(const AspectRatio&)> onRatioSelected,
                      QWidget* parent = nullptr);

    // Writes the choice into the binding, then reports it.
    void selectRatio(const AspectRatio& ratio);
    // The "Custom" ratio of the typed width and height, selected as a preset is; nothing when
    // the texts are not a valid size.
    void applyCustomSize();
    // Shows the binding's current value (after the host changed it).
    void refresh();

    PresetRatiosSection* presetsSection() const { return presets_; }
    SocialMediaPresetsSection* socialSection() const { return social_; }
    CustomSizeInputSection* customSection() const { return custom_; }

private:
    Binding<AspectRatio> selectedRatio_;
    std::function<void(const AspectRatio&)> onRatioSelected_;
    QString customWidth_;
    QString customHeight_;
    bool showCustomInput_ = false;
    PresetRatiosSection* presets_;
    SocialMediaPresetsSection* social_;
    CustomSizeInputSection* custom_;
};

} // namespace lumadex
