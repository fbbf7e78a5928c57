#include "editor/backdrop/SolidColorPicker.h"

#include "editor/backdrop/ColorSwatchButton.h"
#include "editor/backdrop/CustomColorPickerPopover.h"
#include "editor/backdrop/SwatchGrid.h"
#include "editor/backdrop/SwatchRules.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace lumadex {

const std::array<CodableColor, 10>& SolidColorPicker::presetColors() {
    static const std::array<CodableColor, 10> colors{{
        {1, 1, 1, 1},
        {0.95, 0.95, 0.97, 1},
        {0.2, 0.2, 0.25, 1},
        {0, 0, 0, 1},
        {0, 0.48, 1, 1},
        {0.3, 0.69, 0.31, 1},
        {1, 0.58, 0, 1},
        {0.96, 0.26, 0.21, 1},
        {0.61, 0.15, 0.69, 1},
        {0.91, 0.12, 0.39, 1},
    }};
    return colors;
}

SolidColorPicker::SolidColorPicker(Binding<CodableColor> selectedColor, QWidget* parent)
    : QWidget(parent), selectedColor_(std::move(selectedColor)) {
    setObjectName(QStringLiteral("backdrop.solidColorPicker"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(captionLabel(tr("Color")));
    auto* grid = new SwatchGrid(32);
    for (std::size_t i = 0; i < swatches_.size(); ++i) {
        auto* swatch = new ColorSwatchButton(presetColors()[i], ColorSwatchButton::Style::solid);
        connect(swatch, &QAbstractButton::clicked, this, [this, i] {
            selectedColor_.apply(presetColors()[i]);
            refresh();
        });
        grid->addItem(swatch);
        swatches_[i] = swatch;
    }
    column->addWidget(grid);
    auto* custom = new QHBoxLayout;
    custom->addWidget(captionLabel(tr("Custom")));
    custom->addStretch();
    customButton_ = new CustomColorButton(selectedColor_, false);
    customButton_->setObjectName(QStringLiteral("backdrop.customColor"));
    custom->addWidget(customButton_);
    column->addLayout(custom);
    refresh();
}

void SolidColorPicker::refresh() {
    const CodableColor current = selectedColor_.get();
    for (std::size_t i = 0; i < swatches_.size(); ++i) {
        swatches_[i]->setSelected(solidColorsMatch(presetColors()[i], current));
    }
    customButton_->update();
}

} // namespace lumadex
