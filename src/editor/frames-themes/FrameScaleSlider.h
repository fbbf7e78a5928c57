#pragma once

#include "editor/frames-themes/QuickValueSlider.h"

namespace lumadex {

// "Frame Scale" with the scale as a truncated percentage, a continuous slider from `minScale`
// to `maxScale` and quick buttons for 75 %, 100 % and 150 %.
class FrameScaleSlider : public QuickValueSlider {
    Q_OBJECT

public:
    static constexpr int positions = 1500; // one per thousandth of the panel's range

    FrameScaleSlider(double minScale, double maxScale, QWidget* parent = nullptr);

    void showScale(double scale);

private:
    int positionOf(double scale) const;

    double minScale_;
    double maxScale_;
};

} // namespace lumadex
