#pragma once

#include <QFrame>

class QLabel;
class QPushButton;
class QToolButton;

namespace lumadex {

class ColorPickerViewModel;
class PickedColor;

// The bar over the canvas while the eyedropper is on: a close button that leaves picking, the
// title, the colour under the pointer as a swatch and its value (a click cycles HEX, RGB and
// HSL), the last committed colour after "Last:", and "Copied!" after each copy. It keeps no
// state: everything is read from the colour picker's model whenever it changes.
class FloatingColorPickerPanel : public QFrame {
    Q_OBJECT
public:
    explicit FloatingColorPickerPanel(ColorPickerViewModel& viewModel, QWidget* parent = nullptr);

    QToolButton* closeButton() const { return close_; }
    QPushButton* valueButton() const { return value_; }
    QLabel* hint() const { return hint_; }
    QLabel* lastValue() const { return lastValue_; }
    QLabel* copiedNotice() const { return copied_; }

private:
    void refresh();

    ColorPickerViewModel& viewModel_;
    QToolButton* close_;
    QWidget* current_;
    QLabel* swatch_;
    QPushButton* value_;
    QLabel* hint_;
    QWidget* lastGroup_;
    QLabel* lastSwatch_;
    QLabel* lastValue_;
    QLabel* copied_;
};

// A round swatch of a colour, ringed, `points` wide; translucent colours show as such.
QPixmap colorSwatch(const PickedColor& color, int points, qreal ratio);

} // namespace lumadex
