#include "editor/backdrop/EnhancedSlider.h"

#include "editor/backdrop/DoubleSlider.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace lumadex {

EnhancedSlider::EnhancedSlider(Binding<double> value, const QString& title,
                               SliderConfiguration config, QWidget* parent)
    : QWidget(parent), value_(std::move(value)), config_(std::move(config)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* row = new QHBoxLayout;
    auto* titleLabel = new QLabel(title);
    titleLabel->setTextFormat(Qt::PlainText);
    titleLabel->setForegroundRole(QPalette::PlaceholderText);
    row->addWidget(titleLabel);
    row->addStretch();

    valueLabel_ = new QLabel;
    valueLabel_->setObjectName(QStringLiteral("backdrop.slider.value"));
    valueLabel_->setContentsMargins(4, 2, 4, 2);
    valueLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    valueLabel_->setCursor(Qt::PointingHandCursor);
    valueLabel_->installEventFilter(this);
    field_ = new QLineEdit;
    field_->setObjectName(QStringLiteral("backdrop.slider.field"));
    field_->setFrame(false);
    field_->setFixedWidth(50);
    field_->setAlignment(Qt::AlignRight);
    field_->installEventFilter(this);
    connect(field_, &QLineEdit::returnPressed, this, &EnhancedSlider::commitEdit);
    valueStack_ = new QStackedWidget;
    valueStack_->addWidget(valueLabel_);
    valueStack_->addWidget(field_);
    valueStack_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    row->addWidget(valueStack_);
    column->addLayout(row);

    Binding<double> snapping = value_;
    snapping.set = [this](const double& v) { writeSnapped(v); };
    slider_ = new DoubleSlider(config_.lowerBound, config_.upperBound, snapping);
    connect(slider_, &DoubleSlider::doubleClicked, this, &EnhancedSlider::resetToDefault);
    column->addWidget(slider_);
    showMode();
    refresh();
}

QString EnhancedSlider::valueText() const {
    return config_.format(value_.get());
}

void EnhancedSlider::refresh() {
    valueLabel_->setText(valueText());
    slider_->refresh();
}

void EnhancedSlider::writeSnapped(double value) {
    value_.set(value);
    if (const std::optional<double> snapped = config_.snapped(value)) {
        value_.set(*snapped);
    }
}

void EnhancedSlider::beginEditing() {
    field_->setText(config_.editText(value_.get()));
    editing_ = true;
    showMode();
}

void EnhancedSlider::commitEdit() {
    if (const std::optional<double> typed = config_.typedValue(field_->text())) {
        writeSnapped(*typed);
        value_.commit();
    }
    editing_ = false;
    showMode();
    refresh();
}

void EnhancedSlider::cancelEdit() {
    editing_ = false;
    showMode();
}

void EnhancedSlider::resetToDefault() {
    writeSnapped(config_.defaultValue);
    value_.commit();
    refresh();
}

void EnhancedSlider::showMode() {
    valueStack_->setCurrentWidget(editing_ ? static_cast<QWidget*>(field_) : valueLabel_);
    const char* background =
        editing_ ? "rgba(128,128,128,26)" : (hovered_ ? "rgba(128,128,128,13)" : "transparent");
    valueStack_->currentWidget()->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 4px;").arg(QLatin1String(background)));
}

bool EnhancedSlider::eventFilter(QObject* watched, QEvent* event) {
    if (watched == valueLabel_ && event->type() == QEvent::MouseButtonPress) {
        beginEditing();
        return true;
    }
    if (watched == field_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        cancelEdit();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void EnhancedSlider::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    showMode();
    QWidget::enterEvent(event);
}

void EnhancedSlider::leaveEvent(QEvent* event) {
    hovered_ = false;
    showMode();
    QWidget::leaveEvent(event);
}

} // namespace lumadex
