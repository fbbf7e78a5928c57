#include "editor/backdrop/PaddingOpacitySliders.h"

#include "editor/backdrop/BackdropBindings.h"
#include "editor/backdrop/DoubleSlider.h"
#include "editor/backdrop/SliderConfiguration.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

namespace lumadex {

namespace {

QString wholeText(double value, double upper, double factor, const QString& unit) {
    if (std::isnan(value)) {
        return QStringLiteral("\u2013");
    }
    return SliderConfiguration{0, upper, 0, 1, unit, 0}.format(limitedTo(value, upper) * factor);
}

} // namespace

QString paddingText(double padding) {
    return wholeText(padding, 100, 1, QStringLiteral("pt"));
}

QString opacityText(double opacity) {
    return wholeText(opacity, 1, 100, QStringLiteral("%"));
}

BackdropValueSlider::BackdropValueSlider(const QString& title, double upper,
                                         std::function<QString(double)> text, Binding<double> value,
                                         QWidget* parent)
    : QWidget(parent), text_(std::move(text)), value_(value) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* header = new QHBoxLayout;
    auto* titleLabel = new QLabel(title);
    titleLabel->setForegroundRole(QPalette::PlaceholderText);
    valueLabel_ = new QLabel;
    valueLabel_->setForegroundRole(QPalette::PlaceholderText);
    header->addWidget(titleLabel);
    header->addStretch();
    header->addWidget(valueLabel_);
    column->addLayout(header);
    slider_ = new DoubleSlider(0, upper, std::move(value));
    column->addWidget(slider_);
    refresh();
}

QString BackdropValueSlider::valueText() const {
    return text_(value_.get());
}

void BackdropValueSlider::refresh() {
    valueLabel_->setText(valueText());
    slider_->refresh();
}

BackdropValueSlider* makePaddingSlider(Binding<double> padding) {
    auto* slider = new BackdropValueSlider(QObject::tr("Padding"), 100, paddingText, padding);
    slider->setObjectName(QStringLiteral("backdrop.padding"));
    return slider;
}

BackdropValueSlider* makeOpacitySlider(Binding<double> opacity) {
    auto* slider = new BackdropValueSlider(QObject::tr("Opacity"), 1, opacityText, opacity);
    slider->setObjectName(QStringLiteral("backdrop.opacity"));
    return slider;
}

} // namespace lumadex
