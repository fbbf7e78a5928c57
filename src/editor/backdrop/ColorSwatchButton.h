#pragma once

#include "model/CodableColor.h"

#include <QAbstractButton>

namespace lumadex {

// One square colour swatch (32 × 32, radius 6): an accent outline 2 wide and a checkmark
// (black on light colours, white on dark) when selected, a faint outline otherwise. The solid
// swatches add a hover ring on unselected swatches; the pattern swatches show a checkerboard
// behind translucent colours and no hover.
class ColorSwatchButton : public QAbstractButton {
    Q_OBJECT

public:
    enum class Style { solid, pattern };

    ColorSwatchButton(const CodableColor& color, Style style, QWidget* parent = nullptr);

    const CodableColor& color() const { return color_; }
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    // The checkmark's colour; meaningful while selected.
    QColor checkmarkColor() const;

    QSize sizeHint() const override { return {32, 32}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    CodableColor color_;
    Style style_;
    bool selected_ = false;
    bool hovered_ = false;
};

} // namespace lumadex
