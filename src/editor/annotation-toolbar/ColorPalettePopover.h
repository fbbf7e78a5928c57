#pragma once

#include "editor/annotation-toolbar/AnnotationCustomColorPicker.h"
#include "model/CodableColor.h"

#include <QFrame>
#include <QPointer>
#include <functional>
#include <vector>

class QAbstractButton;

namespace lumadex {

class AnchoredPopup;

// The palette's custom colour editor is the shared one: the 120-point saturation/brightness
// square in 2 × 2 cells cached per hue, the eleven-stop hue bar, the truncated hex text and
// opaque colours.
using PaletteCustomColorPicker = AnnotationCustomColorPicker;

// A small palette in a popup, 200 points wide: "Quick Colors" as 28-point circles, each of
// which reports its colour, and "Custom", whose 44 × 24 preview opens the custom picker in a
// nested popover. The picker edits the host's custom colour in place (every drag and committed
// hex text) and reports only on "Apply", which also closes it; the palette itself never closes
// and never changes the custom colour on its own.
class ColorPalettePopover : public QFrame {
    Q_OBJECT

public:
    // The host's custom colour, read and written in place.
    struct CustomColor {
        std::function<CodableColor()> get;
        std::function<void(const CodableColor&)> set;
    };

    ColorPalettePopover(std::vector<CodableColor> quickColors, CustomColor customColor,
                        std::function<void(const CodableColor&)> onColorSelected,
                        QWidget* parent = nullptr);

    const std::vector<QAbstractButton*>& quickColorButtons() const { return quickColorButtons_; }
    QAbstractButton* customColorButton() const { return customColorButton_; }
    // The open custom picker, or null.
    PaletteCustomColorPicker* customPicker() const;
    bool isCustomPickerShown() const;
    void toggleCustomPicker();

private:
    CustomColor customColor_;
    std::function<void(const CodableColor&)> onColorSelected_;
    std::vector<QAbstractButton*> quickColorButtons_;
    QAbstractButton* customColorButton_;
    QPointer<AnchoredPopup> customPopup_;
};

} // namespace lumadex
