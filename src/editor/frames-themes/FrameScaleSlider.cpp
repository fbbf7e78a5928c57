#include "editor/frames-themes/FrameScaleSlider.h"

#include "editor/frames-themes/PanelControls.h"
#include "editor/frames-themes/PanelValues.h"
#include "editor/frames-themes/SliderGesture.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace lumadex {

FrameScaleSlider::FrameScaleSlider(double minScale, double maxScale, QWidget* parent)
    : QWidget(parent), minScale_(minScale), maxScale_(maxScale) {
    setObjectName(QStringLiteral("frames.scale"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* header = new QHBoxLayout;
    header->addWidget(makeCaption(tr("Frame Scale"), this));
    header->addStretch();
    readout_ = makeCaption(QString(), this, true);
    readout_->setObjectName(QStringLiteral("frames.scale.readout"));
    header->addWidget(readout_);
    column->addLayout(header);

    auto* controls = new QHBoxLayout;
    controls->setSpacing(8);
    slider_ = makeContinuousSlider(positions, this);
    slider_->setObjectName(QStringLiteral("frames.scale.slider"));
    connectSliderGesture(
        slider_, [this](int position) { emit scaleWritten(scaleAt(position)); },
        [this] { emit gestureEnded(); });
    controls->addWidget(slider_, 1);
    auto* quick = new QHBoxLayout;
    quick->setSpacing(4);
    for (const double value : frames::kQuickScales) {
        auto* button = new QuickValueButton(frames::percentText(value), 26, 36, this);
        connect(button, &QAbstractButton::clicked, this, [this, value] {
            emit scaleWritten(value);
            emit gestureEnded();
        });
        quick->addWidget(button);
        quick_.push_back(button);
    }
    controls->addLayout(quick);
    column->addLayout(controls);
}

double FrameScaleSlider::scaleAt(int position) const {
    if (position <= 0) {
        return minScale_;
    }
    if (position >= positions) {
        return maxScale_;
    }
    return minScale_ + (maxScale_ - minScale_) * position / positions;
}

int FrameScaleSlider::positionOf(double scale) const {
    const double span = maxScale_ - minScale_;
    const double at =
        span > 0 ? (frames::clampedTo(scale, minScale_, maxScale_) - minScale_) / span : 0;
    return static_cast<int>(std::lround(at * positions));
}

void FrameScaleSlider::showScale(double scale) {
    readout_->setText(frames::percentText(scale));
    {
        const QSignalBlocker blocker(slider_);
        slider_->setValue(positionOf(scale));
    }
    for (std::size_t i = 0; i < quick_.size(); ++i) {
        quick_[i]->setCurrent(frames::isCurrentScale(frames::kQuickScales[i], scale));
    }
}

} // namespace lumadex
