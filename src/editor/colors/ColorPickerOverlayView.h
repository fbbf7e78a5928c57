#pragma once

#include "editor/colors/EyedropperGeometry.h"
#include "editor/colors/MouseTrackingBridge.h"

#include <QImage>
#include <functional>

namespace lumadex {

class ColorPickerViewModel;
class PickedColor;

// The eyedropper laid over the whole canvas area while picking is on: each pointer move maps
// the pointer back through the canvas's zoom, pan and rotation to the screenshot, reads that one
// pixel of the screenshot and publishes the point and the colour in the view model; beside the
// pointer it paints the magnifier, and "Copied!" while the model shows its feedback. A click
// commits the colour; a double click also makes it the backdrop's; Alt doubles the zoom.
class ColorPickerOverlayView : public MouseTrackingBridge {
    Q_OBJECT
public:
    // The canvas's current layout, read on every move (the canvas may zoom or pan meanwhile).
    using LayoutSource = std::function<eyedropper::CanvasLayout()>;

    static constexpr double magnifierCaptureRadius = 10;
    static constexpr double optionMagnification = 10;

    ColorPickerOverlayView(ColorPickerViewModel& viewModel, QImage screenshot, LayoutSource layout,
                           QWidget* parent = nullptr);

    // Told after a single click commits a colour, and after a double click commits one.
    std::function<void(const PickedColor&)> onColorPicked;
    std::function<void(const PickedColor&)> onApplyToBackdrop;

    // Maps a pointer position to the screenshot and updates the view model.
    void updateColor(QPointF location);
    QPointF mousePosition() const { return mousePosition_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void click();
    void doubleClick();
    void clearPointer();

    ColorPickerViewModel& viewModel_;
    // Kept in the format pixels are read in, converted once, not on every move.
    QImage screenshot_;
    LayoutSource layout_;
    QPointF mousePosition_;
};

} // namespace lumadex
