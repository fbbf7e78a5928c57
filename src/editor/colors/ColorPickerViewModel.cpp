#include "editor/colors/ColorPickerViewModel.h"

#include "platform/UserDefaults.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

namespace lumadex {

ColorFormat nextColorFormat(ColorFormat format) {
    switch (format) {
    case ColorFormat::hex:
        return ColorFormat::rgb;
    case ColorFormat::rgb:
        return ColorFormat::hsl;
    case ColorFormat::hsl:
        break;
    }
    return ColorFormat::hex;
}

ColorPickerViewModel::ColorPickerViewModel(QObject* parent)
    : ColorPickerViewModel(nullptr, nullptr, parent) {}

ColorPickerViewModel::ColorPickerViewModel(
    std::shared_ptr<ColorHistoryServiceProtocol> colorHistoryService, QObject* parent)
    : ColorPickerViewModel(nullptr, std::move(colorHistoryService), parent) {}

ColorPickerViewModel::ColorPickerViewModel(
    std::shared_ptr<ColorPickerServiceProtocol> colorPickerService,
    std::shared_ptr<ColorHistoryServiceProtocol> colorHistoryService, QObject* parent)
    : QObject(parent), colorPickerService_(std::move(colorPickerService)),
      colorHistoryService_(std::move(colorHistoryService)) {
    if (!colorPickerService_) {
        colorPickerService_ = std::make_shared<ColorPickerService>();
    }
    loadPreferredFormat();
    if (colorHistoryService_) {
        colorHistory_ = colorHistoryService_->getRecentColors();
    }
}

void ColorPickerViewModel::loadPreferredFormat() {
    if (!colorHistoryService_) {
        return;
    }
    const std::optional<QString> stored =
        colorHistoryService_->userDefaults().stringValue(QString::fromLatin1(preferredFormatKey));
    // "HEX", any other text and no value at all give hex.
    currentFormat_ =
        stored ? colorFormatFromRawValue(*stored).value_or(ColorFormat::hex) : ColorFormat::hex;
}

void ColorPickerViewModel::setColorPickingMode(bool value) {
    isColorPickingMode_ = value;
    emit isColorPickingModeChanged();
}

void ColorPickerViewModel::setColorHistory(std::vector<PickedColor> value) {
    colorHistory_ = std::move(value);
    emit colorHistoryChanged();
}

void ColorPickerViewModel::setCursorPosition(std::optional<QPointF> value) {
    cursorPosition_ = value;
    emit cursorPositionChanged();
}

void ColorPickerViewModel::setCurrentColor(std::optional<PickedColor> value) {
    currentColor_ = std::move(value);
    emit currentColorChanged();
}

void ColorPickerViewModel::setCurrentFormat(ColorFormat value) {
    currentFormat_ = value;
    emit currentFormatChanged();
}

void ColorPickerViewModel::setShowMagnifier(bool value) {
    showMagnifier_ = value;
    emit showMagnifierChanged();
}

void ColorPickerViewModel::setMagnificationLevel(double value) {
    magnificationLevel_ = value;
    emit magnificationLevelChanged();
}

void ColorPickerViewModel::setShowCopiedFeedback(bool value) {
    showCopiedFeedback_ = value;
    emit showCopiedFeedbackChanged();
}

void ColorPickerViewModel::setToastMessage(std::optional<QString> value) {
    toastMessage_ = std::move(value);
    emit toastMessageChanged();
}

void ColorPickerViewModel::forgetPointer() {
    setCursorPosition(std::nullopt);
    setCurrentColor(std::nullopt);
}

void ColorPickerViewModel::startColorPicking() {
    if (isColorPickingMode_) {
        return;
    }
    setColorPickingMode(true);
    setShowMagnifier(true);
    forgetPointer();
    if (onModeChanged) {
        onModeChanged(true);
    }
}

void ColorPickerViewModel::stopColorPicking() {
    if (!isColorPickingMode_) {
        return;
    }
    setColorPickingMode(false);
    setShowMagnifier(false);
    forgetPointer();
    if (onModeChanged) {
        onModeChanged(false);
    }
}

std::optional<PickedColor> ColorPickerViewModel::handleClick() {
    if (!currentColor_) {
        return std::nullopt;
    }
    const PickedColor committed(currentColor_->red(), currentColor_->green(), currentColor_->blue(),
                                currentColor_->alpha());
    lastPickedColor_ = committed;
    emit lastPickedColorChanged();
    if (colorHistoryService_) {
        colorHistoryService_->addColor(committed);
        setColorHistory(colorHistoryService_->getRecentColors());
    }
    copyColorToClipboard();
    if (onColorPicked) {
        onColorPicked(committed);
    }
    return committed;
}

void ColorPickerViewModel::copyColorToClipboard(std::optional<ColorFormat> format) {
    const std::optional<PickedColor>& color = lastPickedColor_ ? lastPickedColor_ : currentColor_;
    if (!color) {
        return;
    }
    QGuiApplication::clipboard()->setText(color->formattedString(format.value_or(currentFormat_)));
    setShowCopiedFeedback(true);
    setToastMessage(tr("Copied!"));
    // Every copy clears the feedback 1.5 s later, also one made since. The view model is the
    // timer's context: a reset never reaches a destroyed one.
    QTimer::singleShot(copiedFeedbackDuration, this, [this] {
        setShowCopiedFeedback(false);
        setToastMessage(std::nullopt);
    });
}

void ColorPickerViewModel::cycleFormat() {
    setCurrentFormat(nextColorFormat(currentFormat_));
    if (colorHistoryService_) {
        // A failed write is reported by the store; the format holds for this editor anyway.
        (void)colorHistoryService_->userDefaults().setString(
            QString::fromLatin1(preferredFormatKey), rawValue(currentFormat_));
    }
    if (lastPickedColor_) {
        copyColorToClipboard(currentFormat_);
    }
}

} // namespace lumadex
