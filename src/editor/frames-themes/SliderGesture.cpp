#include "editor/frames-themes/SliderGesture.h"

#include <QSlider>

namespace lumadex {

void connectSliderGesture(QSlider* slider, std::function<void(int position)> write,
                          std::function<void()> commit) {
    auto shared = std::make_shared<std::function<void()>>(std::move(commit));
    QObject::connect(slider, &QSlider::valueChanged, slider,
                     [slider, write = std::move(write), shared](int position) {
                         write(position);
                         if (!slider->isSliderDown()) {
                             (*shared)();
                         }
                     });
    QObject::connect(slider, &QSlider::sliderReleased, slider, [shared] { (*shared)(); });
}

} // namespace lumadex
