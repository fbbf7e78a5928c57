#pragma once

#include "model/CodableColor.h"

#include <QWidget>
#include <array>

class QFrame;

namespace lumadex {

// The text colour's popover: a preview, eight preset swatches, "Custom" (the colour dialog with
// its alpha channel, so a translucent colour keeps its opacity) and "Apply", which only closes.
// Every choice is written at once through colorChosen; the host feeds the stored colour back.
class WatermarkColorPicker : public QWidget {
    Q_OBJECT

public:
    static const std::array<CodableColor, 8> presetColors;

    explicit WatermarkColorPicker(QWidget* parent = nullptr);

    // The colour the preview shows: the stored one, as read back.
    void setSelectedColor(const CodableColor& color);

signals:
    void colorChosen(const CodableColor& color);
    void applyClicked();

private:
    void chooseCustomColor();

    QFrame* preview_;
    CodableColor selected_;
};

} // namespace lumadex
