#pragma once

#include "editor/backdrop/Binding.h"
#include "model/CodableColor.h"

#include <QWidget>
#include <array>

namespace lumadex {

class ColorSwatchButton;
class CustomColorButton;

// "Color": the ten preset swatches (a click is one write and one undo step) and the "Custom"
// button with the custom colour popover. The selected swatch is the one within 0.01 per channel
// of the bound colour, whatever set it.
class SolidColorPicker : public QWidget {
    Q_OBJECT

public:
    static const std::array<CodableColor, 10>& presetColors();

    explicit SolidColorPicker(Binding<CodableColor> selectedColor, QWidget* parent = nullptr);

    void refresh();
    ColorSwatchButton* swatch(std::size_t index) const { return swatches_.at(index); }
    CustomColorButton* customButton() const { return customButton_; }

private:
    Binding<CodableColor> selectedColor_;
    std::array<ColorSwatchButton*, 10> swatches_{};
    CustomColorButton* customButton_;
};

} // namespace lumadex
