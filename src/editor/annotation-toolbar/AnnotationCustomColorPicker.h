#pragma once

#include "editor/annotation-toolbar/CustomColorMath.h"
#include "model/CodableColor.h"

#include <QWidget>
#include <functional>

class QLineEdit;
class QPushButton;

namespace lumadex {

class AnchoredPopup;
class HueBar;
class SaturationBrightnessField;

// What the custom colour picker writes back to its popover: the edited colour (the write side
// of a two-way binding), its own open state, every live change and the final choice.
struct CustomColorPickerBindings {
    std::function<void(const CodableColor&)> setSelectedColor;
    std::function<void(bool)> setPresented;
    std::function<void(const CodableColor&)> onColorChanged;
    std::function<void(const CodableColor&)> onApply;
};

// A small hue/saturation/brightness editor: a preview, the saturation/brightness square, the
// hue bar, a hexadecimal field and "Apply". Every drag change and every accepted hexadecimal
// entry (Return) writes the colour and reports it as a live change; "Apply" reports the colour
// as final and closes the popover. When first shown it reads hue, saturation, brightness and
// the hexadecimal text from the colour; a grey has no hue and reads as hue 0. The colour the
// binding holds is never rebuilt from its hue and saturation unless the user edits it, so
// "Apply" without an edit hands back exactly the colour given, translucency included.
class AnnotationCustomColorPicker : public QWidget {
    Q_OBJECT

public:
    AnnotationCustomColorPicker(CodableColor selectedColor, CustomColorPickerBindings bindings,
                                QWidget* parent = nullptr);

    const CodableColor& selectedColor() const { return selectedColor_; }
    const HsbColor& hsb() const { return hsb_; }
    QString hexInput() const;

    SaturationBrightnessField* saturationBrightnessField() const { return square_; }
    HueBar* hueBar() const { return hueBar_; }
    QLineEdit* hexField() const { return hexField_; }
    QPushButton* applyButton() const { return applyButton_; }

    // The operations the controls run.
    void updateSaturationBrightness(QPointF location, QSizeF size);
    void updateHue(double x, double width);
    void applyHexInput();
    void applyAndDismiss();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void updateColorFromHsb();
    void syncFromSelectedColor();
    void updateHexFromColor();
    void setSelectedColor(const CodableColor& color);
    void showHsb();

    CodableColor selectedColor_;
    CustomColorPickerBindings bindings_;
    HsbColor hsb_;
    bool synced_ = false;
    QWidget* preview_;
    SaturationBrightnessField* square_;
    HueBar* hueBar_;
    QLineEdit* hexField_;
    QPushButton* applyButton_;
};

// Opens a custom picker on `color` in a popover beside `anchor`'s trailing edge; the picker's
// own closing (after "Apply") closes the popover, whatever `bindings.setPresented` was.
AnchoredPopup* presentCustomPicker(QWidget* anchor, const CodableColor& color,
                                   CustomColorPickerBindings bindings);

} // namespace lumadex
