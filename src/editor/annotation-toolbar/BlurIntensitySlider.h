#pragma once

#include "model/Annotations.h"

#include <QWidget>
#include <functional>

class QLabel;
class QSlider;

namespace lumadex {

// The intensity of the selected blur region: the blur type's symbol, "Intensity", a slider
// from 0 to 1 in steps of 0.05 and the value as a whole percentage. Each step the user makes
// hands a copy of the region with the new intensity to onUpdate. A region given from outside
// (undo, another region selected) moves the knob without reporting anything, so copying a
// value in never records a new undo step.
class BlurIntensitySlider : public QWidget {
    Q_OBJECT

public:
    static constexpr int stepsPerUnit = 20; // 0.05 per step

    BlurIntensitySlider(BlurAnnotation annotation,
                        std::function<void(const BlurAnnotation&)> onUpdate,
                        QWidget* parent = nullptr);

    // The embedder's newer copy of the selected region.
    void setAnnotation(const BlurAnnotation& annotation);
    const BlurAnnotation& annotation() const { return annotation_; }
    double localIntensity() const { return localIntensity_; }

    QSlider* slider() const { return slider_; }
    QString percentageText() const;
    QString symbolName() const;
    static QString symbolName(BlurType type);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void userMovedSlider(int step);
    void showIntensity();

    BlurAnnotation annotation_;
    std::function<void(const BlurAnnotation&)> onUpdate_;
    double localIntensity_;
    QLabel* icon_;
    QSlider* slider_;
    QLabel* percentage_;
};

} // namespace lumadex
