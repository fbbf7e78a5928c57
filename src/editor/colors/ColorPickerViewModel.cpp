#include "editor/colors/ColorPickerViewModel.h"

namespace lumadex {

ColorPickerViewModel::ColorPickerViewModel(QObject* parent) : QObject(parent) {}

ColorPickerViewModel::ColorPickerViewModel(
    std::shared_ptr<ColorHistoryServiceProtocol> colorHistoryService, QObject* parent)
    : QObject(parent), colorHistoryService_(std::move(colorHistoryService)) {
    if (colorHistoryService_) {
        colorHistory_ = colorHistoryService_->getRecentColors();
    }
}

void ColorPickerViewModel::setColorPickingMode(bool value) {
    isColorPickingMode_ = value;
    emit isColorPickingModeChanged();
}

void ColorPickerViewModel::setColorHistory(std::vector<PickedColor> value) {
    colorHistory_ = std::move(value);
    emit colorHistoryChanged();
}

void ColorPickerViewModel::startColorPicking() {
    if (isColorPickingMode_) {
        return;
    }
    setColorPickingMode(true);
    if (onModeChanged) {
        onModeChanged(true);
    }
}

void ColorPickerViewModel::stopColorPicking() {
    if (!isColorPickingMode_) {
        return;
    }
    setColorPickingMode(false);
    if (onModeChanged) {
        onModeChanged(false);
    }
}

} // namespace lumadex
