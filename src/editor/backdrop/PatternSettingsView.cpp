#include "editor/backdrop/PatternSettingsView.h"

#include "editor/backdrop/ColorSwatchButton.h"
#include "editor/backdrop/CustomColorPickerPopover.h"
#include "editor/backdrop/EnhancedSlider.h"
#include "editor/backdrop/PreviewSketches.h"
#include "editor/backdrop/PreviewTileButton.h"
#include "editor/backdrop/SwatchGrid.h"
#include "editor/backdrop/SwatchRules.h"
#include "editor/backdrop/TypeGrid.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace lumadex {

QString displayName(PatternType type) {
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("PatternType", "None"),    QT_TRANSLATE_NOOP("PatternType", "Circles"),
        QT_TRANSLATE_NOOP("PatternType", "Waves"),   QT_TRANSLATE_NOOP("PatternType", "Dots"),
        QT_TRANSLATE_NOOP("PatternType", "Rays"),    QT_TRANSLATE_NOOP("PatternType", "Grid"),
        QT_TRANSLATE_NOOP("PatternType", "Stripes"), QT_TRANSLATE_NOOP("PatternType", "Noise")};
    return QCoreApplication::translate("PatternType", names[static_cast<std::size_t>(type)]);
}

const std::array<CodableColor, 8>& PatternSettingsView::presetColors() {
    static const std::array<CodableColor, 8> colors{{
        {0, 0, 0, 0.1},
        {0, 0, 0, 0.3},
        {1, 1, 1, 0.1},
        {1, 1, 1, 0.3},
        {0, 0.48, 1.0, 0.2},
        {0.3, 0.69, 0.31, 0.2},
        {1.0, 0.58, 0, 0.2},
        {0.96, 0.26, 0.21, 0.2},
    }};
    return colors;
}

PatternSettingsView::PatternSettingsView(Binding<PatternSettings> pattern, QWidget* parent)
    : QWidget(parent), pattern_(std::move(pattern)) {
    setObjectName(QStringLiteral("backdrop.pattern"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    typeButtons_ = addTypeGrid(*column, allPatternTypes, &paintPatternTypeThumbnail, pattern_);

    details_ = new QWidget;
    auto* details = new QVBoxLayout(details_);
    details->setContentsMargins(0, 0, 0, 0);
    details->setSpacing(16);
    const SliderConfiguration percent{0, 100, 50, 1, QStringLiteral("%"), 0};
    details->addWidget(horizontalDivider());
    intensity_ = new EnhancedSlider(fieldBinding(pattern_, &PatternSettings::intensity, 100),
                                    QStringLiteral("Intensity"), percent);
    details->addWidget(intensity_);
    details->addWidget(horizontalDivider());
    thickness_ = new EnhancedSlider(fieldBinding(pattern_, &PatternSettings::thickness, 100),
                                    QStringLiteral("Thickness"), percent);
    details->addWidget(thickness_);
    details->addWidget(horizontalDivider());
    details->addWidget(captionLabel(tr("Color")));
    auto* swatches = new SwatchGrid(32);
    for (std::size_t i = 0; i < swatches_.size(); ++i) {
        auto* swatch = new ColorSwatchButton(presetColors()[i], ColorSwatchButton::Style::pattern);
        connect(swatch, &QAbstractButton::clicked, this, [this, i] {
            PatternSettings value = pattern_.get();
            value.color = presetColors()[i];
            pattern_.apply(value);
        });
        swatches->addItem(swatch);
        swatches_[i] = swatch;
    }
    details->addWidget(swatches);
    auto* custom = new QHBoxLayout;
    custom->addWidget(captionLabel(tr("Custom")));
    custom->addStretch();
    const Binding<CodableColor> color{[this] { return pattern_.get().color; },
                                      [this](const CodableColor& c) {
                                          PatternSettings value = pattern_.get();
                                          value.color = c;
                                          pattern_.set(value);
                                      },
                                      pattern_.commit};
    customButton_ = new CustomColorButton(color, true);
    custom->addWidget(customButton_);
    details->addLayout(custom);
    column->addWidget(details_);
    refresh();
}

void PatternSettingsView::refresh() {
    const PatternSettings value = pattern_.get();
    for (std::size_t i = 0; i < typeButtons_.size(); ++i) {
        typeButtons_[i]->setSelected(allPatternTypes[i] == value.type);
    }
    details_->setVisible(value.type != PatternType::none);
    intensity_->refresh();
    thickness_->refresh();
    for (std::size_t i = 0; i < swatches_.size(); ++i) {
        swatches_[i]->setSelected(patternColorsMatch(presetColors()[i], value.color));
    }
    customButton_->update();
}

} // namespace lumadex
