#include "editor/watermark/WatermarkColorPicker.h"

#include <QColorDialog>
#include <QFrame>
#include <QGridLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumadex {
namespace {

QString fillStyle(const QColor& color, int radius) {
    return QStringLiteral("background-color: %1; border: 1px solid rgba(128, 128, 128, 77); "
                          "border-radius: %2px;")
        .arg(color.name(QColor::HexArgb))
        .arg(radius);
}

} // namespace

const std::array<CodableColor, 8> WatermarkColorPicker::presetColors = {{
    {1, 1, 1, 1},
    {0.9, 0.9, 0.9, 1},
    {0.5, 0.5, 0.5, 1},
    {0, 0, 0, 1},
    {0, 0.48, 1, 1},
    {0.3, 0.69, 0.31, 1},
    {1, 0.58, 0, 1},
    {0.96, 0.26, 0.21, 1},
}};

WatermarkColorPicker::WatermarkColorPicker(QWidget* parent)
    : QWidget(parent), preview_(new QFrame(this)) {
    setObjectName("watermark.colorPicker");
    setFixedWidth(180);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);

    preview_->setObjectName("watermark.colorPicker.preview");
    preview_->setFixedHeight(40);
    layout->addWidget(preview_);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(8);
    for (int i = 0; i < int(presetColors.size()); ++i) {
        auto* swatch = new QToolButton(this);
        swatch->setObjectName(QStringLiteral("watermark.colorPicker.swatch%1").arg(i));
        swatch->setFixedSize(32, 32);
        swatch->setAutoRaise(true);
        swatch->setStyleSheet(fillStyle(presetColors[i].color(), 4));
        connect(swatch, &QToolButton::clicked, this,
                [this, i] { emit colorChosen(presetColors[i]); });
        grid->addWidget(swatch, i / 4, i % 4, Qt::AlignCenter);
    }
    layout->addLayout(grid);

    auto* custom = new QPushButton(tr("Custom"), this);
    custom->setObjectName("watermark.colorPicker.custom");
    connect(custom, &QPushButton::clicked, this, &WatermarkColorPicker::chooseCustomColor);
    layout->addWidget(custom);

    auto* apply = new QPushButton(tr("Apply"), this);
    apply->setObjectName("watermark.colorPicker.apply");
    apply->setDefault(true);
    connect(apply, &QPushButton::clicked, this, &WatermarkColorPicker::applyClicked);
    layout->addWidget(apply, 0, Qt::AlignCenter);

    setSelectedColor(selected_);
}

void WatermarkColorPicker::setSelectedColor(const CodableColor& color) {
    selected_ = color;
    preview_->setStyleSheet(fillStyle(color.color(), 8));
}

void WatermarkColorPicker::chooseCustomColor() {
    auto* dialog = new QColorDialog(selected_.color(), this);
    dialog->setOption(QColorDialog::ShowAlphaChannel);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Each colour reaches the watermark as it changes, as the other controls do.
    connect(dialog, &QColorDialog::currentColorChanged, this,
            [this](const QColor& color) { emit colorChosen(CodableColor::fromColor(color)); });
    dialog->open();
}

} // namespace lumadex
