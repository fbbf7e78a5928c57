#include "editor/backdrop/PresetRatiosSection.h"

#include "editor/backdrop/AspectRatioButton.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace lumadex {

PresetRatiosSection::PresetRatiosSection(std::function<void(const AspectRatio&)> onRatioSelected,
                                         QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("aspectRatio.presets"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* caption = new QLabel(tr("Presets"));
    caption->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(caption);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(8);
    constexpr int kColumns = 3;
    const std::vector<AspectRatio>& presets = AspectRatio::standardPresets();
    for (std::size_t i = 0; i < presets.size(); ++i) {
        auto* button = new AspectRatioButton(presets[i]);
        button->setObjectName(QStringLiteral("aspectRatio.preset.") + presets[i].name);
        connect(button, &QAbstractButton::clicked, this,
                [onRatioSelected, preset = presets[i]] { onRatioSelected(preset); });
        const int index = static_cast<int>(i);
        grid->addWidget(button, index / kColumns, index % kColumns);
        buttons_.push_back(button);
    }
    for (int c = 0; c < kColumns; ++c) {
        grid->setColumnStretch(c, 1);
        grid->setColumnMinimumWidth(c, 10);
    }
    column->addLayout(grid);
}

void PresetRatiosSection::setSelectedRatio(const AspectRatio& selected) {
    for (AspectRatioButton* button : buttons_) {
        button->setSelected(button->ratio().name == selected.name);
    }
}

} // namespace lumadex
