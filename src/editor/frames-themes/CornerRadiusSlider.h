#pragma once

#include "editor/frames-themes/QuickValueSlider.h"

namespace lumadex {

// The card's rounded corners at half the radius, in a faint accent plate.
class CornerRadiusPreview : public QWidget {
    Q_OBJECT

public:
    explicit CornerRadiusPreview(QWidget* parent = nullptr);
    void setRadius(double radius);
    double radius() const { return radius_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double radius_ = 0;
};

// "Corner Radius" with the radius in whole pixels, a continuous slider over 0-48, quick buttons
// for 0, 12 and 24, and the preview. A value shown from outside appears clamped to 0-48.
class CornerRadiusSlider : public QuickValueSlider {
    Q_OBJECT

public:
    static constexpr int positionsPerPoint = 10;

    explicit CornerRadiusSlider(QWidget* parent = nullptr);

    void showRadius(double radius);

    CornerRadiusPreview* preview() const { return preview_; }

private:
    CornerRadiusPreview* preview_;
};

} // namespace lumadex
