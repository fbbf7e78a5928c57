#include "editor/colors/ColorPickerViewModel.h"

namespace lumadex {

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
