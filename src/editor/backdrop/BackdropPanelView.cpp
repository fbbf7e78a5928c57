#include "editor/backdrop/BackdropPanelView.h"

#include "editor/backdrop/BackdropTypePicker.h"
#include "editor/backdrop/PaddingOpacitySliders.h"
#include "editor/backdrop/SolidColorPicker.h"
#include "editor/backdrop/SwatchGrid.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace lumadex {

namespace {

QFrame* divider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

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
    column->addWidget(divider());
    padding_ = makePaddingSlider(bindings_.padding());
    column->addWidget(padding_);
    opacity_ = makeOpacitySlider(bindings_.opacity());
    column->addWidget(opacity_);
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
    case BackdropType::image:
        break;
    }
    return new QWidget;
}

void BackdropPanelView::refreshBase() {
    const BackdropType type = host_->backdrop().type;
    if (base_ && type == baseType_) {
        if (auto* solid = qobject_cast<SolidColorPicker*>(base_)) {
            solid->refresh();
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
}

} // namespace lumadex
