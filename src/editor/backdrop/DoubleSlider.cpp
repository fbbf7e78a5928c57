#include "editor/backdrop/DoubleSlider.h"

#include "editor/frames-themes/SliderGesture.h" // the one slider undo rule of the style panels

#include <QSignalBlocker>
#include <cmath>

namespace lumadex {

DoubleSlider::DoubleSlider(double lower, double upper, Binding<double> value, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), lower_(lower), upper_(upper), value_(std::move(value)) {
    setRange(0, resolution);
    setFixedHeight(20);
    connectSliderGesture(
        this, [this](int position) { value_.set(valueAt(position)); }, [this] { value_.commit(); });
    refresh();
}

double DoubleSlider::valueAt(int position) const {
    return lower_ + (upper_ - lower_) * position / resolution;
}

void DoubleSlider::refresh() {
    const double value = value_.get();
    const double fraction = (value - lower_) / (upper_ - lower_);
    const int position =
        std::isfinite(fraction)
            ? static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * resolution))
            : resolution;
    const QSignalBlocker blocker(this);
    setValue(position);
}

void DoubleSlider::mouseDoubleClickEvent(QMouseEvent* event) {
    QSlider::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

} // namespace lumadex
