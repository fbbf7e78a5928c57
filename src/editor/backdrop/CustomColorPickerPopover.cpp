#include "editor/backdrop/CustomColorPickerPopover.h"

#include "editor/annotation-toolbar/AnnotationCustomColorPicker.h"
#include "editor/annotation-toolbar/CustomColorFields.h"
#include "editor/backdrop/SwatchRules.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace lumadex {

CustomColorPickerPopover::CustomColorPickerPopover(Binding<CodableColor> selectedColor,
                                                   AnchoredPopup& popup,
                                                   std::function<void(const CodableColor&)> onApply)
    : QWidget(&popup), selectedColor_(std::move(selectedColor)) {
    build(
        [&popup](bool presented) {
            if (!presented) {
                popup.close();
            }
        },
        std::move(onApply));
    connect(&popup, &AnchoredPopup::closed, this, &CustomColorPickerPopover::commitWrites);
}

CustomColorPickerPopover::CustomColorPickerPopover(Binding<CodableColor> selectedColor,
                                                   std::function<void()> dismiss,
                                                   std::function<void(const CodableColor&)> onApply,
                                                   QWidget* parent)
    : QWidget(parent), selectedColor_(std::move(selectedColor)) {
    build(
        [dismiss = std::move(dismiss)](bool presented) {
            if (!presented && dismiss) {
                dismiss();
            }
        },
        std::move(onApply));
    // Connected after the picker's own handler, so the committed colour is already written.
    connect(picker_->hexField(), &QLineEdit::returnPressed, this,
            &CustomColorPickerPopover::commitWrites);
    for (QWidget* control : {static_cast<QWidget*>(picker_->saturationBrightnessField()),
                             static_cast<QWidget*>(picker_->hueBar())}) {
        control->installEventFilter(this);
    }
}

void CustomColorPickerPopover::build(std::function<void(bool)> setPresented,
                                     std::function<void(const CodableColor&)> onApply) {
    CustomColorPickerBindings bindings;
    bindings.setSelectedColor = [this](const CodableColor& color) {
        wrote_ = true;
        selectedColor_.set(color);
    };
    bindings.setPresented = std::move(setPresented);
    // The handler learns the colour as the binding reads it back.
    bindings.onApply = [this, onApply = std::move(onApply)](const CodableColor&) {
        if (onApply) {
            onApply(selectedColor_.get());
        }
    };
    picker_ = new AnnotationCustomColorPicker(selectedColor_.get(), std::move(bindings), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picker_);
}

bool CustomColorPickerPopover::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        commitWrites();
    }
    return QWidget::eventFilter(watched, event);
}

void CustomColorPickerPopover::commitWrites() {
    if (wrote_) {
        wrote_ = false;
        selectedColor_.commit();
    }
}

CustomColorButton::CustomColorButton(Binding<CodableColor> color, bool checkerboard,
                                     QWidget* parent)
    : PopoverButton(parent), color_(std::move(color)), checkerboard_(checkerboard) {
    setFixedSize(44, 24);
    setCursor(Qt::PointingHandCursor);
}

void CustomColorButton::fillPopover(AnchoredPopup& popup) {
    auto* layout = new QVBoxLayout(&popup);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new CustomColorPickerPopover(color_, popup));
}

void CustomColorButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(area, 4, 4);
    if (checkerboard_) {
        painter.save();
        painter.setClipPath(shape);
        paintCheckerboard(painter, area);
        painter.restore();
    }
    painter.fillPath(shape, color_.get().color());
    QColor outline = palette().color(QPalette::WindowText);
    outline.setAlphaF(0.3f);
    painter.setPen(QPen(outline, 1));
    painter.drawPath(shape);
}

} // namespace lumadex
