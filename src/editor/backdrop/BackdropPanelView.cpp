#include "editor/backdrop/BackdropPanelView.h"

#include "editor/backdrop/AdvancedEffectsSection.h"
#include "editor/backdrop/BackdropTypePicker.h"
#include "editor/backdrop/EnhancedGradientPicker.h"
#include "editor/backdrop/ImageBackdropView.h"
#include "editor/backdrop/PaddingOpacitySliders.h"
#include "editor/backdrop/SolidColorPicker.h"
#include "editor/backdrop/SwatchGrid.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace lumadex {

BackdropPanelView::BackdropPanelView(std::unique_ptr<BackdropEditorHost> host, QWidget* parent)
    : QWidget(parent), host_(std::move(host)), bindings_(*host_) {
    setObjectName(QStringLiteral("backdrop.panel"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    typePicker_ = new BackdropTypePicker(bindings_.type());
    column->addWidget(typePicker_);
    baseSlot_ = new QVBoxLayout;
    baseSlot_->setSpacing(8);
    column->addLayout(baseSlot_);
    column->addWidget(horizontalDivider());
    padding_ = makePaddingSlider(bindings_.padding());
    column->addWidget(padding_);
    opacity_ = makeOpacitySlider(bindings_.opacity());
    column->addWidget(opacity_);
    column->addWidget(horizontalDivider());
    advanced_ = new AdvancedEffectsSection(bindings_);
    column->addWidget(advanced_);
    column->addStretch();
    refreshBase();
}

BackdropPanelView::~BackdropPanelView() = default;

QWidget* BackdropPanelView::makeBaseBackground(BackdropType type) {
    switch (type) {
    case BackdropType::none: {
        QLabel* note =
            captionLabel(tr("No background fill. The screenshot uses a transparent canvas."));
        note->setWordWrap(true);
        return note;
    }
    case BackdropType::solid:
        return new SolidColorPicker(bindings_.solidColor());
    case BackdropType::gradient:
        return new EnhancedGradientPicker(
            [this] { return host_->backdrop().gradientPreset; },
            [this](const QString& id) { bindings_.selectGradient(id); },
            [this] { bindings_.shuffleGradient(); });
    case BackdropType::image:
        return new ImageBackdropView(bindings_);
    }
    return new QWidget;
}

void BackdropPanelView::refreshBase() {
    const BackdropType type = host_->backdrop().type;
    if (base_ && type == baseType_) {
        if (auto* solid = qobject_cast<SolidColorPicker*>(base_)) {
            solid->refresh();
        } else if (auto* gradient = qobject_cast<EnhancedGradientPicker*>(base_)) {
            gradient->refresh();
        } else if (auto* image = qobject_cast<ImageBackdropView*>(base_)) {
            image->refresh();
        }
        return;
    }
    if (base_) {
        base_->hide();
        base_->deleteLater();
    }
    baseType_ = type;
    base_ = makeBaseBackground(type);
    baseSlot_->addWidget(base_);
}

void BackdropPanelView::refresh() {
    typePicker_->refresh();
    refreshBase();
    padding_->refresh();
    opacity_->refresh();
    advanced_->refresh();
}

} // namespace lumadex
