#include "editor/frames-themes/MockupPanelView.h"

#include "editor/frames-themes/CornerRadiusSlider.h"
#include "editor/frames-themes/PanelValues.h"
#include "editor/frames-themes/ShadowSettingsView.h"

#include <QFrame>
#include <QVBoxLayout>

namespace lumadex {

MockupPanelView::MockupPanelView(MockupPanelBindings bindings, QWidget* parent)
    : QWidget(parent), bindings_(std::move(bindings)), radius_(new CornerRadiusSlider(this)),
      shadow_(new ShadowSettingsView(this)) {
    setObjectName(QStringLiteral("frames.mockupPanel"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(radius_);
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    column->addWidget(divider);
    column->addWidget(shadow_);

    const auto saveState = [this] { bindings_.saveState(); };
    connect(radius_, &CornerRadiusSlider::valueWritten, this, [this](double radius) {
        write(
            [radius](MockupSettings& m) { m.cornerRadius = frames::clampedCornerRadius(radius); });
    });
    connect(radius_, &CornerRadiusSlider::gestureEnded, this, saveState);
    connect(shadow_, &ShadowSettingsView::shadowEnabledWritten, this, [this, saveState](bool on) {
        write([on](MockupSettings& m) { m.shadowEnabled = on; });
        saveState();
    });
    connect(shadow_, &ShadowSettingsView::intensityWritten, this,
            [this, saveState](ShadowIntensity intensity) {
                write([intensity](MockupSettings& m) { m.shadowIntensity = intensity; });
                saveState();
            });
    connect(shadow_, &ShadowSettingsView::lightSourceWritten, this, [this, saveState](int raw) {
        const LightSource source = lightSourceFromRawValue(raw).value_or(LightSource::center);
        write([source](MockupSettings& m) { m.lightSource = source; });
        saveState();
    });
    refresh();
}

template <class Change> void MockupPanelView::write(Change change) {
    MockupSettings mockup = bindings_.mockup.get();
    change(mockup);
    bindings_.mockup.set(mockup);
    refresh();
}

void MockupPanelView::refresh() {
    const MockupSettings mockup = bindings_.mockup.get();
    radius_->showRadius(mockup.cornerRadius);
    shadow_->showSettings(mockup);
}

} // namespace lumadex
