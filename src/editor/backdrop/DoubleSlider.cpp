#include "editor/backdrop/DoubleSlider.h"

#include <QSignalBlocker>
#include <cmath>

namespace lumadex {

DoubleSlider::DoubleSlider(double lower, double upper, Binding<double> value, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), lower_(lower), upper_(upper), value_(std::move(value)) {
    setRange(0, resolution);
    setFixedHeight(20);
    connect(this, &QSlider::valueChanged, this, &DoubleSlider::positionChanged);
    connect(this, &QSlider::sliderReleased, this, [this] {
        if (dragWrote_) {
            dragWrote_ = false;
            value_.commit();
        }
    });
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

void DoubleSlider::positionChanged(int position) {
    if (isSliderDown()) {
        dragWrote_ = true;
        value_.set(valueAt(position));
    } else {
        value_.apply(valueAt(position));
    }
}

void DoubleSlider::mouseDoubleClickEvent(QMouseEvent* event) {
    QSlider::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

} // namespace lumadex
