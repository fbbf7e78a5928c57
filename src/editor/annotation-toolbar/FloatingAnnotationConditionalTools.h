#pragma once

#include <QWidget>

namespace lumadex {

class AlignmentButtonGroup;
class AnnotationViewModel;
class BlurIntensitySlider;
class DistributionButtonGroup;
class FillModePicker;

// The part of the panel's row that follows the context, each group after its own divider and
// always in this order: the fill modes while a shape tool is current, the blur intensity while
// a blur region is selected, the alignment buttons from two selected annotations and the
// distribution buttons from three. The groups are kept and only shown or hidden, so a control
// that triggered the change (the slider mid-drag) is never destroyed under its own event.
class FloatingAnnotationConditionalTools : public QWidget {
    Q_OBJECT

public:
    explicit FloatingAnnotationConditionalTools(AnnotationViewModel& annotationVM,
                                                QWidget* parent = nullptr);

    FillModePicker* fillModePicker() const { return fillModePicker_; }
    BlurIntensitySlider* blurSlider() const { return blurSlider_; }
    AlignmentButtonGroup* alignmentGroup() const { return alignmentGroup_; }
    DistributionButtonGroup* distributionGroup() const { return distributionGroup_; }

private:
    // A divider and the control in one box, so that both show and hide together.
    QWidget* addGroup(QWidget* control);
    void refresh();

    AnnotationViewModel& annotationVM_;
    FillModePicker* fillModePicker_;
    BlurIntensitySlider* blurSlider_;
    AlignmentButtonGroup* alignmentGroup_;
    DistributionButtonGroup* distributionGroup_;
    QWidget* fillGroup_;
    QWidget* blurGroup_;
    QWidget* alignGroup_;
    QWidget* distributeGroup_;
};

} // namespace lumadex
