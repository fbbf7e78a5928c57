#pragma once

#include "editor/annotation-toolbar/AnchoredPopup.h"
#include "model/CodableColor.h"

#include <QPointer>

namespace lumadex {

class AnnotationColorPopover;
class AnnotationViewModel;
class ColorPickerViewModel;

// The colour button: a 22-point swatch of the colour for new annotations with a chevron. A
// click opens the colour popover below it; every colour chosen there goes to updateColor, and
// a final choice closes the popover. It owns the custom colour (red at first), which the
// popover edits and shows again when it reopens. "Eyedropper" closes the popover and starts
// colour picking; the first colour picked becomes the annotation colour and picking stops.
class AnnotationColorPicker : public PopoverButton {
    Q_OBJECT

public:
    AnnotationColorPicker(AnnotationViewModel& annotationVM, ColorPickerViewModel* colorPickerVM,
                          QWidget* parent = nullptr);

    // The open popover's content, or null.
    AnnotationColorPopover* popover() const;
    const CodableColor& customColor() const { return customColor_; }

    QSize sizeHint() const override { return {30, 30}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void fillPopover(AnchoredPopup& popup) override;

private:
    void activateEyedropper();

    AnnotationViewModel& annotationVM_;
    QPointer<ColorPickerViewModel> colorPickerVM_;
    CodableColor customColor_;
};

} // namespace lumadex
