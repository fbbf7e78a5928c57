#include "redaction/PatternEditSheet.h"

#include "platform/SymbolIcon.h"
#include "redaction/CustomPatternSettingsViewModel.h"
#include "redaction/PatternValidation.h"
#include "redaction/PatternViewStyle.h"

#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumadex {

namespace {

using pattern_view::TextStyle;

// A caption above a rounded field.
QLineEdit* addField(QVBoxLayout& form, const QString& caption, const QString& placeholder,
                    const QString& objectName, QWidget* parent) {
    auto* group = new QVBoxLayout();
    group->setSpacing(4);
    group->addWidget(pattern_view::textLabel(caption, TextStyle::caption, parent, true));
    auto* field = new QLineEdit(parent);
    field->setPlaceholderText(placeholder);
    field->setObjectName(objectName);
    group->addWidget(field);
    form.addLayout(group);
    return field;
}

// Shows the model's text unless the field already holds it, so typing keeps its cursor.
void showText(QLineEdit& field, const QString& text) {
    if (field.text() != text) {
        field.setText(text);
    }
}

} // namespace

PatternEditSheet::PatternEditSheet(CustomPatternSettingsViewModel& viewModel, QWidget* parent)
    : QDialog(parent), viewModel_(viewModel) {
    setObjectName(QStringLiteral("redaction.patternSheet"));
    setWindowModality(Qt::WindowModal);
    setFixedSize(400, 360);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    const pattern_view::TitleRow header = pattern_view::titleRow({}, this);
    title_ = header.title;
    connect(header.close, &QToolButton::clicked, this, &QDialog::reject);
    root->addWidget(header.frame);
    root->addWidget(pattern_view::horizontalDivider(this));

    auto* form = new QVBoxLayout();
    form->setContentsMargins(16, 16, 16, 16);
    form->setSpacing(16);
    name_ = addField(*form, tr("Pattern Name"), tr("Pattern Name"), QStringLiteral("name"), this);
    regex_ =
        addField(*form, tr("Regex Pattern"), tr("Regex Pattern"), QStringLiteral("regex"), this);
    regex_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    validationRow_ = new QWidget(this);
    auto* validation = new QHBoxLayout(validationRow_);
    validation->setContentsMargins(0, 0, 0, 0);
    validation->setSpacing(4);
    validationIcon_ = new QLabel(validationRow_);
    validationIcon_->setTextFormat(Qt::PlainText);
    validation->addWidget(validationIcon_);
    validation_ = pattern_view::textLabel({}, TextStyle::caption, validationRow_);
    validation_->setObjectName(QStringLiteral("validation"));
    validation->addWidget(validation_, 1);
    // The line sits right under the expression field, inside its group.
    qobject_cast<QVBoxLayout*>(form->itemAt(1)->layout())->addWidget(validationRow_);
    description_ = addField(*form, tr("Description (optional)"), tr("Description"),
                            QStringLiteral("description"), this);
    root->addLayout(form);
    root->addStretch(1);
    root->addWidget(pattern_view::horizontalDivider(this));

    auto* footer = new QHBoxLayout();
    footer->setContentsMargins(16, 16, 16, 16);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    footer->addWidget(cancel);
    footer->addStretch(1);
    confirm_ = new QPushButton(this);
    confirm_->setObjectName(QStringLiteral("confirm"));
    // Return alone does not confirm; Ctrl+Return does.
    confirm_->setAutoDefault(false);
    connect(confirm_, &QPushButton::clicked, this, &PatternEditSheet::confirm);
    footer->addWidget(confirm_);
    root->addLayout(footer);

    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), this), &QShortcut::activated,
            this, &PatternEditSheet::confirm);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Enter), this), &QShortcut::activated,
            this, &PatternEditSheet::confirm);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Escape), this), &QShortcut::activated,
            this, &QDialog::reject);

    connect(name_, &QLineEdit::textEdited, &viewModel_,
            &CustomPatternSettingsViewModel::setEditingName);
    connect(regex_, &QLineEdit::textEdited, &viewModel_,
            &CustomPatternSettingsViewModel::setEditingRegex);
    connect(description_, &QLineEdit::textEdited, &viewModel_,
            &CustomPatternSettingsViewModel::setEditingDescription);
    for (auto changed : {&CustomPatternSettingsViewModel::editingNameChanged,
                         &CustomPatternSettingsViewModel::editingRegexChanged,
                         &CustomPatternSettingsViewModel::editingDescriptionChanged,
                         &CustomPatternSettingsViewModel::isEditingChanged}) {
        connect(&viewModel_, changed, this, &PatternEditSheet::refresh);
    }
    refresh();
}

void PatternEditSheet::refresh() {
    showText(*name_, viewModel_.editingName());
    showText(*regex_, viewModel_.editingRegex());
    showText(*description_, viewModel_.editingDescription());
    const bool editing = viewModel_.isEditing();
    title_->setText(editing ? tr("Edit Pattern") : tr("Add Pattern"));
    confirm_->setText(editing ? tr("Save") : tr("Add"));
    confirm_->setEnabled(viewModel_.canSavePattern());

    const QString& regex = viewModel_.editingRegex();
    validationRow_->setVisible(!regex.isEmpty());
    const bool valid =
        pattern_validation::verdictOn(regex) == pattern_validation::RegexVerdict::valid;
    const QColor color = valid ? pattern_view::green() : pattern_view::red();
    // The mark inside the circle stays white.
    validationIcon_->setPixmap(symbolIcon(valid ? QStringLiteral("checkmark.circle.fill")
                                                : QStringLiteral("xmark.circle.fill"),
                                          {color, QColor(Qt::white)})
                                   .pixmap(QSize(12, 12), devicePixelRatioF()));
    validation_->setText(viewModel_.regexValidationMessage());
    QPalette colored = validation_->palette();
    colored.setColor(QPalette::WindowText, color);
    validation_->setPalette(colored);
}

void PatternEditSheet::confirm() {
    if (!viewModel_.canSavePattern()) {
        return;
    }
    viewModel_.savePattern();
    if (!viewModel_.showError()) {
        accept();
    }
}

void PatternEditSheet::done(int result) {
    QDialog::done(result);
    if (viewModel_.showAddEditSheet()) {
        viewModel_.setShowAddEditSheet(false);
    }
}

} // namespace lumadex
