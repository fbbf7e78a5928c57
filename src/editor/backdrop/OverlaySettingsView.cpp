#include "editor/backdrop/OverlaySettingsView.h"

#include "editor/backdrop/EnhancedSlider.h"
#include "editor/backdrop/PreviewSketches.h"
#include "editor/backdrop/PreviewTileButton.h"
#include "editor/backdrop/SegmentedPicker.h"
#include "editor/backdrop/SwatchGrid.h"
#include "editor/backdrop/TypeGrid.h"

#include <QVBoxLayout>

namespace lumadex {

OverlaySettingsView::OverlaySettingsView(Binding<OverlaySettings> overlay, QWidget* parent)
    : QWidget(parent), overlay_(std::move(overlay)) {
    setObjectName(QStringLiteral("backdrop.overlay"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    typeButtons_ = addTypeGrid(*column, allOverlayTypes, &paintOverlayTypeThumbnail, overlay_);

    details_ = new QWidget;
    auto* details = new QVBoxLayout(details_);
    details->setContentsMargins(0, 0, 0, 0);
    details->setSpacing(16);
    details->addWidget(horizontalDivider());
    opacity_ =
        new EnhancedSlider(fieldBinding(overlay_, &OverlaySettings::opacity),
                           QStringLiteral("Opacity"), {0, 100, 10, 1, QStringLiteral("%"), 0});
    details->addWidget(opacity_);
    details->addWidget(horizontalDivider());
    details->addWidget(captionLabel(tr("Position")));
    QStringList positions;
    for (OverlayPosition position : allOverlayPositions) {
        positions << displayName(position);
    }
    position_ = new SegmentedPicker(positions, [this](int index) {
        OverlaySettings value = overlay_.get();
        if (value.position != allOverlayPositions[static_cast<std::size_t>(index)]) {
            value.position = allOverlayPositions[static_cast<std::size_t>(index)];
            overlay_.apply(value);
        }
    });
    details->addWidget(position_);
    column->addWidget(details_);
    refresh();
}

void OverlaySettingsView::refresh() {
    const OverlaySettings value = overlay_.get();
    for (std::size_t i = 0; i < typeButtons_.size(); ++i) {
        typeButtons_[i]->setSelected(allOverlayTypes[i] == value.type);
    }
    details_->setVisible(value.type != OverlayType::none);
    opacity_->refresh();
    position_->setCurrent(static_cast<int>(value.position));
}

} // namespace lumadex
