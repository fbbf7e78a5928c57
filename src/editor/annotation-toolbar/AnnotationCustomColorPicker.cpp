#include "editor/annotation-toolbar/AnnotationCustomColorPicker.h"

#include "editor/annotation-toolbar/AnchoredPopup.h"
#include "editor/annotation-toolbar/CustomColorFields.h"
#include "editor/annotation-toolbar/Faded.h"
#include "editor/annotation-toolbar/ToolbarButton.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>

namespace lumadex {

namespace {

constexpr int pickerWidth = 200;
constexpr int pickerMargin = 12;

QLabel* captionLabel(const QString& text, int fixedWidth, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(10);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1").arg(secondaryColor().name()));
    if (fixedWidth > 0) {
        label->setFixedWidth(fixedWidth);
    }
    return label;
}

} // namespace

AnnotationCustomColorPicker::AnnotationCustomColorPicker(CodableColor selectedColor,
                                                         CustomColorPickerBindings bindings,
                                                         QWidget* parent)
    : QWidget(parent), selectedColor_(selectedColor), bindings_(std::move(bindings)),
      preview_(new QWidget(this)),
      square_(new SaturationBrightnessField(
          [this](QPointF location, QSizeF size) { updateSaturationBrightness(location, size); },
          this)),
      hueBar_(new HueBar([this](double x, double barWidth) { updateHue(x, barWidth); }, this)),
      hexField_(new QLineEdit(this)), applyButton_(new QPushButton(tr("Apply"), this)) {
    setObjectName(QStringLiteral("annotation.customColorPicker"));
    setFixedWidth(pickerWidth);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(pickerMargin, pickerMargin, pickerMargin, pickerMargin);
    stack->setSpacing(12);

    preview_->setFixedHeight(40);
    stack->addWidget(preview_);
    stack->addWidget(square_);

    auto* hueRow = new QHBoxLayout;
    hueRow->setSpacing(8);
    hueRow->addWidget(captionLabel(QStringLiteral("H"), 16, this));
    hueRow->addWidget(hueBar_);
    stack->addLayout(hueRow);

    auto* hexRow = new QHBoxLayout;
    hexRow->addWidget(captionLabel(QStringLiteral("#"), 0, this));
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(10);
    hexField_->setFont(mono);
    hexField_->setFrame(false);
    hexField_->setFixedWidth(60);
    hexField_->setTextMargins(6, 4, 6, 4);
    connect(hexField_, &QLineEdit::returnPressed, this,
            &AnnotationCustomColorPicker::applyHexInput);
    hexRow->addWidget(hexField_);
    hexRow->addStretch();
    stack->addLayout(hexRow);

    applyButton_->setDefault(true);
    connect(applyButton_, &QPushButton::clicked, this,
            &AnnotationCustomColorPicker::applyAndDismiss);
    stack->addWidget(applyButton_, 0, Qt::AlignHCenter);
    showHsb();
}

QString AnnotationCustomColorPicker::hexInput() const {
    return hexField_->text();
}

void AnnotationCustomColorPicker::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!synced_) {
        synced_ = true;
        syncFromSelectedColor();
    }
}

void AnnotationCustomColorPicker::updateSaturationBrightness(QPointF location, QSizeF size) {
    std::tie(hsb_.saturation, hsb_.brightness) = saturationBrightnessAt(location, size);
    updateColorFromHsb();
}

void AnnotationCustomColorPicker::updateHue(double x, double barWidth) {
    hsb_.hue = hueAt(x, barWidth);
    updateColorFromHsb();
}

void AnnotationCustomColorPicker::updateColorFromHsb() {
    setSelectedColor(colorFromHsb(hsb_));
    updateHexFromColor();
    showHsb();
    if (bindings_.onColorChanged) {
        bindings_.onColorChanged(selectedColor_);
    }
}

void AnnotationCustomColorPicker::applyHexInput() {
    const std::optional<CodableColor> parsed = parseHexText(hexField_->text());
    if (!parsed) {
        return; // ignored silently; the text stays as typed
    }
    setSelectedColor(*parsed);
    syncFromSelectedColor();
    if (bindings_.onColorChanged) {
        bindings_.onColorChanged(selectedColor_);
    }
}

void AnnotationCustomColorPicker::applyAndDismiss() {
    if (bindings_.onApply) {
        bindings_.onApply(selectedColor_);
    }
    if (bindings_.setPresented) {
        bindings_.setPresented(false);
    }
}

void AnnotationCustomColorPicker::syncFromSelectedColor() {
    const std::optional<HsbColor> read = hsbFromColor(selectedColor_);
    if (!read) {
        return;
    }
    hsb_ = *read;
    showHsb();
    updateHexFromColor();
}

void AnnotationCustomColorPicker::updateHexFromColor() {
    if (const std::optional<QString> text = hexText(selectedColor_)) {
        hexField_->setText(*text);
    }
}

void AnnotationCustomColorPicker::setSelectedColor(const CodableColor& color) {
    selectedColor_ = color;
    preview_->update();
    update();
    if (bindings_.setSelectedColor) {
        bindings_.setSelectedColor(color);
    }
}

void AnnotationCustomColorPicker::showHsb() {
    square_->setHsb(hsb_.hue, hsb_.saturation, hsb_.brightness);
    hueBar_->setHue(hsb_.hue);
}

void AnnotationCustomColorPicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintFramedRect(painter, QRectF(preview_->geometry()),
                    {.foreground = {},
                     .fill = selectedColor_.color(),
                     .outline = faded(primaryColor(), 0.2),
                     .cornerRadius = 8});
}

AnchoredPopup* presentCustomPicker(QWidget* anchor, const CodableColor& color,
                                   CustomColorPickerBindings bindings) {
    auto* popup = new AnchoredPopup(anchor);
    auto* layout = new QVBoxLayout(popup);
    layout->setContentsMargins(0, 0, 0, 0);
    bindings.setPresented = [guarded = QPointer<AnchoredPopup>(popup)](bool presented) {
        if (!presented && guarded) {
            guarded->close();
        }
    };
    layout->addWidget(new AnnotationCustomColorPicker(color, std::move(bindings), popup));
    popup->present(AnchoredPopup::Edge::trailing);
    return popup;
}

} // namespace lumadex
