#include "editor/backdrop/CustomSizeInputSection.h"

#include "editor/backdrop/AspectRatioRules.h"
#include "editor/backdrop/DisclosureHeader.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumadex {
namespace {

QLabel* secondaryLabel(const QString& text, double points) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setForegroundRole(QPalette::PlaceholderText);
    QFont font = label->font();
    font.setPointSizeF(points);
    label->setFont(font);
    return label;
}

// A captioned text field 80 wide that writes every edit into `text`.
QLineEdit* sizeField(QVBoxLayout* column, const QString& caption, const QString& objectName) {
    column->setSpacing(2);
    column->addWidget(secondaryLabel(caption, 9));
    auto* field = new QLineEdit;
    field->setObjectName(objectName);
    field->setPlaceholderText(caption);
    field->setFixedWidth(80);
    column->addWidget(field);
    return field;
}

} // namespace

CustomSizeInputFields::CustomSizeInputFields(QString& width, QString& height,
                                             std::function<void()> onApply, QWidget* parent)
    : QWidget(parent), width_(width), height_(height) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 0, 0, 0);
    column->setSpacing(8);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    auto* widthColumn = new QVBoxLayout;
    widthField_ = sizeField(widthColumn, tr("Width"), QStringLiteral("aspectRatio.custom.width"));
    row->addLayout(widthColumn);
    // Level with the fields rather than their captions.
    auto* times = secondaryLabel(tr("×"), font().pointSizeF());
    times->setMinimumHeight(widthField_->sizeHint().height());
    row->addWidget(times, 0, Qt::AlignBottom);
    auto* heightColumn = new QVBoxLayout;
    heightField_ =
        sizeField(heightColumn, tr("Height"), QStringLiteral("aspectRatio.custom.height"));
    row->addLayout(heightColumn);
    row->addStretch(1);
    setButton_ = new QPushButton(tr("Set"));
    setButton_->setObjectName(QStringLiteral("aspectRatio.custom.set"));
    setButton_->setDefault(true);
    row->addWidget(setButton_, 0, Qt::AlignBottom);
    column->addLayout(row);
    ratioLine_ = secondaryLabel(QString(), 10);
    ratioLine_->setObjectName(QStringLiteral("aspectRatio.custom.ratio"));
    column->addWidget(ratioLine_);

    connect(widthField_, &QLineEdit::textEdited, this, [this](const QString& text) {
        width_ = text;
        refresh();
    });
    connect(heightField_, &QLineEdit::textEdited, this, [this](const QString& text) {
        height_ = text;
        refresh();
    });
    connect(setButton_, &QPushButton::clicked, this, [onApply = std::move(onApply)] { onApply(); });
    refresh();
}

bool CustomSizeInputFields::isValid() const {
    return aspectratio::customRatio(width_, height_).has_value();
}

void CustomSizeInputFields::refresh() {
    if (widthField_->text() != width_) {
        widthField_->setText(width_);
    }
    if (heightField_->text() != height_) {
        heightField_->setText(height_);
    }
    const std::optional<AspectRatio> ratio = aspectratio::customRatio(width_, height_);
    setButton_->setEnabled(ratio.has_value());
    ratioLine_->setVisible(ratio.has_value());
    ratioLine_->setText(ratio ? tr("Ratio: %1").arg(aspectratio::ratioDescription(*ratio->ratio))
                              : QString());
}

CustomSizeInputSection::CustomSizeInputSection(QString& width, QString& height,
                                               bool& showCustomInput, std::function<void()> onApply,
                                               QWidget* parent)
    : QWidget(parent), showCustomInput_(showCustomInput) {
    setObjectName(QStringLiteral("aspectRatio.custom"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    header_ = new DisclosureHeader(QStringLiteral("ruler"), tr("Custom Size"));
    header_->setObjectName(QStringLiteral("aspectRatio.custom.header"));
    column->addWidget(header_);
    fields_ = new CustomSizeInputFields(width, height, std::move(onApply));
    column->addWidget(fields_);
    connect(header_, &QPushButton::clicked, this, [this] {
        showCustomInput_ = !showCustomInput_;
        refresh();
    });
    refresh();
}

void CustomSizeInputSection::refresh() {
    fields_->setVisible(showCustomInput_);
    header_->setOpen(showCustomInput_);
    if (showCustomInput_) {
        fields_->refresh();
    }
}

} // namespace lumadex
