#include "editor/frames-themes/CornerRadiusSlider.h"

#include "editor/frames-themes/FrameChrome.h"
#include "editor/frames-themes/PanelControls.h"
#include "editor/frames-themes/PanelValues.h"
#include "editor/frames-themes/SliderGesture.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace lumadex {

CornerRadiusPreview::CornerRadiusPreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frames.cornerRadius.preview"));
    setFixedHeight(32);
}

void CornerRadiusPreview::setRadius(double radius) {
    radius_ = radius;
    update();
}

void CornerRadiusPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = panelColors().accent;
    const QRectF plate = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double r = chrome::fittedRadius(radius_ * 0.5, plate);
    painter.setPen(QPen(accent, 1));
    painter.setBrush(frames::withOpacity(accent, 0.2));
    painter.drawRoundedRect(plate, r, r);
}

CornerRadiusSlider::CornerRadiusSlider(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frames.cornerRadius"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* header = new QHBoxLayout;
    header->addWidget(makeCaption(tr("Corner Radius"), this));
    header->addStretch();
    readout_ = makeCaption(QString(), this, true);
    readout_->setObjectName(QStringLiteral("frames.cornerRadius.readout"));
    header->addWidget(readout_);
    column->addLayout(header);

    auto* controls = new QHBoxLayout;
    controls->setSpacing(8);
    slider_ =
        makeContinuousSlider(static_cast<int>(frames::kMaxCornerRadius) * positionsPerPoint, this);
    slider_->setObjectName(QStringLiteral("frames.cornerRadius.slider"));
    connectSliderGesture(
        slider_,
        [this](int position) {
            emit radiusWritten(static_cast<double>(position) / positionsPerPoint);
        },
        [this] { emit gestureEnded(); });
    controls->addWidget(slider_, 1);
    auto* quick = new QHBoxLayout;
    quick->setSpacing(4);
    for (const double value : frames::kQuickRadii) {
        auto* button = new QuickValueButton(QString::number(static_cast<int>(value)), 20, 28, this);
        connect(button, &QAbstractButton::clicked, this, [this, value] {
            emit radiusWritten(value);
            emit gestureEnded();
        });
        quick->addWidget(button);
        quick_.push_back(button);
    }
    controls->addLayout(quick);
    column->addLayout(controls);
    preview_ = new CornerRadiusPreview(this);
    column->addWidget(preview_);
}

void CornerRadiusSlider::showRadius(double radius) {
    const double shown = frames::clampedCornerRadius(radius);
    readout_->setText(frames::pixelText(shown));
    {
        const QSignalBlocker blocker(slider_);
        slider_->setValue(static_cast<int>(std::lround(shown * positionsPerPoint)));
    }
    for (std::size_t i = 0; i < quick_.size(); ++i) {
        quick_[i]->setCurrent(frames::isCurrentRadius(frames::kQuickRadii[i], radius));
    }
    preview_->setRadius(shown);
}

} // namespace lumadex
