#pragma once

#include "editor/annotation-toolbar/AnchoredPopup.h"
#include "editor/backdrop/Binding.h"
#include "model/CodableColor.h"

#include <QWidget>
#include <functional>

namespace lumadex {

class AnnotationCustomColorPicker;

// The custom colour popover's content: the shared hue/saturation/brightness editor bound to a
// colour. Every drag step and accepted hexadecimal entry writes live. In a popover the whole
// visit is one undo step, taken when it closes after a change; shown inline (the colours
// panel's card) each gesture is one, taken when a drag is released or a hex text committed.
// "Apply" tells the optional handler the colour and closes the popover, or asks the inline
// host to dismiss it.
class CustomColorPickerPopover : public QWidget {
    Q_OBJECT

public:
    CustomColorPickerPopover(Binding<CodableColor> selectedColor, AnchoredPopup& popup,
                             std::function<void(const CodableColor&)> onApply = {});
    CustomColorPickerPopover(Binding<CodableColor> selectedColor, std::function<void()> dismiss,
                             std::function<void(const CodableColor&)> onApply, QWidget* parent);

    AnnotationCustomColorPicker* picker() const { return picker_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build(std::function<void(bool)> setPresented,
               std::function<void(const CodableColor&)> onApply);
    void commitWrites();

    Binding<CodableColor> selectedColor_;
    bool wrote_ = false;
    AnnotationCustomColorPicker* picker_;
};

// The "Custom" colour button (44 × 24, radius 4) filled with the bound colour, a checkerboard
// behind it where the colour may be translucent; a click opens the custom colour popover and
// the next click closes it.
class CustomColorButton : public PopoverButton {
    Q_OBJECT

public:
    CustomColorButton(Binding<CodableColor> color, bool checkerboard, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {44, 24}; }

protected:
    void fillPopover(AnchoredPopup& popup) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Binding<CodableColor> color_;
    bool checkerboard_;
};

} // namespace lumadex
