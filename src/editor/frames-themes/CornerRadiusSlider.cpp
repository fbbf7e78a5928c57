#include "editor/frames-themes/CornerRadiusSlider.h"

#include "editor/frames-themes/FrameChrome.h"
#include "editor/frames-themes/PanelControls.h"
#include "editor/frames-themes/PanelValues.h"

#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace lumadex {

CornerRadiusPreview::CornerRadiusPreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frames.cornerRadius.preview"));
    setFixedHeight(32);
}

void CornerRadiusPreview::setRadius(double radius) {
    radius_ = radius;
    update();
}

void CornerRadiusPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = panelColors().accent;
    const QRectF plate = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double r = chrome::fittedRadius(radius_ * 0.5, plate);
    painter.setPen(QPen(accent, 1));
    painter.setBrush(frames::withOpacity(accent, 0.2));
    painter.drawRoundedRect(plate, r, r);
}

namespace {

std::vector<QuickValueSlider::QuickValue> quickRadii() {
    std::vector<QuickValueSlider::QuickValue> values;
    for (const double value : frames::kQuickRadii) {
        values.push_back({value, QString::number(static_cast<int>(value))});
    }
    return values;
}

} // namespace

CornerRadiusSlider::CornerRadiusSlider(QWidget* parent)
    : QuickValueSlider(
          tr("Corner Radius"), static_cast<int>(frames::kMaxCornerRadius) * positionsPerPoint,
          [](int position) { return static_cast<double>(position) / positionsPerPoint; },
          quickRadii(), {20, 28}, parent),
      preview_(new CornerRadiusPreview(this)) {
    setObjectName(QStringLiteral("frames.cornerRadius"));
    readout()->setObjectName(QStringLiteral("frames.cornerRadius.readout"));
    slider()->setObjectName(QStringLiteral("frames.cornerRadius.slider"));
    column()->addWidget(preview_);
}

void CornerRadiusSlider::showRadius(double radius) {
    const double shown = frames::clampedCornerRadius(radius);
    showValue(frames::pixelText(shown), static_cast<int>(std::lround(shown * positionsPerPoint)),
              [radius](double quick) { return frames::isCurrentRadius(quick, radius); });
    preview_->setRadius(shown);
}

} // namespace lumadex
