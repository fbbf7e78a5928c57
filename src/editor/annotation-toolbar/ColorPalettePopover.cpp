#include "editor/annotation-toolbar/ColorPalettePopover.h"

#include "editor/annotation-toolbar/AnchoredPopup.h"
#include "editor/annotation-toolbar/PaintedButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace lumadex {

namespace {

constexpr int paletteWidth = 200;
constexpr int paletteMargin = 12;
constexpr int quickColorSide = 28;
constexpr int columnSpacing = 8;

} // namespace

ColorPalettePopover::ColorPalettePopover(std::vector<CodableColor> quickColors,
                                         CustomColor customColor,
                                         std::function<void(const CodableColor&)> onColorSelected,
                                         QWidget* parent)
    : QFrame(parent, Qt::Popup), customColor_(std::move(customColor)),
      onColorSelected_(std::move(onColorSelected)) {
    setObjectName(QStringLiteral("colors.palette"));
    setFixedWidth(paletteWidth);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(paletteMargin, paletteMargin, paletteMargin, paletteMargin);
    stack->setSpacing(12);

    stack->addWidget(popoverCaption(tr("Quick Colors"), this));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(columnSpacing);
    grid->setVerticalSpacing(8);
    // As many columns of at least 28 points as the 176-point content holds.
    constexpr int columns =
        (paletteWidth - 2 * paletteMargin + columnSpacing) / (quickColorSide + columnSpacing);
    for (std::size_t i = 0; i < quickColors.size(); ++i) {
        const CodableColor color = quickColors[i];
        QAbstractButton* swatch = quickColorSwatch(color.color(), this);
        swatch->setObjectName(QStringLiteral("colors.palette.quickColor.%1").arg(i));
        connect(swatch, &QAbstractButton::clicked, this, [this, color] {
            if (onColorSelected_) {
                onColorSelected_(color);
            }
        });
        const int index = static_cast<int>(i);
        grid->addWidget(swatch, index / columns, index % columns, Qt::AlignCenter);
        quickColorButtons_.push_back(swatch);
    }
    stack->addLayout(grid);
    stack->addWidget(popoverDivider(this));

    auto* customRow = new QHBoxLayout;
    customRow->addWidget(popoverCaption(tr("Custom"), this));
    customRow->addStretch();
    customColorButton_ = customColorPreview([this] { return customColor_.get().color(); }, this);
    customColorButton_->setObjectName(QStringLiteral("colors.palette.customColor"));
    connect(customColorButton_, &QAbstractButton::clicked, this,
            &ColorPalettePopover::toggleCustomPicker);
    customRow->addWidget(customColorButton_);
    stack->addLayout(customRow);
}

PaletteCustomColorPicker* ColorPalettePopover::customPicker() const {
    return customPopup_ ? customPopup_->findChild<PaletteCustomColorPicker*>() : nullptr;
}

bool ColorPalettePopover::isCustomPickerShown() const {
    return customPopup_ && customPopup_->isVisible();
}

void ColorPalettePopover::toggleCustomPicker() {
    if (isCustomPickerShown()) {
        customPopup_->close();
        return;
    }
    customPopup_ = presentCustomPicker(customColorButton_, customColor_.get(),
                                       {.setSelectedColor =
                                            [this](const CodableColor& color) {
                                                customColor_.set(color);
                                                customColorButton_->update();
                                            },
                                        .setPresented = {},
                                        .onColorChanged = {},
                                        .onApply =
                                            [this](const CodableColor& color) {
                                                if (onColorSelected_) {
                                                    onColorSelected_(color);
                                                }
                                            }});
    customPopup_->setAttribute(Qt::WA_DeleteOnClose);
}

} // namespace lumadex
