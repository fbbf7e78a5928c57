#include "editor/frames-themes/QuickValueSlider.h"

#include "editor/frames-themes/PanelControls.h"
#include "editor/frames-themes/SliderGesture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace lumadex {

QuickValueSlider::QuickValueSlider(const QString& caption, int positions,
                                   std::function<double(int)> valueAt,
                                   const std::vector<QuickValue>& quickValues,
                                   std::pair<int, int> quickWidths, QWidget* parent)
    : QWidget(parent), column_(new QVBoxLayout(this)), readout_(makeCaption(QString(), this, true)),
      slider_(makeContinuousSlider(positions, this)) {
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(6);
    auto* header = new QHBoxLayout;
    header->addWidget(makeCaption(caption, this));
    header->addStretch();
    header->addWidget(readout_);
    column_->addLayout(header);

    auto* controls = new QHBoxLayout;
    controls->setSpacing(8);
    connectSliderGesture(
        slider_,
        [this, valueAt = std::move(valueAt)](int position) {
            emit valueWritten(valueAt(position));
        },
        [this] { emit gestureEnded(); });
    controls->addWidget(slider_, 1);
    auto* quick = new QHBoxLayout;
    quick->setSpacing(4);
    for (const QuickValue& q : quickValues) {
        auto* button = new QuickValueButton(q.text, quickWidths.first, quickWidths.second, this);
        connect(button, &QAbstractButton::clicked, this, [this, value = q.value] {
            emit valueWritten(value);
            emit gestureEnded();
        });
        quick->addWidget(button);
        quick_.push_back(button);
        quickValues_.push_back(q.value);
    }
    controls->addLayout(quick);
    column_->addLayout(controls);
}

void QuickValueSlider::showValue(const QString& readout, int position,
                                 const std::function<bool(double quickValue)>& isCurrent) {
    readout_->setText(readout);
    {
        const QSignalBlocker blocker(slider_);
        slider_->setValue(position);
    }
    for (std::size_t i = 0; i < quick_.size(); ++i) {
        quick_[i]->setCurrent(isCurrent(quickValues_[i]));
    }
}

} // namespace lumadex
