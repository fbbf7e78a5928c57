#include "editor/watermark/WatermarkPlacementControls.h"

#include "editor/watermark/WatermarkPanelStyle.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace lumadex {
namespace {

constexpr int sliderSteps = 1000; // a continuous slider, to a thousandth of its range

} // namespace

WatermarkPositionPicker::WatermarkPositionPicker(QWidget* parent) : QWidget(parent) {
    setObjectName("watermark.positionPicker");
    auto* layout = watermarkPanelStyle::captionedColumn(this, tr("Position"));
    auto* grid = new QGridLayout;
    grid->setSpacing(4);
    for (int i = 0; i < 9; ++i) {
        const WatermarkPosition position = allWatermarkPositions[i];
        auto* cell = new QToolButton(this);
        cell->setObjectName(
            QStringLiteral("watermark.position.%1").arg(QString::fromLatin1(rawValue(position))));
        cell->setCheckable(true);
        cell->setFixedSize(32, 24);
        cell->setToolTip(displayName(position));
        connect(cell, &QToolButton::clicked, this,
                [this, position] { emit positionChosen(position); });
        grid->addWidget(cell, i / 3, i % 3);
        cells_[i] = cell;
    }
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);
}

QToolButton* WatermarkPositionPicker::cell(WatermarkPosition position) const {
    return cells_[static_cast<int>(position)];
}

void WatermarkPositionPicker::setSelectedPosition(WatermarkPosition position) {
    for (int i = 0; i < 9; ++i) {
        cells_[i]->setChecked(allWatermarkPositions[i] == position);
    }
}

WatermarkPercentSlider::WatermarkPercentSlider(const QString& title, double minimum, double maximum,
                                               QWidget* parent)
    : QWidget(parent), minimum_(minimum), maximum_(maximum),
      slider_(new QSlider(Qt::Horizontal, this)), valueLabel_(new QLabel(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* header = new QHBoxLayout;
    header->addWidget(watermarkPanelStyle::caption(title, this));
    header->addStretch();
    header->addWidget(valueLabel_);
    layout->addLayout(header);
    slider_->setRange(0, sliderSteps);
    layout->addWidget(slider_);
    connect(slider_, &QSlider::valueChanged, this, [this](int step) {
        emit valueChosen(minimum_ + (maximum_ - minimum_) * step / sliderSteps);
    });
}

void WatermarkPercentSlider::setValue(double value) {
    const double limited = std::clamp(value, minimum_, maximum_);
    const QSignalBlocker blocker(slider_);
    slider_->setValue(int(std::lround((limited - minimum_) / (maximum_ - minimum_) * sliderSteps)));
    valueLabel_->setText(tr("%1%").arg(QLocale().toString(std::lround(limited * 100))));
}

QString WatermarkPercentSlider::valueText() const {
    return valueLabel_->text();
}

WatermarkOffsetSettings::WatermarkOffsetSettings(QWidget* parent) : QWidget(parent) {
    setObjectName("watermark.offsets");
    watermarkPanelStyle::captionedColumn(this, tr("Offset"));
    x_ = addField("X", "watermark.offsetX", &WatermarkOffsetSettings::offsetXChosen);
    y_ = addField("Y", "watermark.offsetY", &WatermarkOffsetSettings::offsetYChosen);
}

QLineEdit* WatermarkOffsetSettings::addField(const QString& axis, const QString& name,
                                             void (WatermarkOffsetSettings::*chosen)(double)) {
    auto* row = new QHBoxLayout;
    auto* axisLabel = new QLabel(axis, this);
    row->addWidget(axisLabel);
    auto* field = new QLineEdit(this);
    field->setObjectName(name);
    row->addWidget(field);
    row->addWidget(new QLabel(tr("px"), this));
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    connect(field, &QLineEdit::editingFinished, this, [this, field, chosen] {
        bool ok = false;
        const double value = QLocale().toDouble(field->text(), &ok);
        if (ok && std::isfinite(value)) {
            emit(this->*chosen)(value);
        } else {
            field->setText(field->property("shownText").toString()); // back to the stored value
        }
    });
    return field;
}

void WatermarkOffsetSettings::setOffsets(double x, double y) {
    for (auto [field, value] : {std::pair{x_, x}, std::pair{y_, y}}) {
        const QString text = QLocale().toString(value);
        field->setProperty("shownText", text);
        if (!field->hasFocus()) {
            field->setText(text);
        }
    }
}

} // namespace lumadex
