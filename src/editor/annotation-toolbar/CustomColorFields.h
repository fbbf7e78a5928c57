#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace lumadex {

// The saturation/brightness square of the custom colour picker, painted in 2 × 2-point cells
// of the current hue (white top-left, the pure hue top-right, black along the bottom) and
// cached until the hue or the size changes; a press and every move report the pointer in the
// square's coordinates. The knob, a white ring, sits at (saturation × width,
// (1 − brightness) × height).
class SaturationBrightnessField : public QWidget {
    Q_OBJECT

public:
    explicit SaturationBrightnessField(std::function<void(QPointF, QSizeF)> onDrag,
                                       QWidget* parent = nullptr);

    void setHsb(double hue, double saturation, double brightness);
    QPointF knobCentre() const;
    // The cells drawn for the hue at the square's size; recomputed only when either changed.
    const QImage& grid();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::function<void(QPointF, QSizeF)> onDrag_;
    double hue_ = 0;
    double saturation_ = 1;
    double brightness_ = 1;
    QImage grid_;
    double gridHue_ = -1;
};

// The hue bar: a gradient through eleven stops, and a knob of the current hue whose leading
// edge sits at hue × (width − 16), so that it stays inside the bar. A press and every move
// report the pointer's x.
class HueBar : public QWidget {
    Q_OBJECT

public:
    static constexpr double knobSide = 16;

    explicit HueBar(std::function<void(double x, double width)> onDrag, QWidget* parent = nullptr);

    void setHue(double hue);
    double knobLeft() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::function<void(double, double)> onDrag_;
    double hue_ = 0;
};

} // namespace lumadex
