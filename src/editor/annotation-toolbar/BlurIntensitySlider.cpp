#include "editor/annotation-toolbar/BlurIntensitySlider.h"

#include "editor/annotation-toolbar/Faded.h"
#include "editor/annotation-toolbar/HandleDisc.h"
#include "editor/annotation-toolbar/ToolbarButton.h"
#include "platform/SymbolIcon.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace lumadex {

BlurIntensitySlider::BlurIntensitySlider(BlurAnnotation annotation,
                                         std::function<void(const BlurAnnotation&)> onUpdate,
                                         QWidget* parent)
    : QWidget(parent), annotation_(std::move(annotation)), onUpdate_(std::move(onUpdate)),
      localIntensity_(annotation_.intensity), icon_(new QLabel(this)),
      slider_(new QSlider(Qt::Horizontal, this)), percentage_(new QLabel(this)) {
    setObjectName(QStringLiteral("annotation.blurIntensity"));
    setFixedHeight(28);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(8);

    icon_->setFixedWidth(16);
    icon_->setAlignment(Qt::AlignCenter);
    auto* title = new QLabel(tr("Intensity"), this);
    QFont small = title->font();
    small.setPointSizeF(11);
    title->setFont(small);
    title->setStyleSheet(QStringLiteral("color: %1").arg(secondaryColor().name()));

    slider_->setRange(0, stepsPerUnit);
    slider_->setSingleStep(1);
    slider_->setPageStep(1);
    slider_->setFixedSize(100, 20);
    slider_->setFocusPolicy(Qt::NoFocus);
    connect(slider_, &QSlider::valueChanged, this, &BlurIntensitySlider::userMovedSlider);

    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(10);
    percentage_->setFont(mono);
    percentage_->setFixedWidth(32);
    percentage_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    row->addWidget(icon_);
    row->addWidget(title);
    row->addWidget(slider_);
    row->addWidget(percentage_);
    setAnnotation(annotation_);
    showIntensity();
}

QString BlurIntensitySlider::symbolName(BlurType type) {
    switch (type) {
    case BlurType::gaussian:
        return QStringLiteral("drop.halffull");
    case BlurType::pixelate:
        return QStringLiteral("square.grid.3x3");
    case BlurType::solid:
        return QStringLiteral("rectangle.fill");
    }
    return QStringLiteral("drop.halffull");
}

QString BlurIntensitySlider::symbolName() const {
    return symbolName(annotation_.blurType);
}

void BlurIntensitySlider::setAnnotation(const BlurAnnotation& annotation) {
    annotation_ = annotation;
    icon_->setPixmap(symbolPixmap(symbolName(), 12, secondaryColor(), devicePixelRatioF()));
    if (annotation_.intensity != localIntensity_) {
        localIntensity_ = annotation_.intensity;
        showIntensity();
    }
}

void BlurIntensitySlider::userMovedSlider(int step) {
    localIntensity_ = step * (1.0 / stepsPerUnit);
    showIntensity();
    BlurAnnotation changed = annotation_;
    changed.intensity = localIntensity_;
    if (onUpdate_) {
        onUpdate_(changed);
    }
}

QString BlurIntensitySlider::percentageText() const {
    // The slider only makes values from 0 to 1; anything else that reaches it from a stored
    // region shows as the nearest end, and a non-number as 0.
    const double shown = std::isfinite(localIntensity_) ? localIntensity_ : 0.0;
    char text[32];
    std::snprintf(text, sizeof text, "%lld%%",
                  static_cast<long long>(std::trunc(std::clamp(shown, -1e6, 1e6) * 100)));
    return QString::fromLatin1(text);
}

void BlurIntensitySlider::showIntensity() {
    percentage_->setText(percentageText());
    const double shown = std::isfinite(localIntensity_) ? localIntensity_ : 0.0;
    const QSignalBlocker quiet(slider_); // copying a value in reports nothing
    slider_->setValue(static_cast<int>(std::lround(std::clamp(shown, 0.0, 1.0) * stepsPerUnit)));
}

void BlurIntensitySlider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintFramedRect(painter, QRectF(rect()),
                    {.foreground = {}, .fill = faded(accentColor(), 0.1), .cornerRadius = 6});
}

} // namespace lumadex
