#include "editor/annotation-toolbar/CustomColorFields.h"

#include "editor/annotation-toolbar/CustomColorMath.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace lumadex {

namespace {

constexpr double fieldCornerRadius = 8;
constexpr double gridCell = 2;
constexpr double fieldKnobSide = 12;

QColor opaque(const HsbColor& hsb) {
    return colorFromHsb(hsb).color();
}

} // namespace

SaturationBrightnessField::SaturationBrightnessField(std::function<void(QPointF, QSizeF)> onDrag,
                                                     QWidget* parent)
    : QWidget(parent), onDrag_(std::move(onDrag)) {
    setFixedHeight(120);
}

void SaturationBrightnessField::setHsb(double hue, double saturation, double brightness) {
    hue_ = hue;
    saturation_ = saturation;
    brightness_ = brightness;
    update();
}

QPointF SaturationBrightnessField::knobCentre() const {
    return {saturation_ * width(), (1 - brightness_) * height()};
}

const QImage& SaturationBrightnessField::grid() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (gridHue_ == hue_ && grid_.size() == pixels) {
        return grid_;
    }
    gridHue_ = hue_;
    grid_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    grid_.setDevicePixelRatio(ratio);
    grid_.fill(Qt::transparent);
    QPainter painter(&grid_);
    const double w = width();
    const double h = height();
    for (double x = 0; x < w; x += gridCell) {
        for (double y = 0; y < h; y += gridCell) {
            painter.fillRect(QRectF(x, y, gridCell, gridCell), opaque({hue_, x / w, 1 - y / h}));
        }
    }
    return grid_;
}

void SaturationBrightnessField::paintEvent(QPaintEvent*) {
    if (width() <= 0 || height() <= 0) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), fieldCornerRadius, fieldCornerRadius);
    painter.setClipPath(clip);
    painter.drawImage(QPointF(0, 0), grid());
    painter.setClipping(false);
    QRectF knob(0, 0, fieldKnobSide, fieldKnobSide);
    knob.moveCenter(knobCentre());
    painter.setPen(QPen(QColor(0, 0, 0, 77), 4));
    painter.drawEllipse(knob.adjusted(-1, -1, 1, 1));
    painter.setPen(QPen(Qt::white, 2));
    painter.drawEllipse(knob);
}

void SaturationBrightnessField::mousePressEvent(QMouseEvent* event) {
    onDrag_(event->position(), QSizeF(size()));
}

void SaturationBrightnessField::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        onDrag_(event->position(), QSizeF(size()));
    }
}

HueBar::HueBar(std::function<void(double, double)> onDrag, QWidget* parent)
    : QWidget(parent), onDrag_(std::move(onDrag)) {
    setFixedHeight(16);
}

void HueBar::setHue(double hue) {
    hue_ = hue;
    update();
}

double HueBar::knobLeft() const {
    return hue_ * (width() - knobSide);
}

void HueBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient track(0, 0, width(), 0);
    for (int i = 0; i <= 10; ++i) {
        track.setColorAt(i / 10.0, opaque({i / 10.0, 1, 1}));
    }
    QPainterPath bar;
    bar.addRoundedRect(QRectF(rect()), 4, 4);
    painter.fillPath(bar, track);
    const QRectF knob(knobLeft(), (height() - knobSide) / 2, knobSide, knobSide);
    painter.setPen(QPen(QColor(0, 0, 0, 51), 4));
    painter.setBrush(opaque({hue_, 1, 1}));
    painter.drawEllipse(knob.adjusted(1, 1, -1, -1));
    painter.setPen(QPen(Qt::white, 2));
    painter.drawEllipse(knob.adjusted(1, 1, -1, -1));
}

void HueBar::mousePressEvent(QMouseEvent* event) {
    onDrag_(event->position().x(), width());
}

void HueBar::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        onDrag_(event->position().x(), width());
    }
}

} // namespace lumadex
