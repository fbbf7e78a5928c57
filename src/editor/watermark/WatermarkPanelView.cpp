#include "editor/watermark/WatermarkPanelView.h"

#include "editor/watermark/ImageWatermarkSettings.h"
#include "editor/watermark/TextWatermarkSettings.h"
#include "editor/watermark/WatermarkPanelStyle.h"
#include "editor/watermark/WatermarkPlacementControls.h"
#include "editor/watermark/WatermarkPresetPicker.h"
#include "editor/watermark/WatermarkViewModel.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumadex {
namespace {

QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setObjectName("watermark.divider");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

WatermarkPanelView::WatermarkPanelView(WatermarkViewModel& viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel), layout_(new QVBoxLayout(this)),
      toggle_(new QCheckBox(tr("Enable Watermark"), this)) {
    setObjectName("watermark.panel");
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(16);
    toggle_->setObjectName("watermark.toggle");
    connect(toggle_, &QCheckBox::toggled, this, [this](bool on) { viewModel_.setEnabled(on); });
    layout_->addWidget(toggle_);
    layout_->addStretch();

    connect(&viewModel_, &WatermarkViewModel::isEnabledChanged, this, &WatermarkPanelView::rebuild);
    connect(&viewModel_, &WatermarkViewModel::settingsChanged, this, &WatermarkPanelView::refresh);
    rebuild();
}

QToolButton* WatermarkPanelView::typeButton(int index) const {
    return index < typeButtons_.size() ? typeButtons_[index] : nullptr;
}

void WatermarkPanelView::editSettings(const std::function<void(WatermarkSettings&)>& change) {
    WatermarkSettings settings = viewModel_.settings();
    change(settings);
    viewModel_.editSettings(std::move(settings));
}

void WatermarkPanelView::rebuild() {
    {
        const QSignalBlocker blocker(toggle_);
        toggle_->setChecked(viewModel_.isEnabled());
    }
    if ((body_ != nullptr) == viewModel_.isEnabled()) {
        return; // shown as it should be: its controls keep their state (focus, open popups)
    }
    delete body_;
    body_ = nullptr;
    typeSection_ = nullptr;
    typeButtons_.clear();
    presetPicker_ = nullptr;
    positionPicker_ = nullptr;
    opacity_ = size_ = nullptr;
    offsets_ = nullptr;
    shownType_ = -1;
    if (!viewModel_.isEnabled()) {
        return;
    }
    body_ = new QWidget(this);
    auto* rows = new QVBoxLayout(body_);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(16);

    presetPicker_ = new WatermarkPresetPicker(viewModel_, body_);
    rows->addWidget(presetPicker_);
    rows->addWidget(divider(body_));

    auto* typePicker = new QWidget(body_);
    typePicker->setObjectName("watermark.typePicker");
    auto* typeLayout = watermarkPanelStyle::captionedColumn(typePicker, tr("Type"));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    for (WatermarkType type : allWatermarkTypes) {
        auto* button = new QToolButton(typePicker);
        button->setObjectName(
            QStringLiteral("watermark.type.%1").arg(QString::fromLatin1(rawValue(type))));
        button->setText(displayName(type));
        button->setCheckable(true);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(button, &QToolButton::clicked, this,
                [this, type] { editSettings([type](WatermarkSettings& s) { s.type = type; }); });
        buttons->addWidget(button);
        typeButtons_.append(button);
    }
    typeLayout->addLayout(buttons);
    rows->addWidget(typePicker);
    rows->addWidget(new QWidget(body_)); // the type slot, filled by refresh()
    rows->addWidget(divider(body_));

    positionPicker_ = new WatermarkPositionPicker(body_);
    connect(positionPicker_, &WatermarkPositionPicker::positionChosen, this,
            [this](WatermarkPosition p) { editSettings([p](auto& s) { s.position = p; }); });
    rows->addWidget(positionPicker_);
    rows->addWidget(divider(body_));

    opacity_ = new WatermarkPercentSlider(tr("Opacity"), 0, 1, body_);
    opacity_->setObjectName("watermark.opacity");
    connect(opacity_, &WatermarkPercentSlider::valueChosen, &viewModel_,
            &WatermarkViewModel::updateOpacity);
    rows->addWidget(opacity_);
    size_ = new WatermarkPercentSlider(tr("Size"), 0.1, 0.5, body_);
    size_->setObjectName("watermark.size");
    connect(size_, &WatermarkPercentSlider::valueChosen, &viewModel_,
            &WatermarkViewModel::updateScale);
    rows->addWidget(size_);
    offsets_ = new WatermarkOffsetSettings(body_);
    connect(offsets_, &WatermarkOffsetSettings::offsetXChosen, this,
            [this](double v) { editSettings([v](auto& s) { s.offsetX = v; }); });
    connect(offsets_, &WatermarkOffsetSettings::offsetYChosen, this,
            [this](double v) { editSettings([v](auto& s) { s.offsetY = v; }); });
    rows->addWidget(offsets_);

    layout_->insertWidget(1, body_);
    refresh();
}

void WatermarkPanelView::refresh() {
    if (!body_) {
        return;
    }
    const WatermarkSettings& settings = viewModel_.settings();
    const int type = static_cast<int>(settings.type);
    for (int i = 0; i < typeButtons_.size(); ++i) {
        typeButtons_[i]->setChecked(i == type);
    }
    if (type != shownType_) {
        // The section is made anew on each switch, so it starts from its initial state.
        auto* rows = static_cast<QVBoxLayout*>(body_->layout());
        const int slot = 3;
        QWidget* old = rows->itemAt(slot)->widget();
        QWidget* section =
            settings.type == WatermarkType::image
                ? static_cast<QWidget*>(new ImageWatermarkSettings(viewModel_, body_))
                : new TextWatermarkSettings(viewModel_, body_);
        rows->replaceWidget(old, section);
        old->deleteLater();
        old->hide();
        typeSection_ = section;
        shownType_ = type;
    }
    positionPicker_->setSelectedPosition(settings.position);
    opacity_->setValue(settings.opacity);
    size_->setValue(settings.scale);
    offsets_->setOffsets(settings.offsetX, settings.offsetY);
}

} // namespace lumadex
