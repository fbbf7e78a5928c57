#include "editor/annotation-toolbar/FloatingAnnotationConditionalTools.h"

#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/annotation-toolbar/AlignmentButtons.h"
#include "editor/annotation-toolbar/BlurIntensitySlider.h"
#include "editor/annotation-toolbar/FillModePicker.h"
#include "editor/annotation-toolbar/ToolbarButton.h"

#include <QFrame>
#include <QHBoxLayout>

namespace lumadex {

FloatingAnnotationConditionalTools::FloatingAnnotationConditionalTools(
    AnnotationViewModel& annotationVM, QWidget* parent)
    : QWidget(parent), annotationVM_(annotationVM),
      fillModePicker_(new FillModePicker(annotationVM, this)),
      blurSlider_(new BlurIntensitySlider(
          BlurAnnotation{},
          [this](const BlurAnnotation& changed) { annotationVM_.updateAnnotation(changed); },
          this)),
      alignmentGroup_(new AlignmentButtonGroup(annotationVM, this)),
      distributionGroup_(new DistributionButtonGroup(annotationVM, this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    fillGroup_ = addGroup(fillModePicker_);
    blurGroup_ = addGroup(blurSlider_);
    alignGroup_ = addGroup(alignmentGroup_);
    distributeGroup_ = addGroup(distributionGroup_);

    for (const auto signal :
         {&AnnotationViewModel::currentToolChanged, &AnnotationViewModel::selectedAnnotationChanged,
          &AnnotationViewModel::selectedAnnotationsChanged,
          &AnnotationViewModel::annotationsChanged}) {
        connect(&annotationVM_, signal, this, &FloatingAnnotationConditionalTools::refresh);
    }
    refresh();
}

QWidget* FloatingAnnotationConditionalTools::addGroup(QWidget* control) {
    auto* group = new QWidget(this);
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(toolbarDivider(18, group));
    control->setParent(group);
    row->addWidget(control);
    layout()->addWidget(group);
    return group;
}

void FloatingAnnotationConditionalTools::refresh() {
    const std::optional<BlurAnnotation> blur = annotationVM_.selectedBlurAnnotation();
    if (blur) {
        blurSlider_->setAnnotation(*blur);
    }
    const auto selected = annotationVM_.selectedAnnotations().size();
    fillGroup_->setVisible(annotationVM_.isShapeToolSelected());
    blurGroup_->setVisible(blur.has_value());
    alignGroup_->setVisible(selected >= 2);
    distributeGroup_->setVisible(selected >= 3);
}

} // namespace lumadex
