#pragma once

#include "model/CanvasState.h"

#include <QWidget>
#include <functional>
#include <vector>

namespace lumadex {

class AspectRatioButton;

// "Presets": the seven general aspect ratios in a grid of three columns. The button whose name
// equals the current choice's name shows the selected look; pressing one hands its preset on.
class PresetRatiosSection : public QWidget {
    Q_OBJECT

public:
    explicit PresetRatiosSection(std::function<void(const AspectRatio&)> onRatioSelected,
                                 QWidget* parent = nullptr);

    void setSelectedRatio(const AspectRatio& selected);
    const std::vector<AspectRatioButton*>& buttons() const { return buttons_; }

private:
    std::vector<AspectRatioButton*> buttons_;
};

} // namespace lumadex
