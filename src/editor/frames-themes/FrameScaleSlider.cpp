#include "editor/frames-themes/FrameScaleSlider.h"

#include "editor/frames-themes/PanelValues.h"

#include <QLabel>
#include <QSlider>

#include <cmath>

namespace lumadex {

namespace {

std::vector<QuickValueSlider::QuickValue> quickScales() {
    std::vector<QuickValueSlider::QuickValue> values;
    for (const double value : frames::kQuickScales) {
        values.push_back({value, frames::percentText(value)});
    }
    return values;
}

} // namespace

FrameScaleSlider::FrameScaleSlider(double minScale, double maxScale, QWidget* parent)
    : QuickValueSlider(
          tr("Frame Scale"), positions,
          [minScale, maxScale](int position) {
              // The ends are exactly the range's ends.
              if (position <= 0) {
                  return minScale;
              }
              if (position >= positions) {
                  return maxScale;
              }
              return minScale + (maxScale - minScale) * position / positions;
          },
          quickScales(), {26, 36}, parent),
      minScale_(minScale), maxScale_(maxScale) {
    setObjectName(QStringLiteral("frames.scale"));
    readout()->setObjectName(QStringLiteral("frames.scale.readout"));
    slider()->setObjectName(QStringLiteral("frames.scale.slider"));
}

int FrameScaleSlider::positionOf(double scale) const {
    const double span = maxScale_ - minScale_;
    const double at =
        span > 0 ? (frames::clampedTo(scale, minScale_, maxScale_) - minScale_) / span : 0;
    return static_cast<int>(std::lround(at * positions));
}

void FrameScaleSlider::showScale(double scale) {
    showValue(frames::percentText(scale), positionOf(scale),
              [scale](double quick) { return frames::isCurrentScale(quick, scale); });
}

} // namespace lumadex
