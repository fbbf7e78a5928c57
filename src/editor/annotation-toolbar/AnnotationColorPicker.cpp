#include "editor/annotation-toolbar/AnnotationColorPicker.h"

#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/annotation-editing/NamedColors.h"
#include "editor/annotation-toolbar/AnchoredPopup.h"
#include "editor/annotation-toolbar/AnnotationColorPopover.h"
#include "editor/annotation-toolbar/Faded.h"
#include "editor/annotation-toolbar/ToolbarButton.h"
#include "editor/colors/ColorPickerViewModel.h"

#include <QPainter>
#include <QVBoxLayout>

namespace lumadex {

namespace {

constexpr double buttonSwatchSide = 22;

} // namespace

AnnotationColorPicker::AnnotationColorPicker(AnnotationViewModel& annotationVM,
                                             ColorPickerViewModel* colorPickerVM, QWidget* parent)
    : PopoverButton(parent), annotationVM_(annotationVM), colorPickerVM_(colorPickerVM),
      customColor_(namedColors::red) {
    setObjectName(QStringLiteral("annotation.color"));
    setToolTip(tr("Annotation color"));
    connect(&annotationVM_, &AnnotationViewModel::toolSettingsChanged, this,
            qOverload<>(&QWidget::update));
}

AnnotationColorPopover* AnnotationColorPicker::popover() const {
    return popup() ? popup()->findChild<AnnotationColorPopover*>() : nullptr;
}

void AnnotationColorPicker::fillPopover(AnchoredPopup& popup) {
    auto* layout = new QVBoxLayout(&popup);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AnnotationColorPopover(
        annotationVM_.quickColors(), customColor_, colorPickerVM_,
        {.onColorSelected =
             [this](const CodableColor& color, bool dismiss) {
                 annotationVM_.updateColor(color);
                 if (dismiss) {
                     closePopover();
                 }
             },
         .onActivateEyedropper = [this] { activateEyedropper(); },
         .setCustomColor = [this](const CodableColor& color) { customColor_ = color; }},
        &popup));
}

void AnnotationColorPicker::activateEyedropper() {
    closePopover();
    if (!colorPickerVM_) {
        return;
    }
    ColorPickerViewModel* picker = colorPickerVM_;
    // Held weakly: the panel, and with it this button, may be gone when a colour is picked
    // (starting to pick can make the editor leave annotation mode). The handler serves one
    // pick and then hands the callback back to whoever had it before (the editor's own), so
    // a later pick never reaches a closed popover's button.
    QPointer<AnnotationViewModel> annotationVM(&annotationVM_);
    QPointer<ColorPickerViewModel> weakPicker(picker);
    auto previous = std::move(picker->onColorPicked);
    picker->onColorPicked = [annotationVM, weakPicker,
                             previous = std::move(previous)](const PickedColor& color) mutable {
        // Everything the handler needs is taken out first: restoring the earlier callback
        // destroys this closure.
        const QPointer<AnnotationViewModel> target = annotationVM;
        const QPointer<ColorPickerViewModel> source = weakPicker;
        auto restored = std::move(previous);
        if (target) {
            target->updateColor(
                CodableColor{color.red(), color.green(), color.blue(), color.alpha()});
        }
        if (source) {
            source->stopColorPicking();
            source->onColorPicked = std::move(restored);
        }
    };
    // Last: what it sets off may delete this button.
    picker->startColorPicking();
}

void AnnotationColorPicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF swatch(0, 0, buttonSwatchSide, buttonSwatchSide);
    swatch.moveCenter(QRectF(rect()).center());
    painter.setBrush(annotationVM_.toolSettings().color.color());
    painter.setPen(QPen(faded(primaryColor(), 0.25), 1));
    painter.drawEllipse(swatch.adjusted(0.5, 0.5, -0.5, -0.5));
    QRectF chevron(0, 0, 7, 7);
    chevron.moveCenter(swatch.center() + QPointF(0, 1));
    paintSymbol(painter, QStringLiteral("chevron.down"), 7, QColor(0, 0, 0, 128),
                chevron.translated(0, 0.5));
    paintSymbol(painter, QStringLiteral("chevron.down"), 7, Qt::white, chevron);
}

} // namespace lumadex
