#include "editor/frames-themes/FramePanelView.h"

#include "editor/frames-themes/FrameScaleSlider.h"
#include "editor/frames-themes/FrameStyleSelector.h"
#include "editor/frames-themes/PanelValues.h"

#include <QFrame>
#include <QVBoxLayout>

namespace lumadex {

FramePanelView::FramePanelView(FramePanelBindings bindings, QWidget* parent)
    : QWidget(parent), bindings_(std::move(bindings)), selector_(new FrameStyleSelector(this)),
      divider_(new QFrame(this)),
      scale_(new FrameScaleSlider(frames::kMinFrameScale, frames::kMaxFrameScale, this)) {
    setObjectName(QStringLiteral("frames.framePanel"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    divider_->setFrameShape(QFrame::HLine);
    divider_->setFrameShadow(QFrame::Sunken);
    column->addWidget(selector_);
    column->addWidget(divider_);
    column->addWidget(scale_);

    connect(selector_, &FrameStyleSelector::styleClicked, this, [this](FrameStyle style) {
        bindings_.frameStyle.set(style);
        bindings_.saveState();
        refresh();
    });
    connect(scale_, &FrameScaleSlider::valueWritten, this, [this](double scale) {
        bindings_.frameScale.set(frames::clampedFrameScale(scale));
        refresh();
    });
    refresh();
}

void FramePanelView::refresh() {
    const FrameStyle style = bindings_.frameStyle.get();
    selector_->setSelectedStyle(style);
    const bool framed = style != FrameStyle::none;
    divider_->setVisible(framed);
    scale_->setVisible(framed);
    scale_->showScale(bindings_.frameScale.get());
}

} // namespace lumadex
