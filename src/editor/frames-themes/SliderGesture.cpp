#include "editor/frames-themes/SliderGesture.h"

#include <QSlider>

#include <memory>

namespace lumadex {

void connectSliderGesture(QSlider* slider, std::function<void(int position)> write,
                          std::function<void()> commit) {
    struct Gesture {
        std::function<void(int)> write;
        std::function<void()> commit;
        bool dragWrote = false; // a press and release that moved nothing takes no undo step
    };
    auto gesture = std::make_shared<Gesture>(Gesture{std::move(write), std::move(commit)});
    QObject::connect(slider, &QSlider::valueChanged, slider, [slider, gesture](int position) {
        gesture->write(position);
        if (slider->isSliderDown()) {
            gesture->dragWrote = true;
        } else {
            gesture->commit();
        }
    });
    QObject::connect(slider, &QSlider::sliderReleased, slider, [gesture] {
        if (std::exchange(gesture->dragWrote, false)) {
            gesture->commit();
        }
    });
}

} // namespace lumadex
