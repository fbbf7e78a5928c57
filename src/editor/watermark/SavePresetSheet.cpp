#include "editor/watermark/SavePresetSheet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumadex {

SavePresetSheet::SavePresetSheet(QString presetName, SaveAction onSave, QWidget* parent)
    : QDialog(parent), onSave_(std::move(onSave)),
      name_(new QLineEdit(std::move(presetName), this)), failure_(new QLabel(this)),
      save_(new QPushButton(tr("Save"), this)) {
    setObjectName("watermark.savePresetSheet");
    setWindowTitle(tr("Save Preset"));
    setFixedWidth(280);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(16);

    auto* title = new QLabel(tr("Save Preset"), this);
    QFont headline = title->font();
    headline.setBold(true);
    title->setFont(headline);
    layout->addWidget(title);

    auto* group = new QVBoxLayout;
    group->setSpacing(4);
    auto* caption = new QLabel(tr("Preset Name"), this);
    caption->setForegroundRole(QPalette::PlaceholderText);
    group->addWidget(caption);
    name_->setObjectName("watermark.savePresetSheet.name");
    name_->setPlaceholderText(tr("Enter preset name"));
    group->addWidget(name_);
    failure_->setObjectName("watermark.savePresetSheet.failure");
    failure_->setTextFormat(Qt::PlainText);
    failure_->setWordWrap(true);
    failure_->setForegroundRole(QPalette::BrightText);
    failure_->hide();
    group->addWidget(failure_);
    layout->addLayout(group);

    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName("watermark.savePresetSheet.cancel");
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    buttons->addStretch();
    save_->setObjectName("watermark.savePresetSheet.save");
    save_->setAutoDefault(false);
    connect(save_, &QPushButton::clicked, this, &SavePresetSheet::save);
    buttons->addWidget(save_);
    layout->addLayout(buttons);

    const auto updateSave = [this] { save_->setEnabled(!name_->text().trimmed().isEmpty()); };
    connect(name_, &QLineEdit::textChanged, this, updateSave);
    connect(name_, &QLineEdit::returnPressed, this, &SavePresetSheet::save);
    updateSave();
    name_->setFocus();
}

QString SavePresetSheet::presetName() const {
    return name_->text();
}

QString SavePresetSheet::failureText() const {
    return failure_->isHidden() ? QString() : failure_->text();
}

void SavePresetSheet::save() {
    if (name_->text().trimmed().isEmpty()) {
        return;
    }
    if (const std::optional<QString> failure = onSave_(name_->text())) {
        failure_->setText(*failure);
        failure_->show();
        return;
    }
    accept();
}

} // namespace lumadex
