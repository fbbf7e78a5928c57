#include "editor/watermark/WatermarkViewModel.h"

namespace lumadex {

void WatermarkViewModel::setEnabled(bool value) {
    isEnabled_ = value;
    emit isEnabledChanged();
}

void WatermarkViewModel::setSettings(WatermarkSettings value) {
    settings_ = std::move(value);
    emit settingsChanged();
}

QImage WatermarkViewModel::applyWatermark(const QImage& image) const {
    // Drawing the watermark belongs to the watermark renderer, which is not built yet.
    return image;
}

} // namespace lumadex
