#include "editor/backdrop/AspectRatioPicker.h"

#include "editor/backdrop/AspectRatioRules.h"
#include "editor/backdrop/CustomSizeInputSection.h"
#include "editor/backdrop/PresetRatiosSection.h"
#include "editor/backdrop/SocialMediaPresetsSection.h"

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

AspectRatioPicker::AspectRatioPicker(Binding<AspectRatio> selectedRatio,
                                     std::function<void(const AspectRatio&)> onRatioSelected,
                                     QWidget* parent)
    : QWidget(parent), selectedRatio_(std::move(selectedRatio)),
      onRatioSelected_(std::move(onRatioSelected)) {
    setObjectName(QStringLiteral("aspectRatio.picker"));
    setFixedWidth(280);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(12);
    auto* title = new QLabel(tr("Aspect Ratio"));
    QFont headline = title->font();
    headline.setBold(true);
    title->setFont(headline);
    column->addWidget(title);
    const auto select = [this](const AspectRatio& ratio) { selectRatio(ratio); };
    presets_ = new PresetRatiosSection(select);
    column->addWidget(presets_);
    column->addWidget(divider());
    social_ = new SocialMediaPresetsSection(select);
    column->addWidget(social_);
    column->addWidget(divider());
    custom_ = new CustomSizeInputSection(customWidth_, customHeight_, showCustomInput_,
                                         [this] { applyCustomSize(); });
    column->addWidget(custom_);
    column->addStretch(1);
    refresh();
}

void AspectRatioPicker::selectRatio(const AspectRatio& ratio) {
    selectedRatio_.set(ratio);
    refresh();
    onRatioSelected_(ratio);
}

void AspectRatioPicker::applyCustomSize() {
    if (const std::optional<AspectRatio> ratio =
            aspectratio::customRatio(customWidth_, customHeight_)) {
        selectRatio(*ratio);
    }
}

void AspectRatioPicker::refresh() {
    const AspectRatio current = selectedRatio_.get();
    presets_->setSelectedRatio(current);
    social_->setSelectedRatio(current);
}

} // namespace lumadex
