#pragma once

#include "model/CodableColor.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QAbstractButton;

namespace lumadex {

class AnchoredPopup;
class AnnotationCustomColorPicker;
class ColorPickerViewModel;

// The colour button's popover content: "Pick from Image" with the "Eyedropper" button, the
// quick colours as 28-point circles, and "Custom" with a 44 × 24 swatch that opens the custom
// picker beside it. Applies nothing itself: every choice goes to onColorSelected, with
// dismiss true for a final choice (a quick colour, "Apply") and false for a live change in the
// custom picker, which also writes the custom colour.
class AnnotationColorPopover : public QWidget {
    Q_OBJECT

public:
    struct Callbacks {
        std::function<void(const CodableColor&, bool dismiss)> onColorSelected;
        std::function<void()> onActivateEyedropper; // may be empty: the button then does nothing
        // The write side of the button's custom colour.
        std::function<void(const CodableColor&)> setCustomColor;
    };

    AnnotationColorPopover(std::vector<CodableColor> quickColors, CodableColor customColor,
                           ColorPickerViewModel* colorPickerVM, Callbacks callbacks,
                           QWidget* parent = nullptr);

    const CodableColor& customColor() const { return customColor_; }
    QAbstractButton* eyedropperButton() const { return eyedropperButton_; }
    const std::vector<QAbstractButton*>& quickColorButtons() const { return quickColorButtons_; }
    QAbstractButton* customColorButton() const { return customColorButton_; }
    // The open custom picker, or null.
    AnnotationCustomColorPicker* customPicker() const;
    bool isCustomPickerShown() const;

private:
    void toggleCustomPicker();
    void setCustomColor(const CodableColor& color);

    CodableColor customColor_;
    Callbacks callbacks_;
    QAbstractButton* eyedropperButton_;
    std::vector<QAbstractButton*> quickColorButtons_;
    QAbstractButton* customColorButton_;
    QPointer<AnchoredPopup> customPopup_;
};

} // namespace lumadex
