#pragma once

#include "editor/backdrop/Binding.h"
#include "model/BackdropSubSettings.h"

#include <QWidget>
#include <array>

namespace lumadex {

class EnhancedSlider;
class PreviewTileButton;
class SegmentedPicker;

// The Overlay tab: five type previews; while the type is not none, the opacity slider (0-100,
// default 10) and the overlay/underlay picker. A type click writes the whole settings with the
// current opacity and position, so they come back when another type is chosen.
class OverlaySettingsView : public QWidget {
    Q_OBJECT

public:
    explicit OverlaySettingsView(Binding<OverlaySettings> overlay, QWidget* parent = nullptr);

    void refresh();
    PreviewTileButton* typeButton(OverlayType type) const {
        return typeButtons_.at(static_cast<std::size_t>(type));
    }
    EnhancedSlider* opacitySlider() const { return opacity_; }
    SegmentedPicker* positionPicker() const { return position_; }

private:
    Binding<OverlaySettings> overlay_;
    std::array<PreviewTileButton*, allOverlayTypes.size()> typeButtons_{};
    QWidget* details_;
    EnhancedSlider* opacity_;
    SegmentedPicker* position_;
};

} // namespace lumadex
