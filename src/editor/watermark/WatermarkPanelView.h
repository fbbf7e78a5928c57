#pragma once

#include "model/WatermarkSettings.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QToolButton;
class QVBoxLayout;

namespace lumadex {

class WatermarkOffsetSettings;
class WatermarkPercentSlider;
class WatermarkPositionPicker;
class WatermarkPresetPicker;
class WatermarkViewModel;

// The editor's watermark controls over its WatermarkViewModel: the on/off switch and, while on,
// the presets, the type, the text or image section, the position, opacity, size and offsets.
// Every control writes into the view model at once; the panel keeps no watermark state.
class WatermarkPanelView : public QWidget {
    Q_OBJECT

public:
    explicit WatermarkPanelView(WatermarkViewModel& viewModel, QWidget* parent = nullptr);

    QCheckBox& toggle() const { return *toggle_; }
    // The text or image section in the type slot; none while the watermark is off.
    QWidget* typeSection() const { return typeSection_; }
    QToolButton* typeButton(int index) const;
    WatermarkPresetPicker* presetPicker() const { return presetPicker_; }
    WatermarkPositionPicker* positionPicker() const { return positionPicker_; }
    WatermarkPercentSlider* opacitySlider() const { return opacity_; }
    WatermarkPercentSlider* sizeSlider() const { return size_; }
    WatermarkOffsetSettings* offsetSettings() const { return offsets_; }

private:
    void rebuild();
    void refresh();
    void editSettings(const std::function<void(WatermarkSettings&)>& change);

    WatermarkViewModel& viewModel_;
    QVBoxLayout* layout_;
    QCheckBox* toggle_;
    QWidget* body_ = nullptr;
    QWidget* typeSection_ = nullptr;
    QList<QToolButton*> typeButtons_;
    WatermarkPresetPicker* presetPicker_ = nullptr;
    WatermarkPositionPicker* positionPicker_ = nullptr;
    WatermarkPercentSlider* opacity_ = nullptr;
    WatermarkPercentSlider* size_ = nullptr;
    WatermarkOffsetSettings* offsets_ = nullptr;
    int shownType_ = -1;
};

} // namespace lumadex
