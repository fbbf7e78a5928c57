#pragma once

#include "editor/colors/UIColor.h"

#include <QAbstractButton>
#include <functional>
#include <vector>

namespace lumadex {

// One preset cell: a 28-point square (radius 4) with a faint border, an accent ring 2 wide and
// a checkmark when selected, and a half-opacity accent ring 1 wide while hovered and not
// selected. The checkmark is black on a light colour, white on a dark one.
class EnhancedPresetColorButton : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int side = 28;

    EnhancedPresetColorButton(const UIColor& color, bool isSelected, ColorScheme scheme,
                              QWidget* parent = nullptr);

    // Light when 0.299 R + 0.587 G + 0.114 B of the device components is above 0.5 (alpha
    // takes no part); a colour with no device components counts as dark.
    static bool isLightColor(const UIColor& color, ColorScheme scheme = ColorScheme::light);

    const UIColor& color() const { return color_; }
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    bool isHovered() const { return hovered_; }
    QColor checkmarkColor() const;

    QSize sizeHint() const override { return {side, side}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    UIColor color_;
    ColorScheme scheme_;
    bool selected_;
    bool hovered_ = false;
};

// A grid of preset colours in reading order with a fixed number of columns, cells 4 apart.
// Every cell whose colour matches the owner's colour is shown selected; a click reports the
// cell's own colour, also when it is already selected. The grid changes nothing itself.
class EnhancedPresetColorsGrid : public QWidget {
    Q_OBJECT

public:
    EnhancedPresetColorsGrid(std::vector<UIColor> colors, const UIColor& selectedColor,
                             std::function<void(const UIColor&)> onColorSelected, int columns,
                             ColorScheme scheme = ColorScheme::light, QWidget* parent = nullptr);

    // Every device component (alpha included) strictly less than 0.01 apart; a colour with no
    // device components matches nothing.
    static bool colorsMatch(const UIColor& a, const UIColor& b,
                            ColorScheme scheme = ColorScheme::light);

    void setSelectedColor(const UIColor& color);
    const std::vector<EnhancedPresetColorButton*>& buttons() const { return buttons_; }

private:
    ColorScheme scheme_;
    std::vector<EnhancedPresetColorButton*> buttons_;
};

} // namespace lumadex
